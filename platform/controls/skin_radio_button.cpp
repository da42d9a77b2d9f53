#include "controls/skin_radio_button.h"

#include <QPainter>

#include "controls/fonts.h"
#include "controls/glow_text.h"
#include "controls/mouse_input.h"

namespace controls {
namespace {

constexpr int kBoxSize = 15;
constexpr int kBoxCaptionGap = 3;
constexpr double kDisabledOpacity = 0.45;

}  // namespace

SkinRadioButton::SkinRadioButton(QWidget* parent) : QAbstractButton(parent) {
    // Not checkable in QAbstractButton's sense: its exclusive groups refuse a click on the
    // checked box and count siblings differently; this box keeps its own state.
    setFocusPolicy(Qt::NoFocus);
    setFont(kitFont());
}

void SkinRadioButton::setCaption(const QString& caption) {
    setText(caption);
}

QString SkinRadioButton::caption() const {
    return text();
}

void SkinRadioButton::setCaptionColor(const QColor& colour) {
    captionColour_ = colour;
    update();
}

QColor SkinRadioButton::captionColor() const {
    return captionColour_;
}

void SkinRadioButton::setSkin(std::array<QImage, 6> looks) {
    looks_ = std::move(looks);
    update();
}

bool SkinRadioButton::isCheckedState() const {
    return checked_;
}

void SkinRadioButton::setCheckedByProgram(bool checked) {
    if (checked_ != checked) {
        checked_ = checked;
        update();
    }
}

void SkinRadioButton::nextCheckState() {
    if (QWidget* group = parentWidget()) {
        const auto siblings = group->findChildren<SkinRadioButton*>(Qt::FindDirectChildrenOnly);
        for (SkinRadioButton* sibling : siblings) {
            if (sibling != this) {
                sibling->setCheckedByProgram(false);
            }
        }
    }
    setCheckedByProgram(true);
}

bool SkinRadioButton::event(QEvent* event) {
    if (!isEnabled() && isMouseInput(event)) {
        event->ignore();
        return false;  // on to the window
    }
    return QAbstractButton::event(event);
}

void SkinRadioButton::enterEvent(QEnterEvent* event) {
    update();
    QAbstractButton::enterEvent(event);
}

void SkinRadioButton::leaveEvent(QEvent* event) {
    update();
    QAbstractButton::leaveEvent(event);
}

void SkinRadioButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (!isEnabled()) {
        painter.setOpacity(kDisabledOpacity);
    }

    const QRect box(0, (height() - kBoxSize) / 2, kBoxSize, kBoxSize);
    const std::size_t state = isDown() ? 2 : underMouse() ? 1 : 0;
    const QImage& look = looks_[(checked_ ? 3 : 0) + state];
    if (look.isNull()) {
        paintFallbackBox(painter, box);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(box, look);
    }

    const QRect captionBox(box.right() + 1 + kBoxCaptionGap, 0, width() - kBoxSize - kBoxCaptionGap,
                           height());
    drawGlowingText(painter, captionBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    text(), captionColour_);
}

void SkinRadioButton::paintFallbackBox(QPainter& painter, const QRect& box) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(isDown() || underMouse() ? QColor(0x3A, 0x78, 0xC8) : QColor(0x7A, 0x86, 0x99));
    painter.setBrush(isDown() ? QColor(0xD8, 0xE6, 0xF7) : QColor(Qt::white));
    painter.drawEllipse(ring);
    if (checked_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x1E, 0x5F, 0xB4));
        painter.drawEllipse(ring.center(), 3.5, 3.5);
    }
    painter.restore();
}

}  // namespace controls
