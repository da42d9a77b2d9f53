// leftPressed() and leftReleased(), driven through the window as the system delivers clicks.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <vector>

#include "controls/edit_box.h"

namespace {

using controls::EditBox;

// Records the mouse events that reach the box, to tell what Qt made of a double-click.
class MouseEventLog : public QObject {
  public:
    // Recorded in arrival order, so the test can check the exact sequence Qt delivers.
    std::vector<QEvent::Type> types;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                types.push_back(event->type());
                break;
            default:
                break;
        }
        // Returning false lets every event go on to the box. The log only watches.
        return false;
    }
};

class EditBoxMouse : public testing::Test {
  protected:
    void SetUp() override {
        // A shown host window is needed because the clicks go to its QWindow and are routed to the
        // child box as system input would be.
        host_.resize(200, 80);
        box_ = new EditBox(&host_);
        box_->setGeometry(20, 20, 145, 32);
        // Plain ASCII, whose GBK bytes are the same as its text.
        box_->setContentGbk("12");
        box_->installEventFilter(&log_);
        host_.show();
        QCoreApplication::processEvents();
        // Mouse events sent to a window that is not exposed may not be delivered. A failed ASSERT
        // here stops the test before it runs.
        ASSERT_TRUE(host_.windowHandle()->isExposed());
    }

    QWindow* window() { return host_.windowHandle(); }
    // The centre is in host coordinates, since geometry() is relative to the parent, and that
    // matches what the window-level clicks take.
    QPoint insideBox() const { return box_->geometry().center(); }

    QWidget host_;
    EditBox* box_ = nullptr;
    MouseEventLog log_;
};

TEST_F(EditBoxMouse, ClickGivesOnePressAndOneRelease) {
    const QSignalSpy presses(box_, &EditBox::leftPressed);
    const QSignalSpy releases(box_, &EditBox::leftReleased);

    QTest::mouseClick(window(), Qt::LeftButton, {}, insideBox());

    ASSERT_EQ(presses.count(), 1);
    EXPECT_EQ(releases.count(), 1);
    // Box coordinates, not the window's.
    const QPoint inBox = box_->mapFrom(&host_, insideBox());
    EXPECT_EQ(presses.at(0).at(0).toInt(), inBox.x());
    EXPECT_EQ(presses.at(0).at(1).toInt(), inBox.y());
}

TEST_F(EditBoxMouse, DoubleClickGivesOnePressAndTwoReleases) {
    const QSignalSpy presses(box_, &EditBox::leftPressed);
    const QSignalSpy releases(box_, &EditBox::leftReleased);

    // Qt turns the second press into a double-click event. The test expects leftPressed once and
    // leftReleased for both releases.
    QTest::mouseDClick(window(), Qt::LeftButton, {}, insideBox());

    EXPECT_EQ(presses.count(), 1);
    EXPECT_EQ(releases.count(), 2);
    // The second press reaches the box as a double-click event only.
    EXPECT_EQ(log_.types,
              (std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                         QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}));
}

TEST_F(EditBoxMouse, OtherButtonsRaiseNothing) {
    const QSignalSpy presses(box_, &EditBox::leftPressed);
    const QSignalSpy releases(box_, &EditBox::leftReleased);

    QTest::mouseClick(window(), Qt::RightButton, {}, insideBox());
    QTest::mouseClick(window(), Qt::MiddleButton, {}, insideBox());

    EXPECT_EQ(presses.count(), 0);
    EXPECT_EQ(releases.count(), 0);
}

TEST_F(EditBoxMouse, DisabledBoxRaisesNothingAndKeepsItsText) {
    box_->setEnabled(false);
    const QSignalSpy presses(box_, &EditBox::leftPressed);
    const QSignalSpy releases(box_, &EditBox::leftReleased);
    const QSignalSpy edits(box_, &EditBox::userEdited);

    QTest::mouseClick(window(), Qt::LeftButton, {}, insideBox());
    QTest::mouseDClick(window(), Qt::LeftButton, {}, insideBox());
    // The key goes straight to the disabled box. Neither the text nor userEdited may change.
    QTest::keyClick(box_, Qt::Key_Backspace);

    EXPECT_EQ(presses.count(), 0);
    EXPECT_EQ(releases.count(), 0);
    EXPECT_EQ(edits.count(), 0);
    EXPECT_EQ(box_->text(), QStringLiteral("12"));
}

TEST_F(EditBoxMouse, WriteFromThePressHandlerStands) {
    // The hour box's press handler empties it; QLineEdit's own press handling must not undo
    // that or leave a selection behind.
    QObject::connect(box_, &EditBox::leftPressed, box_, [this] { box_->setContentGbk(""); });

    // A double-click makes QLineEdit handle a second press as well. After it, the emptied text
    // must stay empty with no selection, and the box must keep focus.
    QTest::mouseDClick(window(), Qt::LeftButton, {}, insideBox());

    EXPECT_EQ(box_->text(), QString());
    EXPECT_FALSE(box_->hasSelectedText());
    EXPECT_TRUE(box_->hasFocus());
}

}  // namespace
