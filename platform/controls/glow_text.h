// Captions of the kit's buttons and radio boxes stand on a soft white halo, so that they stay
// readable over any skin.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>

namespace controls {

// Draws `text` with the painter's font into `box` (aligned by `flags`, as QPainter::drawText
// takes them) in `colour`, over a blurred white copy of itself.
void drawGlowingText(QPainter& painter, const QRect& box, int flags, const QString& text,
                     const QColor& colour);

}  // namespace controls
