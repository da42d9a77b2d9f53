/*
 * Pins down texts::integerOf, which reads a GBK text as a 32-bit integer, and
 * texts::wholePartIsZero, the zero test that does not wrap. integerOf skips leading white space,
 * takes an optional sign and the digits after it, stops at the first other byte and wraps in 32
 * bits. Countdown labels, full-width forms and two-byte characters all run through the same cases.
 */
#include "text/texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "gbk_literal.h"

namespace {

using namespace std::string_literals;

struct IntegerCase {
    std::string text;  // GBK
    std::int32_t expected;
};

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(IntegerOf, ReadsSignAndDigitsAtTheStart) {
    // Reading stops before a point or an exponent letter, so a label such as 1e3 or 6e+021 reads
    // as its leading digit, and 0.6 or -0.4 reads as 0.
    const IntegerCase cases[] = {
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"+", 0},
        {"0", 0},
        {"299", 299},
        {"-1", -1},
        {"+12abc", 12},
        {" \t\n\v\f\r42", 42},
        {".5", 0},
        {"1e3", 1},
        {"12 34", 12},
        // The countdown's firing test reads the label this way.
        {"0.6", 0},
        {"-0.4", 0},
        {"-0.99999", 0},
        {"0.0001", 0},
        {"6e+021", 6},
        {"1.#INF", 1},
        {"-1.#INF", -1},
        {"1.000000000007e-005", 1},
        {"-4.999999999999e-005", -4},
        {"2e+013", 2},
        {gbkOf("１２"), 12},
        {gbkOf("\u3000－３"), -3},
        {gbkOf("5分钟"), 5},
        {gbkOf("输入时间倒计时关机!5"), 0},
        {"\x81"s + "5", 0},
    };
    for (const auto& [text, expected] : cases) {
        // The case text is GBK, so it is turned back into UTF-8 for the failure message.
        SCOPED_TRACE("text \"" + gbk::toUtf8(text) + "\"");
        EXPECT_EQ(texts::integerOf(text), expected);
    }
}

TEST(IntegerOf, WrapsAroundIn32Bits) {
    // Each case wraps modulo 2^32: 2147483648 is 2^31 and lands on the minimum, -2147483649 is
    // -(2^31 + 1) and lands on the maximum, and 4294967297 is 2^32 + 1 and reads as 1.
    const IntegerCase cases[] = {
        {"2147483647", kMax},
        {"2147483648", kMin},
        {"-2147483648", kMin},
        {"-2147483649", kMax},
        {"4294967295", -1},
        {"4294967296", 0},
        {"4294967297", 1},
        {"99999999999", 1215752191},  // 99999999999 mod 2^32
        {"-99999999999", -1215752191},
        {"000000000000000000000000000000000007", 7},
        {"18446744073709551616", 0},   // 2^64
        {std::string(5000, '9'), -1},  // 10^5000 - 1 is -1 modulo 2^32
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_EQ(texts::integerOf(text), expected);
    }
}

// The countdown's firing test: zero only when the whole part as written is zero, however
// long the number, where the 32-bit reading would wrap 2^32 round to 0.
TEST(WholePartIsZero, TellsZeroWithoutWrapAround) {
    const std::pair<std::string, bool> cases[] = {
        {"0", true},
        {"0.6", true},
        {"-0.4", true},
        {"  +0.0001", true},
        {"", true},
        {"\xA3\xB0.5", true},  // full-width 0
        {"1", false},
        {"-1", false},
        {"4294967296", false},
        {"18446744073709551616", false},
        {"6e+021", false},
        {"1.#INF", false},
        {"-1.#INF", false},
        {"0000000000000000000001", false},
    };
    for (const auto& [text, zero] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(texts::wholePartIsZero(text), zero);
    }
}

}  // namespace
