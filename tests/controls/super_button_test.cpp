/*
 * Checks when SuperButton raises clicked, and that its built-in skin pictures are all present. A
 * left click on an enabled button raises clicked once. A press released outside the button, a
 * right click, or any click on a disabled button raises nothing. Each of its four embedded looks
 * decodes to 120 by 40.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "controls/read_picture.h"
#include "controls/super_button.h"

namespace {

using controls::SuperButton;

class SuperButtonClicks : public testing::Test {
  protected:
    void SetUp() override { button_.resize(127, 39); }

    SuperButton button_;
};

TEST_F(SuperButtonClicks, LeftClickClicks) {
    const QSignalSpy clicks(&button_, &SuperButton::clicked);

    QTest::mouseClick(&button_, Qt::LeftButton);

    EXPECT_EQ(clicks.count(), 1);
}

// The press at (60, 20) is inside the 127×39 button and the release at x 300 is well outside; the
// right click after it must not count either.
TEST_F(SuperButtonClicks, ReleaseAwayFromTheButtonDoesNotClick) {
    const QSignalSpy clicks(&button_, &SuperButton::clicked);

    QTest::mousePress(&button_, Qt::LeftButton, {}, QPoint(60, 20));
    QTest::mouseRelease(&button_, Qt::LeftButton, {}, QPoint(300, 20));
    QTest::mouseClick(&button_, Qt::RightButton);

    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(SuperButtonClicks, DisabledButtonDoesNotClick) {
    button_.setEnabled(false);
    const QSignalSpy clicks(&button_, &SuperButton::clicked);

    QTest::mouseClick(&button_, Qt::LeftButton);

    EXPECT_EQ(clicks.count(), 0);
}

// The pictures are read from the application's Qt resources; one that is missing or fails to
// decode would not have the 120×40 size.
TEST(BuiltInButtonSkin, EveryLookIsEmbeddedAndDecodes) {
    for (const char* name :
         {"button_normal.png", "button_hover.png", "button_pressed.png", "button_disabled.png"}) {
        const QImage picture = controls::readPicture(QStringLiteral(":/controls/skin/") + name);
        EXPECT_EQ(picture.size(), QSize(120, 40)) << name;
    }
}

}  // namespace
