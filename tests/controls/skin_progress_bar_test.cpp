#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <climits>
#include <functional>
#include <ostream>

#include "controls/nine_slice.h"
#include "controls/read_picture.h"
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

// The window the bar lies on: opaque, as the frame under it is.
const QColor kWindowColour(30, 90, 160);

// The bar as its own paint leaves it over the window.
QImage rendered(SkinProgressBar& bar) {
    QImage shot(bar.size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(kWindowColour);
    bar.render(&shot, QPoint(), QRegion(), QWidget::RenderFlags());
    return shot;
}

// Pure green pixels along the bar's middle row.
int filledColumns(SkinProgressBar& bar) {
    const QImage shot = rendered(bar);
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

// The bar keeps its picture only in part: the track composed at its size, the fill half with its
// stretched middle narrowed. Each fill must still look as drawn from the whole picture, over the
// opaque window it lies on.
QImage drawnFromTheWholeSkin(const QImage& skin, QSize size, int fillWidth) {
    const QMargins margins(40, 60, 40, 60);
    const int half = skin.height() / 2;
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(kWindowColour);
    QPainter painter(&canvas);
    controls::drawNineSlice(painter, QRect(QPoint(0, 0), size), skin, margins,
                            QRect(0, 0, skin.width(), half));
    if (fillWidth > 0) {
        controls::drawNineSlice(painter, QRect(0, 0, fillWidth, size.height()), skin, margins,
                                QRect(0, half, skin.width(), skin.height() - half));
    }
    return canvas;
}

TEST(ProgressLook, EveryFillOfTheWindowsSkinLooksAsDrawnFromTheWholePicture) {
    const QImage skin = controls::readPicture(QStringLiteral(WINDOW_SKIN_DIR "/progress_skin.png"));
    ASSERT_FALSE(skin.isNull());
    // The window's bar, where the middle is narrowed, and one taller than the margins, where the
    // whole fill half is kept.
    for (const QSize size : {QSize(251, 24), QSize(251, 130)}) {
        SkinProgressBar bar;
        bar.resize(size);
        bar.setSkin(skin);
        bar.setInitialValues(0, 0, size.width());
        for (int position = 0; position <= size.width(); ++position) {
            bar.setPosition(position);
            ASSERT_EQ(rendered(bar), drawnFromTheWholeSkin(skin, size, position))
                << size.width() << " x " << size.height() << " at " << position;
        }
    }
}

class CountingBar : public SkinProgressBar {
  public:
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        SkinProgressBar::paintEvent(event);
    }
};

TEST(ProgressLook, RepaintsOnlyWhenTheFillWidthChanges) {
    CountingBar bar;
    bar.resize(251, 24);
    bar.setSkin(twoToneSkin());
    bar.setInitialValues(0, 0, 100000);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // A requested repaint comes within a few milliseconds; none comes in 200.
    const auto paintedAgain = [&bar](int before) {
        return QTest::qWaitFor([&] { return bar.paints > before; }, 200);
    };
    while (paintedAgain(bar.paints)) {
        // the paints of the first showing
    }

    bar.setPosition(100);  // a quarter of a pixel: the same fill
    EXPECT_FALSE(paintedAgain(bar.paints));
    bar.setPosition(40000);
    EXPECT_TRUE(paintedAgain(bar.paints));
    bar.setMaximum(100001);  // the same fill again
    EXPECT_FALSE(paintedAgain(bar.paints));
}

}  // namespace
