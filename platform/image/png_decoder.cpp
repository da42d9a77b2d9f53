#include "image/png_decoder.h"

#include <png.h>

#include <QtEndian>

#include "image/picture_limits.h"

namespace image {
namespace {

// QImage::Format_ARGB32 holds each pixel as the 32-bit value 0xAARRGGBB in native order, so the
// byte order in memory depends on the machine: B G R A on little-endian, A R G B on big-endian.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr png_uint_32 kArgb32Layout = PNG_FORMAT_BGRA;
#else
constexpr png_uint_32 kArgb32Layout = PNG_FORMAT_ARGB;
#endif

// Releases what libpng holds for the picture on every way out; freeing twice is harmless.
class PngImageRelease {
  public:
    explicit PngImageRelease(png_image& png) : png_(png) {}
    ~PngImageRelease() { png_image_free(&png_); }
    PngImageRelease(const PngImageRelease&) = delete;
    PngImageRelease& operator=(const PngImageRelease&) = delete;

  private:
    png_image& png_;
};

}  // namespace

QImage decodePng(const QByteArray& bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const PngImageRelease release(png);

    if (!png_image_begin_read_from_memory(&png, bytes.constData(),
                                          static_cast<std::size_t>(bytes.size()))) {
        return {};
    }
    if (!fitsPixelBudget(png.width, png.height)) {
        return {};
    }
    png.format = kArgb32Layout;

    QImage picture(static_cast<int>(png.width), static_cast<int>(png.height),
                   QImage::Format_ARGB32);
    if (picture.isNull()) {
        return {};
    }
    // With 8-bit channels the row stride is counted in bytes.
    const auto rowStride = static_cast<png_int_32>(picture.bytesPerLine());
    if (!png_image_finish_read(&png, nullptr, picture.bits(), rowStride, nullptr)) {
        return {};
    }
    return picture;
}

}  // namespace image
