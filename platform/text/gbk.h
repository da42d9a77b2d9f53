// The edge between the program's GBK texts and the Unicode text of the toolkit.
#pragma once

#include <string>
#include <string_view>

namespace gbk {

// Encodes UTF-8 as GBK (code page 936). A character GBK cannot hold becomes "?",
// as it does on the platform the program was made for; invalid UTF-8 bytes likewise.
std::string fromUtf8(std::string_view utf8);

// Decodes GBK to UTF-8. A byte that starts no valid GBK character becomes U+FFFD.
std::string toUtf8(std::string_view gbkText);

// The longest prefix of a GBK text that is at most maxBytes long and does not end in the
// middle of a two-byte character (lead bytes 0x81 to 0xFE; 0x80, the euro sign, is one byte).
// A lone lead byte at the end is left out.
std::string_view fittingPrefix(std::string_view gbkText, std::size_t maxBytes);

}  // namespace gbk
