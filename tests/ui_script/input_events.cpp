/*
 * Turns script actions into Qt test events as a user would cause them. Mouse actions go to the
 * target's top-level QWindow at the target's centre. Key clicks and input-method commits go to the
 * window's focused widget, or to the window itself when nothing has focus. keyTarget holds that
 * shared rule, and pressKey maps a fixed table of names to key and modifier pairs.
 */
#include "input_events.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace ui_script {
namespace {

// With no focused child the window itself gets the key, so the event is not lost.
QWidget* keyTarget(QWidget* window) {
    QWidget* focused = window->focusWidget();
    return focused != nullptr ? focused : window;
}

}  // namespace

void mouse(QWidget* target, MouseAction action) {
    QWidget* const window = target->window();
    QWindow* const handle = window->windowHandle();
    // The centre is mapped into window coordinates because QTest sends the event to the QWindow,
    // not the widget: a 100 by 20 button at (10,40) has rect centre (49,9), giving (59,49).
    const QPoint centre = target->mapTo(window, target->rect().center());
    switch (action) {
        case MouseAction::Press:
            QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, centre);
            break;
        case MouseAction::Release:
            QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, centre);
            break;
        case MouseAction::Click:
            QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, centre);
            break;
        case MouseAction::DoubleClick:
            QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, centre);
            break;
    }
}

void typeCharacter(QWidget* window, QChar character) {
    // The character goes through toLatin1, which suits the ASCII characters the runner sends here;
    // wider characters go through commitText instead.
    QTest::keyClick(keyTarget(window), character.toLatin1());
}

void commitText(QWidget* window, const QString& text) {
    // A commit-only input-method event inserts the text without any key events, as an input method
    // would.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(keyTarget(window), &event);
}

bool pressKey(QWidget* window, const QString& name) {
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    static const Key kKeys[] = {
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"Delete", Qt::Key_Delete, Qt::NoModifier},
        {"Escape", Qt::Key_Escape, Qt::NoModifier},
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"Left", Qt::Key_Left, Qt::NoModifier},
        {"Right", Qt::Key_Right, Qt::NoModifier},
        {"Home", Qt::Key_Home, Qt::NoModifier},
        {"End", Qt::Key_End, Qt::NoModifier},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
    };
    // The name must match a table entry exactly, case included, so "ctrl+v" gives false.
    for (const Key& key : kKeys) {
        if (name == QLatin1String(key.name)) {
            QTest::keyClick(keyTarget(window), key.key, key.modifiers);
            return true;
        }
    }
    return false;
}

}  // namespace ui_script
