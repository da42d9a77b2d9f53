#include "text/texts.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(OfInteger, PrintsPlainDecimal) {
    EXPECT_EQ(texts::ofInteger(0), "0");
    EXPECT_EQ(texts::ofInteger(7), "7");
    EXPECT_EQ(texts::ofInteger(-5), "-5");
    EXPECT_EQ(texts::ofInteger(300), "300");
    EXPECT_EQ(texts::ofInteger(std::numeric_limits<std::int32_t>::max()), "2147483647");
    EXPECT_EQ(texts::ofInteger(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

struct DoubleCase {
    double value;
    const char* expected;
};

TEST(OfDouble, ThirteenSignificantDigitsWithThreeDigitExponent) {
    const DoubleCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-1.0, "-1"},
        {300.0, "300"},
        {0.5, "0.5"},
        {30.6, "30.6"},
        {-0.4, "-0.4"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.3333333333333"},
        {2.0 / 3.0, "0.6666666666667"},
        {122.99999999999999, "123"},
        {99999.99999999999, "100000"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1e-005"},
        {1.5e-5, "1.5e-005"},
        {-4.999999999998899e-05, "-4.999999999999e-005"},
        {9999999999999.0, "9999999999999"},
        {9999999999998.5, "9999999999998"},  // a tie goes to the even digit
        {9999999999999.5, "1e+013"},
        {1e13, "1e+013"},
        {-2e13, "-2e+013"},
        {1234567890123456.0, "1.234567890123e+015"},
        {6e21, "6e+021"},
        {1e100, "1e+100"},
        {1e-100, "1e-100"},
        {std::numeric_limits<double>::max(), "1.797693134862e+308"},
        {std::numeric_limits<double>::min(), "2.225073858507e-308"},
        {std::numeric_limits<double>::denorm_min(), "4.940656458412e-324"},
        {2147483647.0, "2147483647"},
        {kInfinity, "1.#INF"},
        {-kInfinity, "-1.#INF"},
        // NaN never comes out of the program's arithmetic; it is shown as the old run time
        // showed it: the negative "indefinite" NaN as -1.#IND, others as 1.#QNAN.
        {kNaN, "1.#QNAN"},
        {-kNaN, "-1.#IND"},
        {std::numeric_limits<double>::signaling_NaN(), "1.#QNAN"},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(::testing::Message() << "value " << value);
        EXPECT_EQ(texts::ofDouble(value), expected);
    }
}

// printf's "%.13g" in the C locale, its exponent widened to three digits.
std::string printfReference(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.13g", value);
    std::string text = buffer;
    const auto e = text.find('e');
    if (e != std::string::npos && text.size() - (e + 2) < 3) {
        text.insert(e + 2, 3 - (text.size() - (e + 2)), '0');
    }
    return text;
}

TEST(OfDouble, MatchesPrintfOnRandomValues) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uniform_real_distribution<double> everyday(-1e6, 1e6);
    for (int i = 0; i < 50000; ++i) {
        const double values[] = {std::bit_cast<double>(bits(random)), everyday(random),
                                 std::round(everyday(random) * 100.0) / 100.0};
        for (const double value : values) {
            if (!std::isfinite(value) || value == 0.0) {
                continue;
            }
            ASSERT_EQ(texts::ofDouble(value), printfReference(value)) << value;
        }
    }
}

// The countdown keeps its count only as this text, so reading the text of a finite number
// back and printing it again must give the same text. (The texts of infinity and NaN read back
// as 1 and -1: they are not numbers to the reader.)
TEST(OfDouble, ReadingTheTextBackGivesTheSameText) {
    std::mt19937_64 random(11);
    std::uniform_int_distribution<std::uint64_t> bits;
    int checked = 0;
    for (int i = 0; i < 50000; ++i) {
        const double value = std::bit_cast<double>(bits(random));
        if (!std::isfinite(value)) {
            continue;
        }
        const std::string text = texts::ofDouble(value);
        const double reread = texts::numberOf(text);
        ASSERT_EQ(texts::ofDouble(reread), text) << value;
        ASSERT_LE(std::abs(reread - value), std::abs(value) * 1e-12) << text;
        ++checked;
    }
    EXPECT_GT(checked, 40000);
}

}  // namespace
