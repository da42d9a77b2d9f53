/*
 * Converts the program's UTF-8 literals to its GBK Text.
 */
#include "runtime/runtime.h"
#include "text/gbk.h"

namespace rt {

Text programText(std::string_view utf8) {
    return gbk::fromUtf8(utf8);
}

}  // namespace rt
