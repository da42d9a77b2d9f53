/*
 * Paints a button look by stretching one of four built-in pictures, with fixed 10 px margins,
 * through the caller's nine-slice cache.
 */
#include "controls/button_skin.h"

#include <QImage>

#include <array>

#include "controls/nine_slice.h"
#include "controls/read_picture.h"

namespace controls {
namespace {

constexpr int kSkinMargin = 10;

// Decoded once, on first use.
const std::array<QImage, 4>& builtInPictures() {
    // The pictures are read on the first paint and kept for later calls.
    static const std::array<QImage, 4> pictures = {
        readPicture(QStringLiteral(":/controls/skin/button_normal.png")),
        readPicture(QStringLiteral(":/controls/skin/button_hover.png")),
        readPicture(QStringLiteral(":/controls/skin/button_pressed.png")),
        readPicture(QStringLiteral(":/controls/skin/button_disabled.png")),
    };
    return pictures;
}

}  // namespace

void ButtonSkin::paint(QPainter& painter, const QRect& target, Look look, NineSliceCache& cache) {
    // Look's order, Normal to Disabled, indexes the array, so the two lists must stay in step.
    cache.draw(painter, target, builtInPictures()[static_cast<std::size_t>(look)],
               QMargins(kSkinMargin, kSkinMargin, kSkinMargin, kSkinMargin));
}

}  // namespace controls
