/*
 * drawNineSlice cuts source and target each at four x and four y edges and draws the nine cells
 * between them. composeNineSlice draws that once into a transparent picture. NineSliceCache keeps
 * such pictures, keyed by the picture's cache key, the source part and the margins, and composes
 * one again only when the size it is drawn at changes. narrowUniformMiddle shrinks a picture whose
 * middle columns are all alike before any of this.
 */
#include "controls/nine_slice.h"

#include <algorithm>
#include <array>

namespace controls {

void drawNineSlice(QPainter& painter, const QRect& target, const QImage& picture,
                   const QMargins& margins, const QRect& source) {
    // A null source means the whole picture; any other source is clipped to the picture.
    const QRect sourceArea = source.isNull() ? picture.rect() : source.intersected(picture.rect());
    if (picture.isNull() || sourceArea.isEmpty() || target.isEmpty()) {
        return;
    }
    // Margins larger than the picture itself would cross over; keep each pair inside it.
    const int left = std::min(margins.left(), sourceArea.width() / 2);
    const int right = std::min(margins.right(), sourceArea.width() - left);
    const int top = std::min(margins.top(), sourceArea.height() / 2);
    const int bottom = std::min(margins.bottom(), sourceArea.height() - top);

    // The scale only ever shrinks the margins, by the smaller factor of the two axes. A target 6
    // wide under margins summing to 10 gives 0.6 for both axes.
    double scale = 1.0;
    if (left + right > target.width()) {
        scale = std::min(scale, static_cast<double>(target.width()) / (left + right));
    }
    if (top + bottom > target.height()) {
        scale = std::min(scale, static_cast<double>(target.height()) / (top + bottom));
    }

    // A QRectF's right() is left plus width, so the outer edges fall on the pixel boundaries, not
    // on the inclusive last pixel of a QRect.
    const QRectF from(sourceArea);
    const QRectF to(target);
    const std::array<double, 4> fromX = {from.left(), from.left() + left, from.right() - right,
                                         from.right()};
    const std::array<double, 4> fromY = {from.top(), from.top() + top, from.bottom() - bottom,
                                         from.bottom()};
    const std::array<double, 4> toX = {to.left(), to.left() + left * scale,
                                       to.right() - right * scale, to.right()};
    const std::array<double, 4> toY = {to.top(), to.top() + top * scale,
                                       to.bottom() - bottom * scale, to.bottom()};

    // Save and restore keep the smoothing hint from staying on the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const QRectF part(QPointF(toX[column], toY[row]),
                              QPointF(toX[column + 1], toY[row + 1]));
            const QRectF partSource(QPointF(fromX[column], fromY[row]),
                                    QPointF(fromX[column + 1], fromY[row + 1]));
            // A zero margin leaves an empty row or column of cells, which is skipped.
            if (part.width() > 0 && part.height() > 0 && partSource.width() > 0 &&
                partSource.height() > 0) {
                painter.drawImage(part, picture, partSource);
            }
        }
    }
    painter.restore();
}

void NineSliceCache::draw(QPainter& painter, const QRect& target, const QImage& picture,
                          const QMargins& margins, const QRect& source) {
    // Returning early keeps null pictures and empty targets from ever adding a cache entry.
    if (picture.isNull() || target.isEmpty()) {
        return;
    }
    painter.drawImage(target.topLeft(), composed(picture, margins, source, target.size()));
}

const QImage& NineSliceCache::composed(const QImage& picture, const QMargins& margins,
                                       const QRect& source, const QSize& size) {
    // The key is the image's cache key, not its pixels, and it leaves out the size, so each look
    // keeps only the size it was last drawn at.
    auto look = std::find_if(looks_.begin(), looks_.end(), [&](const Composed& candidate) {
        return candidate.pictureKey == picture.cacheKey() && candidate.source == source &&
               candidate.margins == margins;
    });
    if (look == looks_.end()) {
        look = looks_.insert(looks_.end(), Composed{picture.cacheKey(), source, margins, {}});
    }
    // A new size composes the picture again and replaces the old one.
    if (look->image.size() != size) {
        look->image = composeNineSlice(picture, margins, source, size);
    }
    return look->image;
}

QImage composeNineSlice(const QImage& picture, const QMargins& margins, const QRect& source,
                        const QSize& size) {
    // The transparent fill keeps any cell left undrawn clear.
    QImage composed(size, QImage::Format_ARGB32_Premultiplied);
    composed.fill(Qt::transparent);
    QPainter painter(&composed);
    drawNineSlice(painter, QRect(QPoint(0, 0), size), picture, margins, source);
    return composed;
}

QImage narrowUniformMiddle(const QImage& picture, const QMargins& margins) {
    // A few columns rather than one, so that the middle is stretched as any other part is.
    constexpr int kKeptColumns = 8;
    const int middleLeft = margins.left();
    const int middleRight = picture.width() - margins.right();  // one past the middle's end
    // Only 32-bit pixels are read as QRgb. A middle of 8 columns or fewer is returned as it is.
    // For a picture 40 wide with margins 6 and 6, the middle is columns 6 to 33, and the narrow
    // copy is 6 + 8 + 6 = 20 wide.
    if (picture.depth() != 32 || middleRight - middleLeft <= kKeptColumns) {
        return picture;
    }
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        // Each row's middle must match its own first middle pixel; rows may differ from one
        // another.
        if (!std::all_of(row + middleLeft, row + middleRight,
                         [first = row[middleLeft]](QRgb pixel) { return pixel == first; })) {
            return picture;
        }
    }
    QImage narrow(middleLeft + kKeptColumns + margins.right(), picture.height(), picture.format());
    for (int y = 0; y < picture.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(narrow.scanLine(y));
        // Copies the left margin and the first 8 middle columns, then the right margin straight
        // after them.
        std::copy(from, from + middleLeft + kKeptColumns, to);
        std::copy(from + middleRight, from + picture.width(), to + middleLeft + kKeptColumns);
    }
    return narrow;
}

}  // namespace controls
