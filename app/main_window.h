// The main window and its controls, by the numbers the window template gives them.
#pragma once

#include <cstdint>

#include "runtime/runtime.h"

namespace shutdown_timer {

// The window's number; each control reference below pairs it with the control's own number from
// the window template.
inline constexpr std::uint32_t 启动窗口 = 0x52010001;

inline constexpr rt::ControlRef 窗口EX1{启动窗口, 0x160100AF};
inline constexpr rt::ControlRef 超级按钮EX1{启动窗口, 0x160100B3};
inline constexpr rt::ControlRef 超级按钮EX2{启动窗口, 0x160100B5};
inline constexpr rt::ControlRef 进度条EX1{启动窗口, 0x160100B6};
inline constexpr rt::ControlRef 编辑框EX1{启动窗口, 0x160100B7};
inline constexpr rt::ControlRef 标签EX1{启动窗口, 0x160100B9};
// The countdown timer: a period of 1000 ms runs it, 0 stops it.
inline constexpr rt::ControlRef 时钟1{启动窗口, 0x160100BA};
// Holds the remaining seconds as caption text, which 时钟1 reads, lowers by one and rewrites.
inline constexpr rt::ControlRef 标签EX2{启动窗口, 0x160100BC};
inline constexpr rt::ControlRef 标签EX3{启动窗口, 0x160100BD};
// The four action radio boxes, read by 执行任务 in this order.
inline constexpr rt::ControlRef 关机{启动窗口, 0x16013BB9};
inline constexpr rt::ControlRef 重启{启动窗口, 0x16013BBA};
inline constexpr rt::ControlRef 注销{启动窗口, 0x16013BBB};
inline constexpr rt::ControlRef 休眠{启动窗口, 0x16013BBC};
inline constexpr rt::ControlRef 标签EX5{启动窗口, 0x160159E9};
inline constexpr rt::ControlRef 时钟2{启动窗口, 0x160159EB};
inline constexpr rt::ControlRef 编辑框EX2{启动窗口, 0x160159FF};
inline constexpr rt::ControlRef 编辑框EX3{启动窗口, 0x16015A00};
inline constexpr rt::ControlRef 编辑框EX4{启动窗口, 0x16015A01};
inline constexpr rt::ControlRef 标签EX6{启动窗口, 0x16015A02};
inline constexpr rt::ControlRef 标签EX7{启动窗口, 0x16015A03};
inline constexpr rt::ControlRef 标签EX8{启动窗口, 0x16015A04};
// The target text joined from 编辑框EX2 to EX4, compared by 时钟3 with 编辑框EX6 and emptied on pause.
inline constexpr rt::ControlRef 编辑框EX5{启动窗口, 0x16015A0A};
inline constexpr rt::ControlRef 超级按钮EX3{启动窗口, 0x16015A23};
inline constexpr rt::ControlRef 超级按钮EX4{启动窗口, 0x16015A24};
// The clock box, rewritten with the local time at each tick of 时钟2.
inline constexpr rt::ControlRef 编辑框EX6{启动窗口, 0x16015A31};
inline constexpr rt::ControlRef 时钟3{启动窗口, 0x16015A38};

}  // namespace shutdown_timer
