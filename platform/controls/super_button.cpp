/*
 * Paints in layers. skinLook maps the enabled state and pointerLook onto a ButtonSkin look, and
 * ButtonSkin::paint draws the background through skinCache_. The icon and caption are then laid
 * out as one centred row. The icon is scaled once when set, so painting only measures the caption.
 */
#include "controls/super_button.h"

#include <QPainter>

#include "controls/button_skin.h"
#include "controls/disabled_look.h"

namespace controls {
namespace {

constexpr int kIconCaptionGap = 4;

// A disabled button never shows hover or press, whatever the pointer does.
ButtonSkin::Look skinLook(bool enabled, SkinButton::PointerLook pointer) {
    if (!enabled) {
        return ButtonSkin::Look::Disabled;
    }
    switch (pointer) {
        case SkinButton::PointerLook::Pressed:
            return ButtonSkin::Look::Pressed;
        case SkinButton::PointerLook::Hover:
            return ButtonSkin::Look::Hover;
        case SkinButton::PointerLook::Normal:
            break;
    }
    return ButtonSkin::Look::Normal;
}

}  // namespace

SuperButton::SuperButton(QWidget* parent) : SkinButton(parent) {}

void SuperButton::setIconPicture(const QImage& picture, const QSize& drawSize) {
    // A null picture or an empty size clears the icon. Otherwise the icon is scaled now, ignoring
    // aspect ratio.
    icon_ = picture.isNull() || drawSize.isEmpty()
                ? QImage()
                : picture.scaled(drawSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    update();
}

void SuperButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const ButtonSkin::Look look = skinLook(isEnabled(), pointerLook());
    ButtonSkin::paint(painter, rect(), look, skinCache_);

    // Icon and caption form one row, centred as a whole; a pressed button nudges it down.
    const QFontMetrics metrics(font());
    const int captionWidth = text().isEmpty() ? 0 : metrics.horizontalAdvance(text());
    const int iconWidth = icon_.isNull() ? 0 : icon_.width();
    const int gap = iconWidth > 0 && captionWidth > 0 ? kIconCaptionGap : 0;
    // For example, a 16-pixel icon, the 4-pixel gap and a 60-pixel caption make a row 80 wide. On
    // a 100-wide button it starts at x 10, or at 11 when pressed.
    const int rowWidth = iconWidth + gap + captionWidth;
    const int shift = look == ButtonSkin::Look::Pressed ? 1 : 0;
    int left = (width() - rowWidth) / 2 + shift;

    // Set after the skin is drawn, so only the icon and caption fade; the skin has its own
    // Disabled look.
    if (!isEnabled()) {
        painter.setOpacity(kDisabledButtonOpacity);
    }
    if (!icon_.isNull()) {
        painter.drawImage(QPoint(left, (height() - icon_.height()) / 2 + shift), icon_);
        left += iconWidth + gap;
    }
    if (captionWidth > 0) {
        // The caption box starts after the icon and gap, and is moved down by the same press
        // nudge.
        drawCaption(painter, QRect(left, shift, captionWidth + 1, height()));
    }
}

}  // namespace controls
