// Clock-time tick and pause: the mode acts when the clock box shows exactly the target text.
#include "app/handlers.h"
#include "app/main_window.h"
#include "app/status_texts.h"

namespace shutdown_timer {

void 时钟3_周期事件(Runtime& rt) {
    rt.setText(标签EX3, rt::LabelEx::Caption, rt::programText(指定时间倒计时中));
    // The mode knows the time only through the clock box: it compares texts, never times.
    const rt::Text target = rt.text(编辑框EX5, rt::EditboxEx::Content);
    const rt::Text clock = rt.text(编辑框EX6, rt::EditboxEx::Content);
    if (!texts::equal(target, clock)) {
        return;
    }
    rt.setInteger(时钟3, rt::Timer::Period, 0);
    rt.setText(标签EX3, rt::LabelEx::Caption, rt::programText(启动任务));
    执行任务(rt);
}

void 超级按钮EX4_被单击(Runtime& rt) {
    rt.setText(标签EX3, rt::LabelEx::Caption, rt::programText(暂停修改中));
    rt.setInteger(时钟3, rt::Timer::Period, 0);
    rt.setBoolean(编辑框EX2, rt::EditboxEx::Disabled, false);
    rt.setBoolean(编辑框EX3, rt::EditboxEx::Disabled, false);
    rt.setBoolean(编辑框EX4, rt::EditboxEx::Disabled, false);
    rt.setText(编辑框EX5, rt::EditboxEx::Content, "");
    rt.setBoolean(超级按钮EX3, rt::SuperbuttonEx::Disabled, false);
}

}  // namespace shutdown_timer
