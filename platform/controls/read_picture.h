// Reading the skin pictures embedded in the program, with Qt's own PNG and JPEG readers.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace controls {

// The largest picture read, 4096 x 4096, so that a damaged header cannot ask for gigabytes.
inline constexpr qint64 kMaxPicturePixels = 4096 * 4096;

// Decodes a PNG or JPEG picture held in memory, told apart by its signature. A picture with an
// alpha channel comes as 32-bit ARGB (straight alpha), one without (any JPEG, an opaque PNG) as
// 24-bit RGB. Any other format, damaged or truncated data, or a picture of more pixels than that
// gives a null image.
QImage decodePicture(const QByteArray& bytes);

// The same for the file (or resource) at `path`; a null image when it cannot be opened.
QImage readPicture(const QString& path);

}  // namespace controls
