// The action step: the checked radio boxes, each asked of the system in turn, forced.
#include "app/handlers.h"
#include "app/main_window.h"
#include "power/shutdown_operation.h"

namespace shutdown_timer {
namespace {

struct Choice {
    rt::ControlRef box;
    power::ActionMode mode;
};

// 休眠 asks for suspend, not hibernate.
constexpr Choice kChoices[] = {
    {关机, power::ActionMode::PowerOff},
    {重启, power::ActionMode::Restart},
    {注销, power::ActionMode::LogOff},
    {休眠, power::ActionMode::Suspend},
};

}  // namespace

// Each box is read afresh after the call before it returns; the result is not looked at.
void 执行任务(Runtime& rt) {
    for (const Choice& choice : kChoices) {
        if (rt.boolean(choice.box, rt::RadiobuttonsEx::Checked)) {
            rt.shutDown(static_cast<std::int32_t>(choice.mode), true);
        }
    }
}

// Bound to the click of 关机; the radio group itself does the checking.
void 关机_被单击(Runtime&) {}

}  // namespace shutdown_timer
