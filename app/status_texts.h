// The program's own texts, kept here in UTF-8 and handed to the window in GBK.
#pragma once

#include "text/gbk.h"

namespace shutdown_timer {

inline rt::Text gbkText(std::string_view utf8) {
    return gbk::fromUtf8(utf8);
}

inline constexpr std::string_view 请输入时间 = "请输入时间！";
inline constexpr std::string_view 倒计时中 = "倒计时中……";
inline constexpr std::string_view 启动任务 = "启动任务……";
inline constexpr std::string_view 暂停修改中 = "暂停修改中……";
inline constexpr std::string_view 指定时间倒计时中 = "指定时间倒计时中……";

}  // namespace shutdown_timer
