// The program's own status texts, kept here in UTF-8; rt::programText gives them in GBK.
#pragma once

#include <string_view>

namespace shutdown_timer {

inline constexpr std::string_view 请输入时间 = "请输入时间！";
inline constexpr std::string_view 倒计时中 = "倒计时中……";
inline constexpr std::string_view 启动任务 = "启动任务……";
inline constexpr std::string_view 暂停修改中 = "暂停修改中……";
inline constexpr std::string_view 指定时间倒计时中 = "指定时间倒计时中……";

}  // namespace shutdown_timer
