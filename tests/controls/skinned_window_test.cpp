/*
 * Checks SkinnedWindow's behaviour with the frame decoration and a few controls on it. Escape
 * closes the window, while Enter and Tab leave the focus where it is. The title buttons sit in the
 * title strip and act on the window. A drag moves the window only from places no control takes.
 * Centring uses integer halves, and the window is frameless. Mouse input goes to the native window
 * handle at window coordinates, so it reaches whichever child is on top at that point.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <array>
#include <functional>
#include <ostream>

#include "controls/edit_box.h"
#include "controls/frame_decoration.h"
#include "controls/skin_label.h"
#include "controls/skinned_window.h"
#include "controls/super_button.h"

namespace {

using controls::EditBox;
using controls::FrameDecoration;
using controls::SkinLabel;
using controls::SkinnedWindow;
using controls::SuperButton;

// The main window in small: frame control first, then a few controls, as the runtime builds it.
class MainWindowFixture : public testing::Test {
  protected:
    // Built in the runtime's order: frame first, then the controls, then raiseTitleButtons(),
    // because children made later stack above the frame's buttons.
    void SetUp() override {
        window_.setFixedSize(265, 496);
        frame_ = new FrameDecoration(&window_, QImage(), {}, {});
        box_ = new EditBox(&window_);
        box_->setGeometry(6, 334, 145, 32);
        label_ = new SkinLabel(&window_);
        label_->setGeometry(154, 337, 104, 29);
        label_->setCaption(QStringLiteral("分钟关机!"));
        button_ = new SuperButton(&window_);
        button_->setGeometry(6, 400, 127, 39);
        button_->setEnabled(false);
        frame_->raiseTitleButtons();
        window_.move(100, 50);
        window_.show();
        // Lets the show take effect before the exposure check; an ASSERT failing in SetUp stops
        // the test before its body runs.
        QCoreApplication::processEvents();
        ASSERT_TRUE(window_.windowHandle()->isExposed());
    }

    QWindow* handle() { return window_.windowHandle(); }

    SkinnedWindow window_;
    FrameDecoration* frame_ = nullptr;
    EditBox* box_ = nullptr;
    SkinLabel* label_ = nullptr;
    SuperButton* button_ = nullptr;
};

// Clicking into the box gives it focus, and typing shows it is taking keys. Escape still goes
// through to the window, which hides and raises closed once.
TEST_F(MainWindowFixture, EscapeWhileTypingIntoABoxClosesTheWindow) {
    const QSignalSpy closed(&window_, &SkinnedWindow::closed);
    QTest::mouseClick(handle(), Qt::LeftButton, {}, box_->geometry().center());
    ASSERT_TRUE(box_->hasFocus());
    QTest::keyClicks(box_, "12");

    QTest::keyClick(box_, Qt::Key_Escape);

    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window_.isVisible());
}

TEST_F(MainWindowFixture, EscapeOnTheWindowItselfClosesIt) {
    const QSignalSpy closed(&window_, &SkinnedWindow::closed);

    QTest::keyClick(&window_, Qt::Key_Escape);

    EXPECT_EQ(closed.count(), 1);
}

// A second box gives Tab somewhere to go; box_ keeping the focus shows neither key moves it.
TEST_F(MainWindowFixture, EnterDoesNotMoveTheFocus) {
    auto* second = new EditBox(&window_);
    second->setGeometry(8, 256, 48, 32);
    second->show();
    box_->setFocus();

    QTest::keyClick(box_, Qt::Key_Return);
    QTest::keyClick(box_, Qt::Key_Tab);

    EXPECT_TRUE(box_->hasFocus());
}

// In the 265-wide window the close button spans 233 to 261, leaving a 3-pixel edge; the minimise
// button spans 203 to 231, one pixel left of it.
TEST_F(MainWindowFixture, TitleButtonsSitInTheTitleStrip) {
    EXPECT_EQ(frame_->closeButton()->geometry(), QRect(233, 3, 29, 24));
    EXPECT_EQ(frame_->minimiseButton()->geometry(), QRect(203, 3, 29, 24));
    EXPECT_EQ(frame_->geometry(), window_.rect());
}

// The cover spans x 200–264 and y 0–29, over the close button's 233–261 by 3–26; the point (247,
// 15) is inside both, so the button gets the click only if it is on top.
TEST_F(MainWindowFixture, CloseButtonClosesEvenUnderALaterControl) {
    // A control created after the frame over the close button's place: raiseTitleButtons()
    // puts the button back on top.
    auto* cover = new SkinLabel(&window_);
    cover->setGeometry(200, 0, 65, 30);
    cover->show();
    frame_->raiseTitleButtons();
    const QSignalSpy closed(&window_, &SkinnedWindow::closed);

    QTest::mouseClick(handle(), Qt::LeftButton, {}, QPoint(247, 15));

    EXPECT_EQ(closed.count(), 1);
}

// (217, 15) lies inside the minimise button's 203–231 by 3–26.
TEST_F(MainWindowFixture, MinimiseButtonMinimises) {
    QTest::mouseClick(handle(), Qt::LeftButton, {}, QPoint(217, 15));
    QCoreApplication::processEvents();

    EXPECT_TRUE(window_.isMinimized());
}

struct DragCase {
    const char* name;
    QPoint press;  // in the window
    bool moves;
};

void PrintTo(const DragCase& dragCase, std::ostream* out) {
    *out << dragCase.name;
}

class WindowDrag : public MainWindowFixture, public testing::WithParamInterface<DragCase> {};

// After the move of (30, 20) the window has followed the mouse, so the release goes back at the
// press point in window terms. The disabled button lets the press reach the window, while the
// label (154–257 by 337–365) and the edit box (6–150 by 334–365) hold it.
TEST_P(WindowDrag, MovesOnlyFromPressesNoControlTakes) {
    const QPoint start = window_.pos();
    const QPoint press = GetParam().press;

    QTest::mousePress(handle(), Qt::LeftButton, {}, press);
    QTest::mouseMove(handle(), press + QPoint(30, 20));
    // The window has followed the mouse, so the mouse is where it was in window terms.
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, press);
    QCoreApplication::processEvents();

    EXPECT_EQ(window_.pos(), GetParam().moves ? start + QPoint(30, 20) : start);
}

INSTANTIATE_TEST_SUITE_P(Presses, WindowDrag,
                         testing::Values(DragCase{"OnTheTitleStrip", QPoint(100, 15), true},
                                         DragCase{"OnTheBackground", QPoint(130, 150), true},
                                         DragCase{"OnADisabledButton", QPoint(60, 420), true},
                                         DragCase{"OnALabel", QPoint(200, 350), false},
                                         DragCase{"OnAnEditBox", QPoint(60, 350), false}),
                         [](const testing::TestParamInfo<DragCase>& param) {
                             return std::string(param.param.name);
                         });

// One size fits the screen; the other overshoots by 1 and 3, giving differences of −1 and −3 that
// halve to 0 and −1, whatever the screen.
TEST(WindowPlacement, CentresWithIntegerDivision) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const struct { QSize size; } cases[] = {{QSize(265, 496)}, {screen.size() + QSize(1, 3)}};
    for (const auto& c : cases) {
        SkinnedWindow window;
        window.setFixedSize(c.size);
        window.centreOnScreen();
        // Halves of negative odd numbers go toward zero, as C division does.
        const QPoint expected(screen.x() + (screen.width() - c.size.width()) / 2,
                              screen.y() + (screen.height() - c.size.height()) / 2);
        EXPECT_EQ(window.pos(), expected) << c.size.width() << "x" << c.size.height();
    }
}

// Checked without showing: the flag and top-level status are set when the window is made.
TEST(WindowPlacement, IsFrameless) {
    const SkinnedWindow window;
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.isWindow());
}

}  // namespace
