#include "controls/super_button.h"

#include <QPainter>

#include "controls/button_skin.h"
#include "controls/fonts.h"
#include "controls/glow_text.h"
#include "controls/mouse_input.h"

namespace controls {
namespace {

constexpr int kIconCaptionGap = 4;
constexpr double kDisabledOpacity = 0.45;

}  // namespace

SuperButton::SuperButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setFont(kitFont());
}

void SuperButton::setCaption(const QString& caption) {
    setText(caption);
}

QString SuperButton::caption() const {
    return text();
}

void SuperButton::setCaptionColor(const QColor& colour) {
    captionColour_ = colour;
    update();
}

QColor SuperButton::captionColor() const {
    return captionColour_;
}

void SuperButton::setIconPicture(const QImage& picture, const QSize& drawSize) {
    icon_ = picture.isNull() || drawSize.isEmpty()
                ? QImage()
                : picture.scaled(drawSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    update();
}

bool SuperButton::event(QEvent* event) {
    if (!isEnabled() && isMouseInput(event)) {
        event->ignore();
        return false;  // on to the window
    }
    return QAbstractButton::event(event);
}

void SuperButton::enterEvent(QEnterEvent* event) {
    update();
    QAbstractButton::enterEvent(event);
}

void SuperButton::leaveEvent(QEvent* event) {
    update();
    QAbstractButton::leaveEvent(event);
}

void SuperButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);

    ButtonSkin::Look look = ButtonSkin::Look::Normal;
    if (!isEnabled()) {
        look = ButtonSkin::Look::Disabled;
    } else if (isDown()) {
        look = ButtonSkin::Look::Pressed;
    } else if (underMouse()) {
        look = ButtonSkin::Look::Hover;
    }
    ButtonSkin::paint(painter, rect(), look, skinCache_);

    // Icon and caption form one row, centred as a whole; a pressed button nudges it down.
    const QFontMetrics metrics(font());
    const int captionWidth = text().isEmpty() ? 0 : metrics.horizontalAdvance(text());
    const int iconWidth = icon_.isNull() ? 0 : icon_.width();
    const int gap = iconWidth > 0 && captionWidth > 0 ? kIconCaptionGap : 0;
    const int rowWidth = iconWidth + gap + captionWidth;
    const int shift = look == ButtonSkin::Look::Pressed ? 1 : 0;
    int left = (width() - rowWidth) / 2 + shift;

    if (!isEnabled()) {
        painter.setOpacity(kDisabledOpacity);
    }
    if (!icon_.isNull()) {
        painter.drawImage(QPoint(left, (height() - icon_.height()) / 2 + shift), icon_);
        left += iconWidth + gap;
    }
    if (captionWidth > 0) {
        const QRect captionBox(left, shift, captionWidth + 1, height());
        drawGlowingText(painter, captionBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                        text(), captionColour_);
    }
}

}  // namespace controls
