// Stretching a skin picture over a control of another size without distorting its border.
#pragma once

#include <QImage>
#include <QMargins>
#include <QPainter>
#include <QRect>

namespace controls {

// Draws `source` (the part of `picture` to use; the whole picture when null) over `target` in
// nine parts: the corners keep their size, the edges stretch along their length, the middle
// both ways. When the target is too small for the margins, all of them shrink by one factor so
// the corners keep their shape. A null picture draws nothing.
void drawNineSlice(QPainter& painter, const QRect& target, const QImage& picture,
                   const QMargins& margins, const QRect& source = QRect());

}  // namespace controls
