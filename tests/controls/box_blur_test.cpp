// The caption halo's blur against its definition, written the plain way: every output pixel
// sums its 2r + 1 neighbours along the row, then along the column.
#include "controls/box_blur.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>

namespace {

QImage blurredByDefinition(const QImage& source, int radius) {
    // Reference blur for the exact comparison: a horizontal pass and then a vertical pass, each
    // over 2r + 1 taps. For radius 1 the window is 3, so a row of alphas 90, 0, 0 gives (90 + 0) /
    // 3 = 30 at its first pixel.
    const int window = 2 * radius + 1;
    auto pass = [&](const QImage& from, bool alongRows) {
        QImage to(from.size(), from.format());
        for (int y = 0; y < from.height(); ++y) {
            for (int x = 0; x < from.width(); ++x) {
                int sum[4] = {0, 0, 0, 0};
                for (int k = -radius; k <= radius; ++k) {
                    const int sx = alongRows ? x + k : x;
                    const int sy = alongRows ? y : y + k;
                    // Taps outside the picture are skipped, but the divisor stays the full window,
                    // as if the picture were padded with transparent pixels. This is why edges
                    // fade.
                    if (sx < 0 || sy < 0 || sx >= from.width() || sy >= from.height()) {
                        continue;
                    }
                    const QRgb p = from.pixel(sx, sy);
                    sum[0] += qRed(p);
                    sum[1] += qGreen(p);
                    sum[2] += qBlue(p);
                    sum[3] += qAlpha(p);
                }
                // Each channel is divided on its own with integer truncation. The premultiplied
                // values stay as they are stored.
                to.setPixel(
                    x, y,
                    qRgba(sum[0] / window, sum[1] / window, sum[2] / window, sum[3] / window));
            }
        }
        return to;
    };
    // Rows come first and each pass truncates before the next, so the pass order is part of what
    // the blur under test must match bit for bit.
    return pass(pass(source, true), false);
}

// Premultiplied pixels of any value, with empty bands around them as a caption's halo has.
QImage haloLike(int width, int height, quint32 seed) {
    // Every colour channel is drawn below alpha + 1, so no channel exceeds alpha and the pixel is
    // valid premultiplied data.
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QRandomGenerator random(seed);
    // The top and bottom quarters and the left third stay transparent. For a height below 4 or a
    // width below 3 these bands are zero wide, so every row or column is filled.
    for (int y = height / 4; y < height - height / 4; ++y) {
        for (int x = width / 3; x < width; ++x) {
            const int alpha = random.bounded(256);
            picture.setPixel(x, y,
                             qRgba(random.bounded(alpha + 1), random.bounded(alpha + 1),
                                   random.bounded(alpha + 1), alpha));
        }
    }
    return picture;
}

TEST(BoxBlur, EqualsTheDefinitionAtEveryPixel) {
    const struct {
        int width;
        int height;
        int radius;
    } cases[] = {
        {1, 1, 2},  {2, 3, 2},  {7, 5, 1},   {7, 5, 2},
        {40, 9, 2}, {9, 40, 3}, {68, 47, 2}, {5, 5, 6},  // window wider than the picture
    };
    // Each case gets its own seed, so the contents differ between cases but repeat from run to
    // run.
    quint32 seed = 1;
    for (const auto& c : cases) {
        const QImage source = haloLike(c.width, c.height, seed++);
        QImage blurred = source;
        controls::boxBlur(blurred, c.radius);
        const QImage expected = blurredByDefinition(source, c.radius);
        // Counting the differing pixels, instead of failing at the first one, reports the size of
        // a mismatch in one line.
        int differing = 0;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                differing += blurred.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << c.width << "x" << c.height << " radius " << c.radius;
    }
}

}  // namespace
