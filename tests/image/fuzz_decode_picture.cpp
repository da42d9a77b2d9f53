// libFuzzer entry point: any bytes at all must decode to a picture or to a null image.
#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "image/decode_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QImage picture = image::decodePicture(bytes);
    if (!picture.isNull()) {
        // Touch the last pixel byte of every row so a wrong size or stride shows up under the
        // sanitizers.
        const int lastByte = picture.width() * picture.depth() / 8 - 1;
        volatile unsigned sum = 0;
        for (int y = 0; y < picture.height(); ++y) {
            sum = sum + picture.constScanLine(y)[lastByte];
        }
    }
    return 0;
}
