#include "controls/skin_radio_button.h"

#include <QPainter>

#include "controls/disabled_look.h"

namespace controls {
namespace {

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

void SkinRadioButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (!isEnabled()) {
        painter.setOpacity(kDisabledButtonOpacity);
    }

    const QRect box(0, (height() - kBoxSize) / 2, kBoxSize, kBoxSize);
    const auto state = static_cast<std::size_t>(pointerLook());  // normal, hover, pressed
    const QImage& look = looks_[(checked_ ? 3 : 0) + state];
    if (look.isNull()) {
        paintFallbackBox(painter, box);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(box, look);
    }

    const QRect captionBox(box.right() + 1 + kBoxCaptionGap, 0, width() - kBoxSize - kBoxCaptionGap,
                           height());
    drawCaption(painter, captionBox);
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
