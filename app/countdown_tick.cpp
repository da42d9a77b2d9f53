// Countdown tick and pause: the remaining seconds live only as the text of 标签EX2.
#include "app/handlers.h"
#include "app/main_window.h"
#include "app/status_texts.h"

namespace shutdown_timer {

void 时钟1_周期事件(Runtime& rt) {
    const double position = rt.integer(进度条EX1, rt::ProgressbarEx::Position) + 1.0;
    rt.setInteger(进度条EX1, rt::ProgressbarEx::Position, texts::low32(texts::truncate(position)));

    const double remaining = texts::numberOf(rt.text(标签EX2, rt::LabelEx::Caption)) - 1.0;
    rt.setText(标签EX2, rt::LabelEx::Caption, texts::ofDouble(remaining));

    // The whole part of the count as written, read without 32-bit wrap-around, so that a
    // count of 2^32 seconds or more is not taken for zero.
    if (!texts::wholePartIsZero(rt.text(标签EX2, rt::LabelEx::Caption))) {
        return;
    }
    rt.setInteger(时钟1, rt::Timer::Period, 0);
    rt.setText(标签EX3, rt::LabelEx::Caption, rt::programText(启动任务));
    执行任务(rt);
}

void 超级按钮EX2_被单击(Runtime& rt) {
    rt.setBoolean(编辑框EX1, rt::EditboxEx::Disabled, false);
    rt.setInteger(时钟1, rt::Timer::Period, 0);
    rt.setText(标签EX3, rt::LabelEx::Caption, rt::programText(暂停修改中));
    rt.setBoolean(超级按钮EX1, rt::SuperbuttonEx::Disabled, false);
}

}  // namespace shutdown_timer
