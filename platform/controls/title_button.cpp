#include "controls/title_button.h"

#include <QPainter>

namespace controls {

TitleButton::TitleButton(Symbol symbol, std::array<QImage, 3> looks, QWidget* parent)
    : SkinButton(parent), symbol_(symbol), looks_(std::move(looks)) {
    setFixedSize(kSize);
}

void TitleButton::paintEvent(QPaintEvent* /*event*/) {
    const PointerLook look = pointerLook();
    const QImage& picture = looks_[static_cast<std::size_t>(look)];
    QPainter painter(this);
    if (picture.isNull()) {
        paintFallback(painter, look);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture);
}

void TitleButton::paintFallback(QPainter& painter, PointerLook look) const {
    painter.setRenderHint(QPainter::Antialiasing);
    if (look != PointerLook::Normal) {
        const QColor hot = symbol_ == Symbol::Close ? QColor(0xE8, 0x11, 0x23) : QColor(0, 0, 0);
        painter.fillRect(rect(), QColor(hot.red(), hot.green(), hot.blue(),
                                        look == PointerLook::Pressed ? 0xB0 : 0x70));
    }
    painter.setPen(QPen(Qt::white, 1.5));
    const QPointF centre = QRectF(rect()).center();
    if (symbol_ == Symbol::Close) {
        painter.drawLine(centre + QPointF(-4.5, -4.5), centre + QPointF(4.5, 4.5));
        painter.drawLine(centre + QPointF(-4.5, 4.5), centre + QPointF(4.5, -4.5));
    } else {
        painter.drawLine(centre + QPointF(-5, 3), centre + QPointF(5, 3));
    }
}

}  // namespace controls
