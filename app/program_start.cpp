// The program's entry and the main window's created handler.
#include "app/handlers.h"
#include "app/main_window.h"

namespace shutdown_timer {
namespace {

// The program keeps no global data, so its set-up, clean-up and start-up steps are empty;
// they stay as the places where such data would be made and released.
void 数据初始化() {}
void 清理() {}
int 启动子程序() {
    return 0;
}

}  // namespace

int 程序入口(Runtime& rt) {
    rt.initialise();
    rt.initialiseFloatingPoint();
    数据初始化();
    rt.registerCleanup(清理);
    启动子程序();
    rt.loadWindow(启动窗口);
    rt.runMessageLoop();
    return 0;
}

// The start button stays disabled until the minutes box has been changed or the pause
// button pressed; the window is first shown with it so.
void 启动窗口_创建完毕(Runtime& rt) {
    rt.setBoolean(超级按钮EX1, rt::SuperbuttonEx::Disabled, true);
}

}  // namespace shutdown_timer
