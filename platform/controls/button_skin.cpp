#include "controls/button_skin.h"

#include <QFile>
#include <QImage>

#include <array>

#include "controls/nine_slice.h"
#include "image/decode_picture.h"

namespace controls {
namespace {

constexpr int kSkinMargin = 10;

QImage loadPicture(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return image::decodePicture(file.readAll());
}

// Decoded once, on first use.
const std::array<QImage, 4>& builtInPictures() {
    static const std::array<QImage, 4> pictures = {
        loadPicture(QStringLiteral(":/controls/skin/button_normal.png")),
        loadPicture(QStringLiteral(":/controls/skin/button_hover.png")),
        loadPicture(QStringLiteral(":/controls/skin/button_pressed.png")),
        loadPicture(QStringLiteral(":/controls/skin/button_disabled.png")),
    };
    return pictures;
}

}  // namespace

void ButtonSkin::paint(QPainter& painter, const QRect& target, Look look) {
    drawNineSlice(painter, target, builtInPictures()[static_cast<std::size_t>(look)],
                  QMargins(kSkinMargin, kSkinMargin, kSkinMargin, kSkinMargin));
}

}  // namespace controls
