#include "text/texts.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "gbk_literal.h"

namespace {

using namespace std::string_literals;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct NumberCase {
    std::string text;  // GBK
    double expected;
};

void expectNumbers(const std::vector<NumberCase>& cases) {
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE("text \"" + gbk::toUtf8(text) + "\"");
        const double value = texts::numberOf(text);
        EXPECT_EQ(value, expected);
        EXPECT_EQ(std::signbit(value), std::signbit(expected));
    }
}

TEST(NumberOf, ReadsTheDecimalNumberAtTheStart) {
    expectNumbers({
        {"", 0.0},
        {"abc", 0.0},
        {"5", 5.0},
        {"+5", 5.0},
        {"-5", -5.0},
        {"-0", -0.0},
        {"0.5", 0.5},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5.0},
        {".", 0.0},
        {"-", 0.0},
        {"+-5", 0.0},
        {"- 5", 0.0},
        {"1.5e3x", 1500.0},
        {"1e3", 1000.0},
        {"1E3", 1000.0},
        {"1d3", 1000.0},
        {"1D-2", 0.01},
        {"2.5e+2", 250.0},
        {"1e", 1.0},  // a letter without exponent digits ends the number
        {"1e+", 1.0},
        {"1e-x", 1.0},
        {"1f3", 1.0},
        {"1.2.3", 1.2},
        {"12 34", 12.0},
        {"007", 7.0},
        {"0.1", 0.1},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"0.000000000000000000000000000001e30", 1.0},
    });
}

TEST(NumberOf, SkipsLeadingWhiteSpaceOnly) {
    expectNumbers({
        {" \t\n\v\f\r5", 5.0},
        {"   -2.5", -2.5},
        {"\x01"s + "5", 0.0},
        {"_5", 0.0},
    });
}

TEST(NumberOf, NeverReadsInfinityNaNOrHexSpelledOut) {
    expectNumbers({
        {"inf", 0.0},
        {"-INF", 0.0},
        {"infinity", 0.0},
        {"nan", 0.0},
        {"NaN(1)", 0.0},
        {"0x10", 0.0},
        {"0X1p3", 0.0},
        {"-1.#IND", -1.0},
    });
}

// The program writes an infinite count as 1.#INF; reading it back must give the infinity,
// not 1, or an endless countdown would end one tick later.
TEST(NumberOf, ReadsTheTextOfAnInfinityBack) {
    expectNumbers({
        {"1.#INF", kInfinity},
        {"-1.#INF", -kInfinity},
        {"  +1.#INF", kInfinity},
        {"1.#INFINITE", kInfinity},
        {"1.#IN", 1.0},
        {"2.#INF", 2.0},
    });
}

TEST(NumberOf, ValuesBeyondTheRangeOfADouble) {
    const double smallestDenormal = std::numeric_limits<double>::denorm_min();
    const std::string manyZeros(400, '0');
    expectNumbers({
        {"1e400", kInfinity},
        {"-1e400", -kInfinity},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"1.7976931348623159e308", kInfinity},
        {"1e999999999999999999999999999", kInfinity},
        {"100000e304", kInfinity},
        {"0.0001e313", kInfinity},
        {"-0.0001e313", -kInfinity},
        {"1" + manyZeros, kInfinity},
        // Below the range: nearest value, a denormal or a zero keeping its sign.
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"1e-999999999999999999999999999", 0.0},
        {"2e-324", 0.0},
        {"3e-324", smallestDenormal},
        {"4.9e-324", smallestDenormal},
        {"-4.9e-324", -smallestDenormal},
        {"1e-320", 1e-320},
        {"100000e-330", 0.0},
        // Zero digits stay zero whatever the exponent says.
        {"0e999999999999999999", 0.0},
        {"-0.000e-99999", -0.0},
        // Digits and exponent that only together are in range.
        {"0." + manyZeros + "1e401", 1.0},
        {"1" + manyZeros + "e-400", 1.0},
    });
}

TEST(NumberOf, FoldsFullWidthAsciiAndTheSymbolsBeforeReading) {
    expectNumbers({
        {gbkOf("５"), 5.0},
        {gbkOf("１２．５"), 12.5},
        {gbkOf("－３"), -3.0},
        {gbkOf("＋３"), 3.0},
        {gbkOf("１ｅ３"), 1000.0},
        {gbkOf("２Ｄ２"), 200.0},
        {gbkOf("\u3000５"), 5.0},  // ideographic space as leading white space
        {gbkOf("\u3000\u3000 5"), 5.0},
        {gbkOf("1２3"), 123.0},
        {gbkOf("5分钟"), 5.0},
        {gbkOf("5～8"), 5.0},
        {gbkOf("～5"), 0.0},  // a tilde is not white space
        {gbkOf("★5"), 0.0},
        {gbkOf("☆5"), 0.0},
        {gbkOf("分5"), 0.0},  // any other two-byte character ends the number
    });
}

TEST(NumberOf, EveryHighByteTakesTheNextByteWithIt) {
    expectNumbers({
        {"\x81"s + "5", 0.0},  // the 5 belongs to the two-byte character
        {"\xA3", 0.0},         // a lone lead byte at the end is dropped
        {"5\xA3", 5.0},
        {"\x80"s + "5", 0.0},   // even 0x80 pairs here
        {"\xB5\xA3\xB5", 0.0},  // pairs B5 A3, then a lone B5: no full-width 5
        {"\xA3\xA3\xB5", 0.0},  // A3 A3 is a full-width '#', then a lone B5
        {"\xA3\xB5\xA3\xB5\xB5", 55.0},
        {"\xA3\xAD\xA3\xAE\xA3\xB5", -0.5},  // －．５
    });
}

TEST(NumberOf, FullWidthFoldingCoversTheWholeRow) {
    for (int trail = 0xA1; trail <= 0xFE; ++trail) {
        const char ascii = static_cast<char>(trail - 0x80);
        std::string text = "\xA3"s + static_cast<char>(trail) + "1";
        const std::string plain = std::string(1, ascii) + "1";
        SCOPED_TRACE(plain);
        EXPECT_EQ(texts::numberOf(text), texts::numberOf(plain));
    }
    // Codes just outside the row are not folded.
    EXPECT_EQ(texts::numberOf("\xA3\xA0"s + "1"), 0.0);
    EXPECT_EQ(texts::numberOf("\xA2\xB5"), 0.0);
}

// The reader must agree with the C library's strtod (in the C locale) on every plain
// decimal text, to the last bit.
TEST(NumberOf, AgreesWithStrtodOnRandomDecimalTexts) {
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<std::uint64_t> bits;
    const char* formats[] = {"%.17g", "%.13g", "%.3e", "%.25f", "%.0f", "%.20g"};
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t pattern = bits(random);
        const auto value = std::bit_cast<double>(pattern);
        if (!std::isfinite(value)) {
            continue;
        }
        for (const char* format : formats) {
            char buffer[512];
            std::snprintf(buffer, sizeof buffer, format, value);
            const double expected = std::strtod(buffer, nullptr);
            ASSERT_EQ(texts::numberOf(buffer), expected) << buffer;
            std::string withD = buffer;
            if (const auto e = withD.find('e'); e != std::string::npos) {
                withD[e] = 'D';
                ASSERT_EQ(texts::numberOf(withD), expected) << withD;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 100000);
}

}  // namespace
