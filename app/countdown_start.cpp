// Countdown input and start: the minutes box and the "启动倒计时" button.
#include "app/handlers.h"
#include "app/main_window.h"
#include "app/status_texts.h"

namespace shutdown_timer {
namespace {

constexpr double kSecondsPerMinute = 60.0;
constexpr std::int32_t kCountdownPeriodMs = 1000;

double secondsOfMinutesBox(Runtime& rt) {
    return texts::numberOf(rt.text(编辑框EX1, rt::EditboxEx::Content)) * kSecondsPerMinute;
}

}  // namespace

// Every click into the box clears it: the hint first, then whatever was typed.
void 编辑框EX1_鼠标左键被放开(Runtime& rt, std::int32_t, std::int32_t) {
    rt.setText(编辑框EX1, rt::EditboxEx::Content, "");
}

void 编辑框EX1_内容被改变(Runtime& rt) {
    rt.setBoolean(超级按钮EX1, rt::SuperbuttonEx::Disabled, false);
}

void 超级按钮EX1_被单击(Runtime& rt) {
    if (texts::equal(rt.text(编辑框EX1, rt::EditboxEx::Content), "")) {
        rt.setText(标签EX3, rt::LabelEx::Caption, rt::programText(请输入时间));
    } else {
        rt.setInteger(时钟1, rt::Timer::Period, kCountdownPeriodMs);
        rt.setText(标签EX2, rt::LabelEx::Caption, texts::ofDouble(secondsOfMinutesBox(rt)));
        rt.setInteger(进度条EX1, rt::ProgressbarEx::Maximum,
                      texts::low32(texts::truncate(secondsOfMinutesBox(rt))));
        rt.setInteger(进度条EX1, rt::ProgressbarEx::Position, 0);
        rt.setText(标签EX3, rt::LabelEx::Caption, rt::programText(倒计时中));
        rt.setBoolean(编辑框EX1, rt::EditboxEx::Disabled, true);
    }
    rt.setBoolean(超级按钮EX1, rt::SuperbuttonEx::Disabled, true);
}

}  // namespace shutdown_timer
