// Test texts are written in UTF-8 for readability and handed to the code under test as the
// GBK bytes the program works with.
#pragma once

#include <string>
#include <string_view>

#include "text/gbk.h"

inline std::string gbkOf(std::string_view utf8) {
    return gbk::fromUtf8(utf8);
}
