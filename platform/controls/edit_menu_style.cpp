/*
 * A proxy style that changes only how menu items are drawn and leaves every other element to the
 * base style. A separator becomes the separator picture. An item that is both selected and enabled
 * gets the highlight picture, nine-sliced under it, and is then drawn by the base style as
 * unselected.
 */
#include "controls/edit_menu_style.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

#include "controls/nine_slice.h"

namespace controls {
namespace {

// The highlight picture's 3 px corners keep their size however wide the item is.
const QMargins kHighlightMargins(3, 3, 3, 3);

}  // namespace

EditMenuStyle::EditMenuStyle(QImage highlight, QImage separator)
    : highlight_(std::move(highlight)), separator_(std::move(separator)) {}

void EditMenuStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || item == nullptr) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        // Centred on the item and inset 2 px at each end. For an item at x 0, 100 wide with its
        // centre at y 5, and a separator 2 high, the picture goes to (2, 4), 96 by 2.
        const QRect line(item->rect.left() + 2, item->rect.center().y() - separator_.height() / 2,
                         item->rect.width() - 4, separator_.height());
        painter->drawImage(line, separator_);
        return;
    }
    // A selected but disabled item gets no picture and falls through to the base style.
    const bool highlighted = (item->state & State_Selected) && (item->state & State_Enabled);
    if (!highlighted) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The picture stands in for the style's own highlight; the item then draws as unselected,
    // keeping its ordinary text colour over the light picture.
    drawNineSlice(*painter, item->rect.adjusted(1, 0, -1, 0), highlight_, kHighlightMargins);
    QStyleOptionMenuItem plain(*item);
    plain.state &= ~State_Selected;
    QProxyStyle::drawControl(element, &plain, painter, widget);
}

}  // namespace controls
