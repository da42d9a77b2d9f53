// The handlers the window template may name, and the program as the runtime takes it.
#include "app/handlers.h"

namespace shutdown_timer {
namespace {

const rt::HandlerBinding kHandlers[] = {
    {"启动窗口_创建完毕", 启动窗口_创建完毕},
    {"编辑框EX1_鼠标左键被放开", 编辑框EX1_鼠标左键被放开},
    {"编辑框EX1_内容被改变", 编辑框EX1_内容被改变},
    {"超级按钮EX1_被单击", 超级按钮EX1_被单击},
    {"时钟1_周期事件", 时钟1_周期事件},
    {"超级按钮EX2_被单击", 超级按钮EX2_被单击},
    {"关机_被单击", 关机_被单击},
    {"时钟2_周期事件", 时钟2_周期事件},
    {"编辑框EX2_鼠标左键被按下", 编辑框EX2_鼠标左键被按下},
    {"编辑框EX3_鼠标左键被按下", 编辑框EX3_鼠标左键被按下},
    {"编辑框EX4_鼠标左键被按下", 编辑框EX4_鼠标左键被按下},
    {"编辑框EX2_内容被改变", 编辑框EX2_内容被改变},
    {"超级按钮EX3_被单击", 超级按钮EX3_被单击},
    {"时钟3_周期事件", 时钟3_周期事件},
    {"超级按钮EX4_被单击", 超级按钮EX4_被单击},
};

}  // namespace

rt::Program program() {
    return rt::Program{程序入口, kHandlers};
}

}  // namespace shutdown_timer
