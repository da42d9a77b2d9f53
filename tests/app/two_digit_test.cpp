// The clock box's two-digit fields: a "0" goes in front of a one-character decimal text only.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "app/handlers.h"

namespace {

struct TwoDigitCase {
    std::int32_t number;
    std::string text;
};

void PrintTo(const TwoDigitCase& c, std::ostream* out) {
    *out << c.number << " gives " << c.text;
}

class TwoDigitFormatting : public ::testing::TestWithParam<TwoDigitCase> {};

TEST_P(TwoDigitFormatting, GivesTheDecimalTextWithAZeroInFrontOfOneCharacter) {
    EXPECT_EQ(shutdown_timer::两位数字(GetParam().number), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TwoDigitFormatting,
    ::testing::Values(TwoDigitCase{0, "00"}, TwoDigitCase{1, "01"}, TwoDigitCase{7, "07"},
                      TwoDigitCase{9, "09"}, TwoDigitCase{10, "10"}, TwoDigitCase{23, "23"},
                      TwoDigitCase{59, "59"}, TwoDigitCase{99, "99"}, TwoDigitCase{100, "100"},
                      // The minus sign counts: no zero goes in front of a negative number.
                      TwoDigitCase{-1, "-1"}, TwoDigitCase{-5, "-5"}, TwoDigitCase{-10, "-10"},
                      TwoDigitCase{std::numeric_limits<std::int32_t>::max(), "2147483647"},
                      TwoDigitCase{std::numeric_limits<std::int32_t>::min(), "-2147483648"}));

}  // namespace
