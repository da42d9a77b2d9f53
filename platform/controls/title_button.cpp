/*
 * Fixes the button at kSize and paints the picture matching pointerLook(), stretched over the
 * whole button.
 */
#include "controls/title_button.h"

#include <QPainter>

namespace controls {

TitleButton::TitleButton(std::array<QImage, 3> looks, QWidget* parent)
    : SkinButton(parent), looks_(std::move(looks)) {
    setFixedSize(kSize);
}

void TitleButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), looks_[static_cast<std::size_t>(pointerLook())]);
}

}  // namespace controls
