#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <vector>

#include "controls/nine_slice.h"

namespace {

using controls::NineSliceCache;

const QMargins kMargins(6, 4, 6, 4);

// Every pixel its own translucent colour, so a stretch from the wrong part or a stale size shows.
QImage skinPicture(int seed) {
    QImage picture(24, 16, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y,
                             qRgba((x * 10 + seed) % 256, (y * 15 + seed) % 256,
                                   (x * y + seed) % 256, 80 + (x + y) * 5));
        }
    }
    return picture;
}

// What a control's paint leaves over an opaque background, one look after another through the
// same cache (or drawn directly when `cache` is null).
struct Draw {
    QSize size;
    const QImage* picture;
    QRect source;
    double opacity;
};

QImage paint(const Draw& draw, NineSliceCache* cache) {
    QImage canvas(draw.size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(QColor(30, 90, 160));
    QPainter painter(&canvas);
    painter.setOpacity(draw.opacity);
    const QRect target(QPoint(0, 0), draw.size);
    if (cache != nullptr) {
        cache->draw(painter, target, *draw.picture, kMargins, draw.source);
    } else {
        controls::drawNineSlice(painter, target, *draw.picture, kMargins, draw.source);
    }
    return canvas;
}

TEST(NineSliceCache, EachRepaintLooksAsTheDirectDrawing) {
    const QImage normal = skinPicture(0);
    const QImage hover = skinPicture(99);
    const QRect upperHalf(0, 0, 24, 8);
    const QRect lowerHalf(0, 8, 24, 8);
    // One control's repaints in order: looks switching, sizes changing, a size smaller than the
    // margins, two parts of one picture at the same size (a full bar's track and fill), a dimmed
    // (disabled) look, and back to earlier ones.
    const std::vector<Draw> repaints = {
        {{145, 32}, &normal, {}, 1.0},        {{145, 32}, &normal, {}, 1.0},
        {{145, 32}, &hover, {}, 1.0},         {{145, 32}, &normal, {}, 1.0},
        {{60, 20}, &normal, {}, 1.0},         {{8, 5}, &normal, {}, 1.0},
        {{251, 24}, &normal, upperHalf, 1.0}, {{251, 24}, &normal, lowerHalf, 1.0},
        {{251, 24}, &normal, upperHalf, 1.0}, {{30, 24}, &normal, upperHalf, 1.0},
        {{31, 24}, &normal, upperHalf, 1.0},  {{145, 32}, &hover, {}, 0.45},
        {{145, 32}, &normal, {}, 1.0},
    };
    NineSliceCache cache;
    for (std::size_t i = 0; i < repaints.size(); ++i) {
        EXPECT_EQ(paint(repaints[i], &cache), paint(repaints[i], nullptr)) << "repaint " << i;
    }
}

TEST(NineSliceCache, DrawsNothingForANullPictureOrAnEmptyTarget) {
    const QImage none;
    const QImage picture = skinPicture(0);
    NineSliceCache cache;
    for (const Draw& draw : {Draw{{40, 20}, &none, {}, 1.0}, Draw{{0, 20}, &picture, {}, 1.0}}) {
        QImage canvas(40, 20, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
        const QImage before = canvas;
        QPainter painter(&canvas);
        cache.draw(painter, QRect(QPoint(0, 0), draw.size), *draw.picture, kMargins);
        painter.end();
        EXPECT_EQ(canvas, before);
    }
}

// A wide picture whose middle columns are all alike (a vertical gradient with translucent rows),
// with corners of their own.
QImage uniformMiddlePicture() {
    QImage picture(120, 30, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool corner = x < kMargins.left() || x >= picture.width() - kMargins.right();
            picture.setPixel(x, y,
                             corner ? qRgba(x * 20 % 256, y * 8, 200, 60 + y * 6)
                                    : qRgba(250 - y * 7, y * 8, 90, 40 + y * 7));
        }
    }
    return picture;
}

TEST(NarrowUniformMiddle, DrawsAsTheWholePictureWhereverTheSkinShrinksInHeight) {
    const QImage whole = uniformMiddlePicture();
    const QImage narrow = controls::narrowUniformMiddle(whole, kMargins);
    ASSERT_LT(narrow.width(), whole.width());
    EXPECT_EQ(narrow.height(), whole.height());
    // Lower than the margins' 8 rows together: every width, down to one narrower than the
    // corners, and up to one wider than the whole picture.
    for (const int height : {2, 5, 7}) {
        for (int width = 1; width <= 130; ++width) {
            const QSize size(width, height);
            EXPECT_EQ(paint({size, &narrow, {}, 1.0}, nullptr),
                      paint({size, &whole, {}, 1.0}, nullptr))
                << width << " x " << height;
        }
    }
}

TEST(NarrowUniformMiddle, KeepsAPictureWhoseMiddleVaries) {
    QImage picture = uniformMiddlePicture();
    picture.setPixel(60, 29, qRgba(1, 2, 3, 4));  // one pixel of the middle's last row
    EXPECT_EQ(controls::narrowUniformMiddle(picture, kMargins), picture);
    // Margins that leave no more columns than a narrow copy keeps.
    const QImage small = skinPicture(0);
    EXPECT_EQ(controls::narrowUniformMiddle(small, QMargins(8, 4, 8, 4)), small);
}

}  // namespace
