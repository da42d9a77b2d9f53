// Texts and numbers as the handlers see them: every text is a string of GBK bytes,
// every number a double or a 32-bit integer. These are the only conversions between them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace texts {

// A GBK byte string. An empty text and an absent text are the same.
using Text = std::string;

// "%d" of a 32-bit integer.
Text ofInteger(std::int32_t value);

// "%.13g" of a double, written as the program has always shown it: the exponent with its
// sign and three digits (6e+021), 0 for a zero of either sign, 1.#INF and -1.#INF. The point
// is always a full stop, whatever the locale. A NaN (which the program never makes) shows as
// -1.#IND when its sign bit is set and as 1.#QNAN otherwise.
Text ofDouble(double value);

// The number at the start of a text: full-width ASCII, the ideographic space, ～ ☆ ★ folded
// first; leading white space skipped; optional sign, digits, point and exponent (e E d D).
// No digits give 0; a value beyond a double's range gives plus or minus infinity, one below it
// the nearest denormal or a zero. Locale-independent; "inf", "nan" and hex are not numbers.
double numberOf(std::string_view text);

// The integer at the start of a text (same folding and white space), accumulated in 32 bits
// and wrapping without complaint.
std::int32_t integerOf(std::string_view text);

// Whether the whole part at the start of a text (same folding, white space and sign as
// integerOf) is zero, read without wrap-around: "0", "0.6", "-0.4" are; "4294967296" is not.
bool wholePartIsZero(std::string_view text);

// Cuts the fraction toward zero. NaN, infinities and values outside the 64-bit range give
// the lowest 64-bit integer.
std::int64_t truncate(double value);

// The low 32 bits of a truncated value, as a 32-bit property receives it.
std::int32_t low32(std::int64_t value);

// Length in bytes.
std::int32_t length(std::string_view text);

// The text repeated count times; a count below 1 gives the empty text.
Text repeat(std::string_view text, std::int32_t count);

// The texts joined in order into one new text.
Text join(std::initializer_list<std::string_view> parts);

// Byte comparison as unsigned values up to the first zero byte: <0, 0 or >0.
int compare(std::string_view a, std::string_view b);
inline bool equal(std::string_view a, std::string_view b) {
    return compare(a, b) == 0;
}

}  // namespace texts
