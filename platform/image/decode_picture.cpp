/*
 * Picks the decoder by the leading bytes. PNG goes to decodePng, JPEG to a one-shot JpegReader,
 * and anything else, including empty input, gives a null image.
 */
#include "image/decode_picture.h"

#include "image/jpeg_reader.h"
#include "image/png_decoder.h"

namespace image {

QImage decodePicture(const QByteArray& bytes) {
    static constexpr QByteArrayView kPngSignature("\x89PNG\r\n\x1a\n", 8);
    static constexpr QByteArrayView kJpegSignature("\xFF\xD8\xFF", 3);

    if (bytes.startsWith(kPngSignature)) {
        return decodePng(bytes);
    }
    if (bytes.startsWith(kJpegSignature)) {
        return JpegReader(bytes).read();
    }
    return {};
}

}  // namespace image
