/*
 * The checked state lives in checked_ rather than in QAbstractButton, and grouping is done by
 * hand. nextCheckState clears every direct SkinRadioButton sibling under the same parent, then
 * checks this box. paintEvent picks one of the six looks from checked_ and pointerLook(), then
 * hands the width right of the box to SkinButton's caption drawing.
 */
#include "controls/skin_radio_button.h"

#include <QPainter>

#include "controls/disabled_look.h"

namespace controls {
namespace {

// The edge of the box in pixels. Each look is scaled to it.
constexpr int kBoxSize = 15;
constexpr int kBoxCaptionGap = 3;

}  // namespace

SkinRadioButton::SkinRadioButton(QWidget* parent) : SkinButton(parent) {
    // Not checkable in QAbstractButton's sense: its exclusive groups refuse a click on the
    // checked box and count siblings differently; this box keeps its own state.
}

void SkinRadioButton::setSkin(std::array<QImage, 6> looks) {
    looks_ = std::move(looks);
    update();
}

bool SkinRadioButton::isCheckedState() const {
    return checked_;
}

void SkinRadioButton::setCheckedByProgram(bool checked) {
    // Repaints only when the state actually changes.
    if (checked_ != checked) {
        checked_ = checked;
        update();
    }
}

void SkinRadioButton::nextCheckState() {
    if (QWidget* group = parentWidget()) {
        // Only direct children are searched, so boxes inside nested widgets form their own groups.
        const auto siblings = group->findChildren<SkinRadioButton*>(Qt::FindDirectChildrenOnly);
        for (SkinRadioButton* sibling : siblings) {
            if (sibling != this) {
                // Goes through setCheckedByProgram, so the siblings repaint but raise no signal.
                sibling->setCheckedByProgram(false);
            }
        }
    }
    setCheckedByProgram(true);
}

void SkinRadioButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (!isEnabled()) {
        painter.setOpacity(kDisabledButtonOpacity);
    }

    // Centred vertically. For example, a height of 21 puts the box at y 3.
    const QRect box(0, (height() - kBoxSize) / 2, kBoxSize, kBoxSize);
    const auto state = static_cast<std::size_t>(pointerLook());  // normal, hover, pressed
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The index is 3 when checked plus the PointerLook value (0 to 2). For example, checked and
    // hovered picks looks_[4].
    painter.drawImage(box, looks_[(checked_ ? 3 : 0) + state]);

    // The caption starts at x 18: the box's right edge is 14, plus 1, plus the 3-pixel gap.
    const QRect captionBox(box.right() + 1 + kBoxCaptionGap, 0, width() - kBoxSize - kBoxCaptionGap,
                           height());
    drawCaption(painter, captionBox);
}

}  // namespace controls
