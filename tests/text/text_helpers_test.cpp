/*
 * Checks the small helpers of the text library. truncate cuts a double to a 64-bit integer and
 * low32 keeps its low 32 bits, the pair that turns seconds into a 32-bit progress maximum. length,
 * repeat and join work on bytes. compare orders bytes as unsigned values and ends at the first
 * zero byte, and equal follows the same rule.
 */
#include "text/texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using namespace std::string_literals;

constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(Truncate, CutsTowardZero) {
    EXPECT_EQ(texts::truncate(0.0), 0);
    EXPECT_EQ(texts::truncate(-0.0), 0);
    EXPECT_EQ(texts::truncate(0.9), 0);
    EXPECT_EQ(texts::truncate(-0.9), 0);
    EXPECT_EQ(texts::truncate(30.6), 30);
    EXPECT_EQ(texts::truncate(-30.6), -30);
    EXPECT_EQ(texts::truncate(122.99999999999999), 122);
    EXPECT_EQ(texts::truncate(2147483700.0), 2147483700);
    EXPECT_EQ(texts::truncate(9223372036854774784.0), 9223372036854774784);  // below 2^63
    EXPECT_EQ(texts::truncate(-9223372036854775808.0), kInt64Min);           // -2^63 fits
}

TEST(Truncate, NonFiniteAndOutOfRangeGiveTheLowest64BitInteger) {
    // 9223372036854775808.0 is 2^63, one past the largest 64-bit integer, and
    // -9223372036854777856.0 is the next double below -2^63. Like 6e21, the infinities and NaN,
    // they all give the lowest 64-bit value, whose low 32 bits are 0, which is why such counts get
    // a progress maximum of 0.
    for (const double value :
         {9223372036854775808.0, -9223372036854777856.0, 6e21, -6e21, kInfinity, -kInfinity,
          std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(texts::truncate(value), kInt64Min);
        EXPECT_EQ(texts::low32(texts::truncate(value)), 0);
    }
}

TEST(Low32, KeepsTheLow32BitsAsASignedValue) {
    EXPECT_EQ(texts::low32(0), 0);
    EXPECT_EQ(texts::low32(-300), -300);
    EXPECT_EQ(texts::low32(2147483647), 2147483647);
    EXPECT_EQ(texts::low32(2147483648), std::numeric_limits<std::int32_t>::min());
    // 2147483700 is above 2^31 - 1, so its low bits read back as 2147483700 - 2^32.
    EXPECT_EQ(texts::low32(2147483700), -2147483596);
    EXPECT_EQ(texts::low32(4294967296), 0);
    // -4294967297 is -(2^32 + 1), whose low 32 bits are all ones.
    EXPECT_EQ(texts::low32(-4294967297), -1);
    EXPECT_EQ(texts::low32(kInt64Min), 0);
    EXPECT_EQ(texts::low32(std::numeric_limits<std::int64_t>::max()), -1);
}

TEST(TextHelpers, LengthCountsBytes) {
    EXPECT_EQ(texts::length(""), 0);
    EXPECT_EQ(texts::length("7"), 1);
    EXPECT_EQ(texts::length("-5"), 2);
    EXPECT_EQ(texts::length("\xD6\xD0"), 2);  // one GBK character, two bytes
}

TEST(TextHelpers, RepeatGivesCountCopies) {
    EXPECT_EQ(texts::repeat("0", 1), "0");
    EXPECT_EQ(texts::repeat("0", 3), "000");
    EXPECT_EQ(texts::repeat("ab", 2), "abab");
    EXPECT_EQ(texts::repeat("0", 0), "");
    // Any count of zero or below gives the empty text rather than failing.
    EXPECT_EQ(texts::repeat("0", -1), "");
    EXPECT_EQ(texts::repeat("0", std::numeric_limits<std::int32_t>::min()), "");
    EXPECT_EQ(texts::repeat("", 1000), "");
}

TEST(TextHelpers, JoinConcatenatesInOrder) {
    EXPECT_EQ(texts::join({}), "");
    EXPECT_EQ(texts::join({"", ""}), "");
    EXPECT_EQ(texts::join({"12", ":", "05", ":", "09"}), "12:05:09");
    EXPECT_EQ(texts::join({"a", "", "b"}), "ab");
}

TEST(Compare, OrdersBytesAsUnsignedValues) {
    EXPECT_EQ(texts::compare("", ""), 0);
    EXPECT_EQ(texts::compare("12:00:00", "12:00:00"), 0);
    EXPECT_LT(texts::compare("12:00:00", "12:00:01"), 0);
    EXPECT_GT(texts::compare("b", "a"), 0);
    EXPECT_LT(texts::compare("a", "ab"), 0);
    EXPECT_GT(texts::compare("ab", "a"), 0);
    // 0xD6 sorts above every ASCII byte because bytes compare as unsigned; read as a signed char
    // it would be negative and sort below.
    EXPECT_GT(texts::compare("\xD6\xD0", "z"), 0);  // a lead byte sorts above ASCII
    EXPECT_LT(texts::compare("z", "\x80"), 0);
}

TEST(Compare, OnlyTheTextWithoutBytesEqualsTheEmptyText) {
    EXPECT_TRUE(texts::equal("", ""));
    EXPECT_FALSE(texts::equal(" ", ""));
    EXPECT_FALSE(texts::equal("\xA1\xA1", ""));  // the ideographic space
    EXPECT_FALSE(texts::equal("0", ""));
}

TEST(Compare, StopsAtTheFirstZeroByte) {
    // Bytes after the first zero are never looked at, so texts that differ only there compare
    // equal, and equal treats them the same way.
    EXPECT_EQ(texts::compare("abc\0def"s, "abc"), 0);
    EXPECT_EQ(texts::compare("abc\0def"s, "abc\0xyz"s), 0);
    EXPECT_EQ(texts::compare("\0abc"s, ""), 0);
    EXPECT_TRUE(texts::equal("12:00:00\0garbage"s, "12:00:00"));
    EXPECT_LT(texts::compare("ab\0z"s, "abc"), 0);
}

}  // namespace
