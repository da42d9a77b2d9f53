// Every handler the window template can bind, and the program's subroutines.
#pragma once

#include <cstdint>
#include <span>

#include "runtime/runtime.h"

namespace shutdown_timer {

using rt::Runtime;

// Start-up
int 程序入口(Runtime& rt);
void 启动窗口_创建完毕(Runtime& rt);

// Countdown: input and start
void 编辑框EX1_鼠标左键被放开(Runtime& rt, std::int32_t x, std::int32_t y);
void 编辑框EX1_内容被改变(Runtime& rt);
void 超级按钮EX1_被单击(Runtime& rt);

// Countdown: tick and pause
void 时钟1_周期事件(Runtime& rt);
void 超级按钮EX2_被单击(Runtime& rt);

// The action chosen by the radio boxes
void 执行任务(Runtime& rt);
void 关机_被单击(Runtime& rt);

// Clock display
rt::Text 两位数字(std::int32_t number);
void 时钟2_周期事件(Runtime& rt);

// Clock time: input and start
void 编辑框EX2_鼠标左键被按下(Runtime& rt, std::int32_t x, std::int32_t y);
void 编辑框EX3_鼠标左键被按下(Runtime& rt, std::int32_t x, std::int32_t y);
void 编辑框EX4_鼠标左键被按下(Runtime& rt, std::int32_t x, std::int32_t y);
void 编辑框EX2_内容被改变(Runtime& rt);
void 生成目标时间(Runtime& rt);
void 超级按钮EX3_被单击(Runtime& rt);

// Clock time: tick and pause
void 时钟3_周期事件(Runtime& rt);
void 超级按钮EX4_被单击(Runtime& rt);

// The program as the runtime takes it: its entry and the handlers by name.
rt::Program program();

}  // namespace shutdown_timer
