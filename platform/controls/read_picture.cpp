#include "controls/read_picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace controls {
namespace {

constexpr int kAllocationLimitMb = kMaxPicturePixels * 4 / (1024 * 1024);

constexpr QByteArrayView kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr QByteArrayView kJpegSignature("\xFF\xD8\xFF", 3);
// Qt's JPEG reader fills a picture cut short with grey and calls it read; a whole one ends here.
constexpr QByteArrayView kJpegEnd("\xFF\xD9", 2);

// The reader to use for `bytes`, or nullptr when they are no whole PNG or JPEG. Naming it
// ourselves keeps Qt from trying every image plugin it has on data of another kind.
const char* formatOf(const QByteArray& bytes) {
    if (bytes.startsWith(kPngSignature)) {
        return "png";
    }
    if (bytes.startsWith(kJpegSignature) && bytes.endsWith(kJpegEnd)) {
        return "jpeg";
    }
    return nullptr;
}

}  // namespace

QImage decodePicture(const QByteArray& bytes) {
    const char* format = formatOf(bytes);
    if (format == nullptr) {
        return {};
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    // Otherwise Qt loads every image plugin it has (and their libraries) to ask each whether it
    // reads this format, before it turns to the reader named.
    reader.setAutoDetectImageFormat(false);
    // Qt counts 32 bits a pixel against it, whatever the picture's own depth. Process-wide.
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    QImage picture;
    if (!reader.read(&picture)) {
        return {};
    }
    // Two formats whatever the colour type (grey, palette, RGB): an opaque picture, such as the
    // window's background, keeps three bytes a pixel.
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                             : QImage::Format_RGB888);
}

QImage readPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return decodePicture(file.readAll());
}

}  // namespace controls
