// The edit boxes' right-click menu: undo, cut, copy, paste, delete and select all, with the
// skin's glyphs, separator and highlight.
#pragma once

#include <functional>

class QLineEdit;
class QMenu;

namespace controls {

struct EditSkin;

// A menu for `box`, owned by it. `paste` stands in for QLineEdit's own paste, which knows
// nothing of the box's byte limit.
QMenu* createEditMenu(QLineEdit& box, const EditSkin& skin, std::function<void()> paste);

}  // namespace controls
