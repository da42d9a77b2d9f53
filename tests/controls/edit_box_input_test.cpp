// What the user can put into an edit box: the GBK byte limit and characters GBK cannot hold.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>

#include "controls/edit_box.h"
#include "text/gbk.h"

namespace {

using controls::EditBox;

// Keystrokes carrying text, one event per string (a string may be a surrogate pair).
void type(EditBox& box, const QStringList& keys) {
    for (const QString& key : keys) {
        // A single ASCII character is sent with its upper-case code, which for letters and digits
        // equals Qt's key value. For example "1" is 0x31, Qt::Key_1. Any other text, a surrogate
        // pair included, goes as Key_unknown carrying the text.
        const int code = key.size() == 1 && key.front().unicode() < 0x80
                             ? key.front().toUpper().unicode()
                             : static_cast<int>(Qt::Key_unknown);
        QTest::sendKeyEvent(QTest::Click, &box, static_cast<Qt::Key>(code), key, Qt::NoModifier);
    }
}

void commitFromInputMethod(EditBox& box, const QString& text) {
    // The first event opens a composition with preedit text and the second commits the result, in
    // the two steps an input method uses.
    QInputMethodEvent composing(QStringLiteral("zh"), {});
    QApplication::sendEvent(&box, &composing);
    QInputMethodEvent committing;
    committing.setCommitString(text);
    QApplication::sendEvent(&box, &committing);
}

void pasteWithCtrlV(EditBox& box, const QString& text) {
    // Each paste helper fills the clipboard first and then takes a different route in, so every
    // route meets the same limit.
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
}

void pasteWithShiftInsert(EditBox& box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
}

void pasteFromMenu(EditBox& box, const QString& text) {
    QApplication::clipboard()->setText(text);
    // The menu is deleted when the function returns. Any ASSERT failing in this void helper
    // returns early without triggering.
    const std::unique_ptr<QMenu> menu(box.createEditMenu());
    auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    ASSERT_NE(paste, nullptr);
    ASSERT_TRUE(paste->isEnabled());
    paste->trigger();
}

struct InputCase {
    const char* name;
    QString initial;
    bool selectAll;
    // A value of 0 means no byte limit. expectedEdits is the number of userEdited signals the
    // entry should raise.
    int limitBytes;
    std::function<void(EditBox&)> enter;
    QString expected;
    int expectedEdits;
};

void PrintTo(const InputCase& inputCase, std::ostream* out) {
    *out << inputCase.name;
}

class EditBoxInput : public testing::TestWithParam<InputCase> {};

TEST_P(EditBoxInput, KeepsToTheLimitAndToGbk) {
    const InputCase& input = GetParam();
    EditBox box;
    // The initial text is set from UTF-8 converted to GBK, before the limit and the spy, so it is
    // neither cut nor counted.
    box.setContentGbk(gbk::fromUtf8(input.initial.toStdString()));
    box.setMaxLengthBytes(input.limitBytes);
    if (input.selectAll) {
        box.selectAll();
    }
    // The spy starts after setup, so only the changes made by enter are counted.
    const QSignalSpy edits(&box, &EditBox::userEdited);

    input.enter(box);

    EXPECT_EQ(box.text(), input.expected);
    EXPECT_EQ(edits.count(), input.expectedEdits);
    // With no limit there is no bound to check, so the size check is skipped.
    if (input.limitBytes > 0) {
        EXPECT_LE(box.contentGbk().size(), static_cast<std::size_t>(input.limitBytes));
    }
}

// One character outside GBK's range. A QString holds it as a surrogate pair of two UTF-16 units,
// which is why type() sends it as one key event.
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");

INSTANTIATE_TEST_SUITE_P(
    Cases, EditBoxInput,
    testing::Values(
        // A full box takes no typing at all.
        InputCase{"TypingIntoFullBoxIsRefused", "00", false, 2, [](EditBox& b) { type(b, {"1"}); },
                  "00", 0},
        InputCase{"SelectionDoesNotFreeSpaceForTyping", "00", true, 2,
                  [](EditBox& b) { type(b, {"1"}); }, "00", 0},
        InputCase{"SelectionDoesNotFreeSpaceForPaste", "00", true, 2,
                  [](EditBox& b) { pasteWithCtrlV(b, "1"); }, "00", 0},
        InputCase{"CompositionOverSelectionInFullBoxChangesNothing", "00", true, 2,
                  [](EditBox& b) { commitFromInputMethod(b, "中"); }, "00", 0},
        InputCase{"TypingStopsAtTwoBytes", "", false, 2,
                  [](EditBox& b) {
                      // The third keystroke meets a full two-byte box and is refused. The expected
                      // count of 2 is one edit per accepted keystroke.
                      type(b, {"1", "2", "3"});
                  },
                  "12", 2},
        InputCase{"TypedDoubleByteCharacterIntoOneFreeByteIsRefused", "1", false, 2,
                  [](EditBox& b) { type(b, {"中"}); }, "1", 0},
        // An input method's result is cut, never in the middle of a character.
        InputCase{"CommittedDoubleByteCharacterFitsEmptyBox", "", false, 2,
                  [](EditBox& b) { commitFromInputMethod(b, "中"); }, "中", 1},
        InputCase{"CommittedDoubleByteCharacterIntoOneFreeByteIsDropped", "1", false, 2,
                  [](EditBox& b) { commitFromInputMethod(b, "中"); }, "1", 0},
        InputCase{"CommittedTextIsCutToFit", "", false, 3,
                  [](EditBox& b) { commitFromInputMethod(b, "中文"); }, "中", 1},
        // A paste is cut to what fits.
        InputCase{"PasteIsCutToTheLimit", "", false, 2,
                  [](EditBox& b) { pasteWithCtrlV(b, "12345"); }, "12", 1},
        InputCase{"PasteNeverTakesHalfACharacter", "1", false, 2,
                  [](EditBox& b) { pasteWithCtrlV(b, "中a"); }, "1", 0},
        InputCase{"ShiftInsertPasteIsCutToo", "", false, 2,
                  [](EditBox& b) { pasteWithShiftInsert(b, "12345"); }, "12", 1},
        InputCase{"MenuPasteIsCutToo", "", false, 2, [](EditBox& b) { pasteFromMenu(b, "12345"); },
                  "12", 1},
        InputCase{"PasteTakesTheFirstLineOnly", "", false, 0,
                  [](EditBox& b) { pasteWithCtrlV(b, "12\n34"); }, "12", 1},
        // Limit 0: no limit.
        InputCase{"NoLimit", "输入时间", false, 0,
                  [](EditBox& b) { pasteWithCtrlV(b, "倒计时关机!1234567890"); },
                  "输入时间倒计时关机!1234567890", 1},
        // Characters GBK cannot hold become "?", and count as the one byte they become.
        InputCase{"TypedEmojiBecomesQuestionMark", "0", false, 2,
                  [](EditBox& b) { type(b, {kEmoji}); }, "0?", 1},
        InputCase{"PastedEmojiBecomesQuestionMark", "a", false, 0,
                  [](EditBox& b) { pasteWithCtrlV(b, "x" + kEmoji + "y"); }, "ax?y", 1},
        InputCase{"CommittedEmojiBecomesQuestionMark", "", false, 0,
                  [](EditBox& b) { commitFromInputMethod(b, kEmoji); }, "?", 1}),
    [](const testing::TestParamInfo<InputCase>& param) { return std::string(param.param.name); });

TEST(EditBoxContent, ProgramWritesAreNeitherLimitedNorReported) {
    // The limit is set before the write, to show that program writes pass it untouched.
    EditBox box;
    box.setMaxLengthBytes(2);
    const QSignalSpy edits(&box, &EditBox::userEdited);

    box.setContentGbk(gbk::fromUtf8("12:34:56"));

    EXPECT_EQ(box.contentGbk(), "12:34:56");
    EXPECT_EQ(edits.count(), 0);
}

TEST(EditBoxContent, ReadsAndWritesGbk) {
    EditBox box;
    const std::string gbkText = gbk::fromUtf8("输入时间倒计时关机!");
    box.setContentGbk(gbkText);

    EXPECT_EQ(box.text(), QStringLiteral("输入时间倒计时关机!"));
    EXPECT_EQ(box.contentGbk(), gbkText);
    // Nine double-byte characters take 18 bytes, and the one-byte "!" makes 19.
    EXPECT_EQ(box.contentGbk().size(), 19u);  // nine double-byte characters and "!"
}

}  // namespace
