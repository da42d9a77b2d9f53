#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <climits>
#include <functional>
#include <ostream>

#include "controls/skin_progress_bar.h"

namespace {

using controls::SkinProgressBar;

struct ClampCase {
    const char* name;
    int position, minimum, maximum;  // as the template gives them
    std::function<void(SkinProgressBar&)> write;
    int expectedPosition;
    int expectedMaximum;
};

void PrintTo(const ClampCase& clampCase, std::ostream* out) {
    *out << clampCase.name;
}

class ProgressWrites : public testing::TestWithParam<ClampCase> {};

TEST_P(ProgressWrites, FollowTheClampingOrder) {
    const ClampCase& c = GetParam();
    SkinProgressBar bar;
    bar.setInitialValues(c.position, c.minimum, c.maximum);

    c.write(bar);

    EXPECT_EQ(bar.position(), c.expectedPosition);
    EXPECT_EQ(bar.maximum(), c.expectedMaximum);
    EXPECT_EQ(bar.minimum(), c.minimum);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressWrites,
    testing::Values(
        ClampCase{"TemplateValuesTakenAsTheyAre", 35, 0, 0, [](SkinProgressBar&) {}, 35, 0},
        ClampCase{"NegativePositionBecomesZero", 0, 0, 300,
                  [](SkinProgressBar& b) { b.setPosition(-5); }, 0, 300},
        ClampCase{"PositionAboveMaximumBecomesMaximum", 0, 0, 300,
                  [](SkinProgressBar& b) { b.setPosition(301); }, 300, 300},
        ClampCase{"PositionInRangeIsKept", 0, 0, 300,
                  [](SkinProgressBar& b) { b.setPosition(299); }, 299, 300},
        ClampCase{"UnderNegativeMaximumAPositiveWriteBecomesMaximum", 0, 0, -5,
                  [](SkinProgressBar& b) { b.setPosition(10); }, -5, -5},
        ClampCase{"UnderNegativeMaximumANegativeWriteBecomesMaximum", 0, 0, -5,
                  [](SkinProgressBar& b) { b.setPosition(-3); }, -5, -5},
        ClampCase{"WritingMaximumLeavesPosition", 35, 0, 0,
                  [](SkinProgressBar& b) { b.setMaximum(10); }, 35, 10},
        ClampCase{"CountdownStartWritesMaximumThenPosition", 35, 0, 0,
                  [](SkinProgressBar& b) {
                      b.setMaximum(300);
                      b.setPosition(0);
                  },
                  0, 300},
        ClampCase{"ExtremeValues", 0, 0, INT_MAX,
                  [](SkinProgressBar& b) { b.setPosition(INT_MAX); }, INT_MAX, INT_MAX}),
    [](const testing::TestParamInfo<ClampCase>& param) { return std::string(param.param.name); });

// A skin whose track is grey and whose fill is pure green, so the fill can be counted.
QImage twoToneSkin() {
    QImage skin(500, 400, QImage::Format_ARGB32);
    skin.fill(QColor(0x80, 0x80, 0x80));
    QPainter painter(&skin);
    painter.fillRect(0, 200, 500, 200, QColor(0, 0xFF, 0));
    return skin;
}

// Pure green pixels along the bar's middle row.
int filledColumns(SkinProgressBar& bar) {
    QImage shot(bar.size(), QImage::Format_ARGB32);
    shot.fill(Qt::transparent);
    bar.render(&shot);
    int count = 0;
    for (int x = 0; x < shot.width(); ++x) {
        if (shot.pixel(x, shot.height() / 2) == qRgb(0, 0xFF, 0)) {
            ++count;
        }
    }
    return count;
}

struct FillCase {
    const char* name;
    int position, minimum, maximum;
    int minColumns, maxColumns;  // of 251
};

void PrintTo(const FillCase& fillCase, std::ostream* out) {
    *out << fillCase.name;
}

class ProgressFill : public testing::TestWithParam<FillCase> {};

TEST_P(ProgressFill, DrawsTheShareOfTheTrack) {
    const FillCase& c = GetParam();
    SkinProgressBar bar;
    bar.resize(251, 24);
    bar.setSkin(twoToneSkin());
    bar.setInitialValues(c.position, c.minimum, c.maximum);

    const int columns = filledColumns(bar);

    EXPECT_GE(columns, c.minColumns);
    EXPECT_LE(columns, c.maxColumns);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressFill,
    testing::Values(
        // While the maximum equals the minimum nothing is filled, whatever the position.
        FillCase{"NoFillAtStartWithPosition35", 35, 0, 0, 0, 0},
        FillCase{"NoFillWhenMaximumEqualsMinimumElsewhere", -7, 12, 12, 0, 0},
        FillCase{"Empty", 0, 0, 300, 0, 0}, FillCase{"Half", 150, 0, 300, 118, 126},
        FillCase{"Full", 300, 0, 300, 245, 251},
        FillCase{"AboveMaximumIsFull", 500, 0, 300, 245, 251},
        FillCase{"WholeIntRangeWithoutOverflow", 0, INT_MIN, INT_MAX, 118, 126}),
    [](const testing::TestParamInfo<FillCase>& param) { return std::string(param.param.name); });

TEST(ProgressFill, NegativeMaximumShowsAFullBar) {
    // Every position written under a negative maximum becomes that maximum: the bar stands at
    // its end, so it is drawn full.
    SkinProgressBar bar;
    bar.resize(251, 24);
    bar.setSkin(twoToneSkin());
    bar.setInitialValues(0, 0, 0);
    bar.setMaximum(-5);
    bar.setPosition(3);

    EXPECT_EQ(bar.position(), -5);
    EXPECT_EQ(bar.fillFraction(), 1.0);
    EXPECT_GE(filledColumns(bar), 245);
}

}  // namespace
