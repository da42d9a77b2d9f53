/*
 * Checks how SkinRadioButton groups its boxes. Four boxes share one parent window and a fifth sits
 * under another parent. A click checks only the clicked box among its siblings, and a program
 * write changes only the box it is made on. The clicked signal comes after the new state is set,
 * and a disabled box does nothing. The fifth box stays checked throughout, which shows that a
 * click's effect stops at the parent.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <array>
#include <memory>

#include "controls/skin_radio_button.h"

namespace {

using controls::SkinRadioButton;

// The four action boxes under one window, and one box under another parent.
class RadioGroup : public testing::Test {
  protected:
    // Box i sits at x = 8 + 64·i, so at 8, 72, 136 and 200; with width 48 no two overlap, and each
    // click lands on one box. Box 0 starts checked so a test can see a click clear it. The
    // outsider starts checked so that it staying checked shows a click did not reach it.
    void SetUp() override {
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            boxes_[i] = new SkinRadioButton(&window_);
            boxes_[i]->setGeometry(8 + 64 * static_cast<int>(i), 196, 48, 24);
        }
        boxes_[0]->setCheckedByProgram(true);
        outsider_ = new SkinRadioButton(&otherParent_);
        outsider_->resize(48, 24);
        outsider_->setCheckedByProgram(true);
    }

    // The four states in box order, compared with array literals; the extra parentheses in the
    // tests keep the literal's commas out of the macro's arguments.
    std::array<bool, 4> states() const {
        return {boxes_[0]->isCheckedState(), boxes_[1]->isCheckedState(),
                boxes_[2]->isCheckedState(), boxes_[3]->isCheckedState()};
    }

    // The two parents are members and own their boxes as Qt children, so the boxes go with the
    // fixture.
    QWidget window_;
    QWidget otherParent_;
    std::array<SkinRadioButton*, 4> boxes_{};
    SkinRadioButton* outsider_ = nullptr;
};

TEST_F(RadioGroup, ClickChecksThatBoxAlone) {
    const QSignalSpy clicks(boxes_[2], &SkinRadioButton::clicked);

    QTest::mouseClick(boxes_[2], Qt::LeftButton);

    EXPECT_EQ(states(), (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(outsider_->isCheckedState());  // another parent is another group
}

// A second click on the already checked box does not uncheck it, yet each click still raises
// clicked, giving two.
TEST_F(RadioGroup, ClickOnTheCheckedBoxKeepsItCheckedAndStillClicks) {
    const QSignalSpy clicks(boxes_[0], &SkinRadioButton::clicked);

    QTest::mouseClick(boxes_[0], Qt::LeftButton);
    QTest::mouseClick(boxes_[0], Qt::LeftButton);

    EXPECT_EQ(states(), (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(clicks.count(), 2);
}

// The handler reads the state during clicked itself; sender and context share a thread, so the
// connection runs directly.
TEST_F(RadioGroup, StateIsSetBeforeClickedIsRaised) {
    bool checkedWhenClicked = false;
    QObject::connect(boxes_[3], &SkinRadioButton::clicked, boxes_[3],
                     [&] { checkedWhenClicked = boxes_[3]->isCheckedState(); });

    QTest::mouseClick(boxes_[3], Qt::LeftButton);

    EXPECT_TRUE(checkedWhenClicked);
}

// Unlike a click, a program write leaves the siblings alone: two boxes can be checked at once, and
// then none of the first.
TEST_F(RadioGroup, ProgramWriteChangesOneBoxAlone) {
    boxes_[1]->setCheckedByProgram(true);
    EXPECT_EQ(states(), (std::array<bool, 4>{true, true, false, false}));

    boxes_[0]->setCheckedByProgram(false);
    EXPECT_EQ(states(), (std::array<bool, 4>{false, true, false, false}));
}

// The box is disabled before the spy is made, so any clicked it raised would be counted.
TEST_F(RadioGroup, DisabledBoxIgnoresClicks) {
    boxes_[1]->setEnabled(false);
    const QSignalSpy clicks(boxes_[1], &SkinRadioButton::clicked);

    QTest::mouseClick(boxes_[1], Qt::LeftButton);

    EXPECT_EQ(states(), (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(clicks.count(), 0);
}

}  // namespace
