#include "controls/title_button.h"

#include <QPainter>

namespace controls {
namespace {

constexpr std::size_t kNormal = 0;
constexpr std::size_t kHover = 1;
constexpr std::size_t kPressed = 2;

}  // namespace

TitleButton::TitleButton(Symbol symbol, std::array<QImage, 3> looks, QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol), looks_(std::move(looks)) {
    setFixedSize(kSize);
    setFocusPolicy(Qt::NoFocus);
}

void TitleButton::enterEvent(QEnterEvent* event) {
    update();
    QAbstractButton::enterEvent(event);
}

void TitleButton::leaveEvent(QEvent* event) {
    update();
    QAbstractButton::leaveEvent(event);
}

void TitleButton::paintEvent(QPaintEvent* /*event*/) {
    const std::size_t look = isDown() ? kPressed : underMouse() ? kHover : kNormal;
    QPainter painter(this);
    if (looks_[look].isNull()) {
        paintFallback(painter, look);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), looks_[look]);
}

void TitleButton::paintFallback(QPainter& painter, std::size_t look) const {
    painter.setRenderHint(QPainter::Antialiasing);
    if (look != kNormal) {
        const QColor hot = symbol_ == Symbol::Close ? QColor(0xE8, 0x11, 0x23) : QColor(0, 0, 0);
        painter.fillRect(
            rect(), QColor(hot.red(), hot.green(), hot.blue(), look == kPressed ? 0xB0 : 0x70));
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
