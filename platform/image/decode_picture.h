// Decoding of the skin pictures the window template carries.
#pragma once

#include <QByteArray>
#include <QImage>

namespace image {

// Decodes a PNG or a JPEG picture held in memory, told apart by its signature. Any other
// data, a damaged or truncated file, or a picture too large to hold gives a null image.
QImage decodePicture(const QByteArray& bytes);

}  // namespace image
