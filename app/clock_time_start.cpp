// Clock-time input and start: the hour, minute and second boxes and "启动定时".
#include "app/handlers.h"
#include "app/main_window.h"

namespace shutdown_timer {
namespace {

constexpr std::int32_t kClockTimePeriodMs = 1000;
constexpr std::int32_t kFullHourBytes = 2;

}  // namespace

// Each press clears its own box, so a new value is typed into an empty box.
void 编辑框EX2_鼠标左键被按下(Runtime& rt, std::int32_t, std::int32_t) {
    rt.setText(编辑框EX2, rt::EditboxEx::Content, "");
}
void 编辑框EX3_鼠标左键被按下(Runtime& rt, std::int32_t, std::int32_t) {
    rt.setText(编辑框EX3, rt::EditboxEx::Content, "");
}
void 编辑框EX4_鼠标左键被按下(Runtime& rt, std::int32_t, std::int32_t) {
    rt.setText(编辑框EX4, rt::EditboxEx::Content, "");
}

// A full hour box hands the keyboard to the minute box.
void 编辑框EX2_内容被改变(Runtime& rt) {
    if (texts::length(rt.text(编辑框EX2, rt::EditboxEx::Content)) == kFullHourBytes) {
        rt.focus(编辑框EX3);
    }
}

// The target is the three texts exactly as typed, joined with ":".
void 生成目标时间(Runtime& rt) {
    const rt::Text hour = rt.text(编辑框EX2, rt::EditboxEx::Content);
    const rt::Text minute = rt.text(编辑框EX3, rt::EditboxEx::Content);
    const rt::Text second = rt.text(编辑框EX4, rt::EditboxEx::Content);
    rt.setText(编辑框EX5, rt::EditboxEx::Content, texts::join({hour, ":", minute, ":", second}));
    rt.setBoolean(编辑框EX2, rt::EditboxEx::Disabled, true);
    rt.setBoolean(编辑框EX3, rt::EditboxEx::Disabled, true);
    rt.setBoolean(编辑框EX4, rt::EditboxEx::Disabled, true);
    rt.setBoolean(超级按钮EX3, rt::SuperbuttonEx::Disabled, true);
}

void 超级按钮EX3_被单击(Runtime& rt) {
    生成目标时间(rt);
    rt.setInteger(时钟3, rt::Timer::Period, kClockTimePeriodMs);
}

}  // namespace shutdown_timer
