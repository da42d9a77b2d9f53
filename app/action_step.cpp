// The action step: the checked radio boxes, each asked of the system in turn, forced.
#include "app/handlers.h"
#include "app/main_window.h"

namespace shutdown_timer {
namespace {

struct Choice {
    rt::ControlRef box;
    rt::ActionMode mode;
};

// 休眠 asks for suspend, not hibernate.
constexpr Choice kChoices[] = {
    {关机, rt::ActionMode::PowerOff},
    {重启, rt::ActionMode::Restart},
    {注销, rt::ActionMode::LogOff},
    {休眠, rt::ActionMode::Suspend},
};

}  // namespace

// Each box is read afresh after the request before it is made; the answer is not looked at.
void 执行任务(Runtime& rt) {
    for (const Choice& choice : kChoices) {
        if (rt.boolean(choice.box, rt::RadiobuttonsEx::Checked)) {
            rt.shutDown(choice.mode, true);
        }
    }
}

// Bound to the click of 关机; the radio group itself does the checking.
void 关机_被单击(Runtime&) {}

}  // namespace shutdown_timer
