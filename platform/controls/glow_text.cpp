#include "controls/glow_text.h"

#include <QImage>

#include <algorithm>
#include <vector>

namespace controls {
namespace {

constexpr int kGlowRadius = 2;

QRgb& pixelAt(QImage& layer, int x, int y) {
    return reinterpret_cast<QRgb*>(layer.scanLine(y))[x];
}

// One pass of a box blur over every channel of a premultiplied picture, along rows or columns.
// Premultiplied values blur correctly channel by channel.
void boxBlur(QImage& layer, bool alongRows) {
    const int length = alongRows ? layer.width() : layer.height();
    const int lines = alongRows ? layer.height() : layer.width();
    const int window = 2 * kGlowRadius + 1;
    std::vector<QRgb> line(static_cast<std::size_t>(length));
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> QRgb& {
            return alongRows ? pixelAt(layer, i, l) : pixelAt(layer, l, i);
        };
        for (int i = 0; i < length; ++i) {
            line[static_cast<std::size_t>(i)] = at(i);
        }
        for (int i = 0; i < length; ++i) {
            int sum[4] = {0, 0, 0, 0};
            for (int k = std::max(0, i - kGlowRadius); k <= std::min(length - 1, i + kGlowRadius);
                 ++k) {
                const QRgb pixel = line[static_cast<std::size_t>(k)];
                sum[0] += qRed(pixel);
                sum[1] += qGreen(pixel);
                sum[2] += qBlue(pixel);
                sum[3] += qAlpha(pixel);
            }
            at(i) = qRgba(sum[0] / window, sum[1] / window, sum[2] / window, sum[3] / window);
        }
    }
}

}  // namespace

void drawGlowingText(QPainter& painter, const QRect& box, int flags, const QString& text,
                     const QColor& colour) {
    if (text.isEmpty() || box.isEmpty()) {
        return;
    }
    const int pad = 2 * kGlowRadius;
    QImage halo(box.size() + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32_Premultiplied);
    halo.fill(Qt::transparent);
    {
        QPainter haloPainter(&halo);
        haloPainter.setFont(painter.font());
        haloPainter.setPen(Qt::white);
        haloPainter.drawText(QRect(QPoint(pad, pad), box.size()), flags, text);
    }
    boxBlur(halo, true);
    boxBlur(halo, false);

    // Twice over, so the halo is dense next to the strokes and fades out beyond them.
    const QPoint haloOrigin = box.topLeft() - QPoint(pad, pad);
    painter.drawImage(haloOrigin, halo);
    painter.drawImage(haloOrigin, halo);

    painter.save();
    painter.setPen(colour);
    painter.drawText(box, flags, text);
    painter.restore();
}

}  // namespace controls
