/*
 * Builds the right-click menu for a box, owned by the box. Each item gets its skin glyph as icon,
 * an object name, an enabled state and a triggered connection to the box. The enabled states are
 * worked out once from the box and clipboard as they are now, so the menu shows the box at the
 * moment it was built. The paste item runs the caller's function in place of the box's own paste.
 * An EditMenuStyle made from the skin's highlight and separator then draws the menu.
 */
#include "controls/edit_menu.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>

#include "controls/edit_menu_style.h"
#include "controls/edit_skin.h"

namespace controls {
namespace {

// The "controls::EditBox" context means translations are looked up under the edit box's context,
// not this file's.
QString label(const char* text) {
    return QCoreApplication::translate("controls::EditBox", text);
}

}  // namespace

QMenu* createEditMenu(QLineEdit& box, const EditSkin& skin, std::function<void()> paste) {
    auto* menu = new QMenu(&box);
    // The connection's context is the box, so it ends if the box goes; the actions capture the box
    // by reference, and the menu, as the box's child, does not outlive it.
    auto addItem = [&](const QString& text, const char* name, const QImage& glyph, bool enabled,
                       auto&& action) {
        QAction* item = menu->addAction(QIcon(QPixmap::fromImage(glyph)), text);
        item->setObjectName(QString::fromLatin1(name));
        item->setEnabled(enabled);
        QObject::connect(item, &QAction::triggered, &box, action);
    };
    const EditMenuGlyphs& glyphs = skin.menuGlyphs;
    const bool editable = !box.isReadOnly();
    const bool selected = box.hasSelectedText();
    addItem(label("撤销(&U)"), "edit-undo", glyphs.undo, editable && box.isUndoAvailable(),
            [&box] { box.undo(); });
    menu->addSeparator();
    addItem(label("剪切(&T)"), "edit-cut", glyphs.cut, editable && selected, [&box] { box.cut(); });
    addItem(label("复制(&C)"), "edit-copy", glyphs.copy, selected, [&box] { box.copy(); });
    // Paste is enabled only when the clipboard holds text now, not when the item is chosen later.
    addItem(label("粘贴(&P)"), "edit-paste", glyphs.paste,
            editable && !QGuiApplication::clipboard()->text().isEmpty(), std::move(paste));
    addItem(label("删除(&D)"), "edit-delete", glyphs.erase, editable && selected,
            [&box] { box.del(); });
    menu->addSeparator();
    // Disabled on empty text or when all of it is already selected: for text "ab" with "ab"
    // selected, the item is greyed.
    addItem(label("全选(&A)"), "select-all", glyphs.selectAll,
            !box.text().isEmpty() && box.selectedText() != box.text(), [&box] { box.selectAll(); });

    // A widget does not own a style set on it, so the menu is made its parent and deletes it.
    auto* style = new EditMenuStyle(skin.menuHighlight, skin.menuSeparator);
    style->setParent(menu);
    menu->setStyle(style);
    return menu;
}

}  // namespace controls
