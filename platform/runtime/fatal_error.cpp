/*
 * Builds the GBK text of the fatal error box from fixed UTF-8 headings, the code and the message.
 */
#include "runtime/fatal_error.h"

#include "text/gbk.h"
#include "text/texts.h"

namespace rt {

std::string fatalErrorText(std::int32_t code, std::string_view messageGbk) {
    std::string text = gbk::fromUtf8("运行时出错!\r\n\r\n");
    // Code 0 stands for "no code", so that line is left out.
    if (code != 0) {
        text += gbk::fromUtf8("错误代码：") + texts::ofInteger(code) + "\r\n\r\n";
    }
    if (!messageGbk.empty()) {
        text += gbk::fromUtf8("错误信息：");
        text += messageGbk;
        text += "\r\n";
    }
    return text;
}

}  // namespace rt
