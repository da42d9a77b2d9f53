#include "controls/button_skin.h"

#include <QImage>
#include <QLinearGradient>

#include <array>

#include "controls/nine_slice.h"
#include "controls/read_picture.h"

namespace controls {
namespace {

constexpr int kSkinMargin = 10;

// Decoded once, on first use; a picture not built in stays null.
const std::array<QImage, 4>& builtInPictures() {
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
    const QImage& picture = builtInPictures()[static_cast<std::size_t>(look)];
    if (picture.isNull()) {
        paintFallback(painter, target, look);
        return;
    }
    cache.draw(painter, target, picture,
               QMargins(kSkinMargin, kSkinMargin, kSkinMargin, kSkinMargin));
}

void ButtonSkin::paintFallback(QPainter& painter, const QRect& target, Look look) {
    struct Colours {
        QColor top, bottom, border;
    };
    static const std::array<Colours, 4> kLooks = {{
        {QColor(0xFB, 0xFC, 0xFE), QColor(0xE2, 0xE7, 0xF0), QColor(0x9A, 0xA8, 0xBE)},
        {QColor(0xFF, 0xFF, 0xFF), QColor(0xD6, 0xE6, 0xFA), QColor(0x5B, 0x8F, 0xD6)},
        {QColor(0xD0, 0xDB, 0xEA), QColor(0xEE, 0xF2, 0xF8), QColor(0x4A, 0x76, 0xB8)},
        {QColor(0xF0, 0xF0, 0xF0), QColor(0xE4, 0xE4, 0xE4), QColor(0xB8, 0xB8, 0xB8)},
    }};
    const Colours& colours = kLooks[static_cast<std::size_t>(look)];
    QLinearGradient fill(target.topLeft(), target.bottomLeft());
    fill.setColorAt(0, colours.top);
    fill.setColorAt(1, colours.bottom);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colours.border);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(target).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.restore();
}

}  // namespace controls
