// Real input events through the window, as a user would cause them.
#pragma once

#include <QString>

class QWidget;

namespace ui_script {

enum class MouseAction { Press, Release, Click, DoubleClick };

// The left button at the centre of `target`, delivered to its window, so that whatever lies
// there (a disabled control included) gets what a real click would give it.
void mouse(QWidget* target, MouseAction action);

// One key press and release of a printable ASCII character into the focused widget.
void typeCharacter(QWidget* window, QChar character);

// One input-method commit of `text` into the focused widget.
void commitText(QWidget* window, const QString& text);

// A named key (Backspace, Delete, Escape, Return, Left, Right, Home, End, Ctrl+A, Ctrl+X,
// Ctrl+Z, Ctrl+V); false when the name is not known.
bool pressKey(QWidget* window, const QString& name);

}  // namespace ui_script
