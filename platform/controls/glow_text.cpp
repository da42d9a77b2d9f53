#include "controls/glow_text.h"

#include <QImage>

#include "controls/box_blur.h"

namespace controls {
namespace {

constexpr int kGlowRadius = 2;

}  // namespace

void drawGlowingText(QPainter& painter, const QRect& box, int flags, const QString& text,
                     const QColor& colour) {
    if (text.isEmpty() || box.isEmpty()) {
        return;
    }
    // The pad gives the blur room to spread past the box. With radius 2 the pad is 4, so the halo
    // is 8 px wider and taller than the box.
    const int pad = 2 * kGlowRadius;
    QImage halo(box.size() + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32_Premultiplied);
    halo.fill(Qt::transparent);
    {
        QPainter haloPainter(&halo);
        // The halo uses the painter's font, so its strokes line up with the text drawn over it.
        haloPainter.setFont(painter.font());
        haloPainter.setPen(Qt::white);
        haloPainter.drawText(QRect(QPoint(pad, pad), box.size()), flags, text);
    }
    boxBlur(halo, kGlowRadius);

    // Twice over, so the halo is dense next to the strokes and fades out beyond them.
    const QPoint haloOrigin = box.topLeft() - QPoint(pad, pad);
    painter.drawImage(haloOrigin, halo);
    painter.drawImage(haloOrigin, halo);

    // Save and restore keep the coloured pen from staying on the caller's painter.
    painter.save();
    painter.setPen(colour);
    painter.drawText(box, flags, text);
    painter.restore();
}

}  // namespace controls
