// The countdown's arithmetic as the text library carries it: the minutes text read as a
// number, the seconds label and the progress maximum of a start, and the label sequence of the
// ticks with the integer test that fires the action.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gbk_literal.h"
#include "text/texts.h"

namespace {

struct StartCase {
    const char* minutesUtf8;
    const char* label;
    std::int32_t maximum;
};

std::string labelOf(double seconds) {
    return texts::ofDouble(seconds);
}
std::int32_t maximumOf(double seconds) {
    return texts::low32(texts::truncate(seconds));
}

TEST(CountdownTexts, StartTurnsMinutesIntoLabelAndMaximum) {
    const StartCase cases[] = {
        {"", "0", 0},
        {" ", "0", 0},
        {"abc", "0", 0},
        {"5", "300", 300},
        {"   5", "300", 300},
        {"\u30005", "300", 300},
        {"５", "300", 300},
        {"5分钟", "300", 300},
        {"输入时间倒计时关机!", "0", 0},
        {"输入时间倒计时关机!15", "0", 0},
        {"0.5", "30", 30},
        {"0.51", "30.6", 30},
        {"1e3", "60000", 60000},
        {"1d3", "60000", 60000},
        {"-5", "-300", -300},
        {"-1", "-60", -60},
        {"0", "0", 0},
        {"-0", "0", 0},
        {"0.01", "0.6", 0},
        {"1.01", "60.6", 60},
        {"2.05", "123", 122},  // 2.05 * 60 lies just below 123
        // The largest whole minutes whose seconds fit in 32 bits, and one minute more.
        {"35791394", "2147483640", 2147483640},
        {"35791395", "2147483700", -2147483596},  // 2147483700 - 2^32
        {"1e20", "6e+021", 0},
        {"1e307", "1.#INF", 0},
        {"1e400", "1.#INF", 0},
        {"-1e307", "-1.#INF", 0},
    };
    for (const auto& [minutesUtf8, label, maximum] : cases) {
        SCOPED_TRACE(std::string("minutes \"") + minutesUtf8 + "\"");
        const double seconds = texts::numberOf(gbkOf(minutesUtf8)) * 60.0;
        EXPECT_EQ(labelOf(seconds), label);
        EXPECT_EQ(maximumOf(seconds), maximum);
    }
}

TEST(CountdownTexts, OnlyTheTextWithoutBytesCountsAsEmpty) {
    EXPECT_TRUE(texts::equal("", ""));
    EXPECT_FALSE(texts::equal(" ", ""));
    EXPECT_FALSE(texts::equal(gbkOf("\u3000"), ""));
    EXPECT_FALSE(texts::equal("0", ""));
}

// One tick: the label read as a number, less one, printed again; and whether the new label
// reads as the integer 0.
std::string nextLabel(const std::string& label) {
    return texts::ofDouble(texts::numberOf(label) - 1.0);
}
bool fires(const std::string& label) {
    return texts::integerOf(label) == 0;
}

// Runs ticks from a start label until one fires or `limit` ticks have passed; returns the
// labels written, the firing one last.
std::vector<std::string> runTicks(std::string label, int limit) {
    std::vector<std::string> written;
    for (int tick = 0; tick < limit; ++tick) {
        label = nextLabel(label);
        written.push_back(label);
        if (fires(label)) {
            break;
        }
    }
    return written;
}

TEST(CountdownTexts, WholeSecondsCountDownToZero) {
    const auto labels = runTicks("300", 1000);
    ASSERT_EQ(labels.size(), 300u);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i], texts::ofInteger(static_cast<std::int32_t>(299 - i)));
    }
    EXPECT_EQ(runTicks("30", 1000).size(), 30u);
    EXPECT_EQ(runTicks("1", 1000), std::vector<std::string>{"0"});
}

TEST(CountdownTexts, AFractionFiresOnTheTickThatLeavesItAlone) {
    const auto labels = runTicks("30.6", 1000);
    ASSERT_EQ(labels.size(), 30u);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i], texts::ofInteger(static_cast<std::int32_t>(29 - i)) + ".6");
    }
    EXPECT_EQ(runTicks("0.6", 1000), std::vector<std::string>{"-0.4"});
}

TEST(CountdownTexts, ZeroAndNegativeCountsNeverFire) {
    const auto fromZero = runTicks("0", 500);
    ASSERT_EQ(fromZero.size(), 500u);
    EXPECT_EQ(fromZero.front(), "-1");
    EXPECT_EQ(fromZero.back(), "-500");

    const auto fromNegative = runTicks("-60", 500);
    ASSERT_EQ(fromNegative.size(), 500u);
    EXPECT_EQ(fromNegative.front(), "-61");
    EXPECT_EQ(fromNegative.back(), "-560");
}

TEST(CountdownTexts, ATinyFractionSkipsOneTickInExponentForm) {
    // 3.00001 s: the fraction alone is below 0.0001, written in exponent form, which reads as
    // the integer 1; the next tick writes a value just above -1 and fires.
    const std::vector<std::string> expected = {"2.00001", "1.00001", "1.000000000007e-005",
                                               "-0.99999"};
    EXPECT_EQ(runTicks("3.00001", 1000), expected);
}

TEST(CountdownTexts, JustUnderOneSecondNeverFires) {
    const auto labels = runTicks("0.99995", 100);
    ASSERT_EQ(labels.size(), 100u);
    EXPECT_EQ(labels[0], "-4.999999999999e-005");
    EXPECT_EQ(labels[1], "-1.00005");
    EXPECT_EQ(labels[2], "-2.00005");
}

TEST(CountdownTexts, CountsAbove1e13StopChanging) {
    for (const char* start : {"2e+013", "6e+013", "6e+021", "-2e+013"}) {
        SCOPED_TRACE(start);
        EXPECT_EQ(nextLabel(start), start);
        EXPECT_FALSE(fires(start));
    }
    // 10^13 itself still changes: one less has only 13 digits.
    EXPECT_EQ(nextLabel("1e+013"), "9999999999999");
    EXPECT_EQ(nextLabel("9999999999999"), "9999999999998");
}

TEST(CountdownTexts, LabelsInExponentFormReadAsTheirLeadingDigit) {
    EXPECT_EQ(texts::integerOf("6e+021"), 6);
    EXPECT_EQ(texts::integerOf("1.000000000007e-005"), 1);
    EXPECT_EQ(texts::integerOf("-4.999999999999e-005"), -4);
}

}  // namespace
