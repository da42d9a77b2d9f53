#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// The text of the fatal error box (GBK): the heading, the code when it is not 0 and the
// message when it is not empty, each followed by CR LF as the box has always shown them.
std::string fatalErrorText(std::int32_t code, std::string_view messageGbk);

}  // namespace rt
