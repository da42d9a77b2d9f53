// Stretching a skin picture over a control of another size without distorting its border.
#pragma once

#include <QImage>
#include <QMargins>
#include <QPainter>
#include <QRect>

#include <vector>

namespace controls {

// Draws `source` (the part of `picture` to use; the whole picture when null) over `target` in
// nine parts: the corners keep their size, the edges stretch along their length, the middle
// both ways. When the target is too small for the margins, all of them shrink by one factor so
// the corners keep their shape. A null picture draws nothing.
void drawNineSlice(QPainter& painter, const QRect& target, const QImage& picture,
                   const QMargins& margins, const QRect& source = QRect());

// The picture drawNineSlice leaves over a transparent `size`.
QImage composeNineSlice(const QImage& picture, const QMargins& margins, const QRect& source,
                        const QSize& size);

// `picture` with the part between its left and right margins cut to a few columns, when every
// column there is the same: stretched, such a middle gives the same pixels from any width, so
// the narrow copy draws as the whole one wherever the skin is scaled both ways (a control lower
// than the picture's top and bottom margins together). Otherwise `picture` as it is.
QImage narrowUniformMiddle(const QImage& picture, const QMargins& margins);

// One control's skins, each composed once for the size it is drawn at, so that a repaint is one
// blit instead of nine smooth scalings. It keeps one composed picture per look (picture and
// part of it) in use: a look drawn at a new size is composed afresh and replaces the old one.
class NineSliceCache {
  public:
    // As drawNineSlice, from the composed picture.
    void draw(QPainter& painter, const QRect& target, const QImage& picture,
              const QMargins& margins, const QRect& source = QRect());

  private:
    struct Composed {
        qint64 pictureKey;
        QRect source;
        QMargins margins;
        QImage image;  // at the size drawn
    };

    const QImage& composed(const QImage& picture, const QMargins& margins, const QRect& source,
                           const QSize& size);

    std::vector<Composed> looks_;
};

}  // namespace controls
