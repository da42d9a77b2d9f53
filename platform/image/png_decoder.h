#pragma once

#include <QByteArray>
#include <QImage>

namespace image {

// A PNG picture as 32-bit ARGB (straight alpha); a null image when it cannot be read.
QImage decodePng(const QByteArray& bytes);

}  // namespace image
