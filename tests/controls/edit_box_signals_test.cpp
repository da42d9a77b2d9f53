// userEdited(): raised once for each change the user makes, never for a write by the program.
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

void triggerMenuItem(EditBox& box, const char* name) {
    // The menu is deleted on return. An ASSERT failure returns from this helper before anything is
    // triggered.
    const std::unique_ptr<QMenu> menu(box.createEditMenu());
    auto* item = menu->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(item, nullptr) << name;
    ASSERT_TRUE(item->isEnabled()) << name;
    item->trigger();
}

struct EditCase {
    const char* name;
    // prepare runs before the spy exists, so its own edits, such as typing before an undo, do not
    // count.
    std::function<void(EditBox&)> prepare;  // not counted
    std::function<void(EditBox&)> edit;
    QString expected;
};

void PrintTo(const EditCase& editCase, std::ostream* out) {
    *out << editCase.name;
}

class UserEdits : public testing::TestWithParam<EditCase> {};

TEST_P(UserEdits, RaiseUserEditedOnce) {
    EditBox box;
    // Every case starts from "abc" with the cursor after the "c".
    box.setContentGbk("abc");
    box.setCursorPosition(3);
    GetParam().prepare(box);
    const QSignalSpy edits(&box, &EditBox::userEdited);

    GetParam().edit(box);

    EXPECT_EQ(box.text(), GetParam().expected);
    EXPECT_EQ(edits.count(), 1);
}

// Empty preparation for cases that need only the initial text.
void nothing(EditBox&) {}

INSTANTIATE_TEST_SUITE_P(
    Edits, UserEdits,
    testing::Values(
        EditCase{"Typing", nothing, [](EditBox& b) { QTest::keyClick(&b, Qt::Key_D); }, "abcd"},
        EditCase{"Backspace", nothing, [](EditBox& b) { QTest::keyClick(&b, Qt::Key_Backspace); },
                 "ab"},
        EditCase{"Delete", [](EditBox& b) { b.setCursorPosition(0); },
                 [](EditBox& b) { QTest::keyClick(&b, Qt::Key_Delete); }, "bc"},
        EditCase{"Cut", [](EditBox& b) { b.setSelection(0, 2); },
                 [](EditBox& b) { QTest::keyClick(&b, Qt::Key_X, Qt::ControlModifier); }, "c"},
        EditCase{"PasteOverSelection",
                 [](EditBox& b) {
                     // This selects the "b", so the paste replaces it: "a" + "XY" + "c".
                     b.setSelection(1, 1);
                     QApplication::clipboard()->setText("XY");
                 },
                 [](EditBox& b) { QTest::keyClick(&b, Qt::Key_V, Qt::ControlModifier); }, "aXYc"},
        EditCase{"Undo", [](EditBox& b) { QTest::keyClick(&b, Qt::Key_D); },
                 [](EditBox& b) { QTest::keyClick(&b, Qt::Key_Z, Qt::ControlModifier); }, "abc"},
        EditCase{"Redo",
                 [](EditBox& b) {
                     QTest::keyClick(&b, Qt::Key_D);
                     // Typing and then undoing leaves "abc" with a redo pending. Both steps are
                     // uncounted.
                     b.undo();
                 },
                 [](EditBox& b) { b.redo(); }, "abcd"},
        EditCase{"InputMethodCommit", nothing,
                 [](EditBox& b) {
                     // A commit with no composition before it still counts as one user edit.
                     QInputMethodEvent committing;
                     committing.setCommitString(QStringLiteral("中"));
                     QApplication::sendEvent(&b, &committing);
                 },
                 "abc中"},
        EditCase{"MenuCut", [](EditBox& b) { b.setSelection(0, 1); },
                 [](EditBox& b) { triggerMenuItem(b, "edit-cut"); }, "bc"},
        EditCase{"MenuDelete", [](EditBox& b) { b.setSelection(2, 1); },
                 [](EditBox& b) { triggerMenuItem(b, "edit-delete"); }, "ab"},
        EditCase{"MenuUndo", [](EditBox& b) { QTest::keyClick(&b, Qt::Key_D); },
                 [](EditBox& b) { triggerMenuItem(b, "edit-undo"); }, "abc"}),
    [](const testing::TestParamInfo<EditCase>& param) { return std::string(param.param.name); });

TEST(UserEditsNot, ProgramWritesMovesAndCompositionRaiseNothing) {
    EditBox box;
    const QSignalSpy edits(&box, &EditBox::userEdited);

    box.setContentGbk("12");
    box.setContentGbk("");
    box.setContentGbk(gbk::fromUtf8("输入时间倒计时关机!"));
    QTest::keyClick(&box, Qt::Key_Home);
    // Shift+End only selects and End only moves the cursor. Neither changes the text.
    QTest::keyClick(&box, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(&box, Qt::Key_End);
    QInputMethodEvent composing(QStringLiteral("shu"), {});
    QApplication::sendEvent(&box, &composing);

    EXPECT_EQ(edits.count(), 0);
}

}  // namespace
