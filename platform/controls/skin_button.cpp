/*
 * The caption is stored as QAbstractButton's text. pointerLook() checks the press before the
 * hover. event() passes mouse input on a disabled button up to the parent instead of consuming it.
 */
#include "controls/skin_button.h"

#include <QPainter>

#include "controls/fonts.h"
#include "controls/glow_text.h"
#include "controls/mouse_input.h"

namespace controls {

// No focus policy, so keyboard focus never lands on a button. The kit font is set once here, so
// subclasses that measure or draw with font() get it.
SkinButton::SkinButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setFont(kitFont());
}

void SkinButton::setCaption(const QString& caption) {
    setText(caption);
}

QString SkinButton::caption() const {
    return text();
}

void SkinButton::setCaptionColor(const QColor& colour) {
    captionColour_ = colour;
    update();
}

QColor SkinButton::captionColor() const {
    return captionColour_;
}

SkinButton::PointerLook SkinButton::pointerLook() const {
    // Checked first, so a pressed button under the pointer reports Pressed, not Hover.
    if (isDown()) {
        return PointerLook::Pressed;
    }
    return underMouse() ? PointerLook::Hover : PointerLook::Normal;
}

void SkinButton::drawCaption(QPainter& painter, const QRect& box) const {
    drawGlowingText(painter, box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text(),
                    captionColour_);
}

bool SkinButton::event(QEvent* event) {
    // With the event ignored and false returned, Qt propagates the mouse event to the parent
    // widgets, up to the window's drag handling. Enabled buttons go through QAbstractButton as
    // usual.
    if (!isEnabled() && isMouseInput(event)) {
        event->ignore();
        return false;  // on to the window
    }
    return QAbstractButton::event(event);
}

void SkinButton::enterEvent(QEnterEvent* event) {
    // Repaints so that the Hover look appears or goes away.
    update();
    QAbstractButton::enterEvent(event);
}

void SkinButton::leaveEvent(QEvent* event) {
    update();
    QAbstractButton::leaveEvent(event);
}

}  // namespace controls
