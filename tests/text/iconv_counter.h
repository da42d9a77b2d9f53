// How much input the text conversion hands to iconv. iconv's work grows with the input it is
// handed, refused characters included, so this measures what a conversion costs without a clock.
#pragma once

#include <cstddef>

namespace iconv_counter {

// Bytes offered to iconv since the last reset(), summed over its calls.
std::size_t bytesOffered();
void reset();

}  // namespace iconv_counter
