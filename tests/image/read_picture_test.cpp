/*
 * Tests controls::decodePicture and readPicture by encoding Qt images to PNG or JPEG in memory and
 * decoding them again. PNG cases compare every pixel and the decoded format, which is ARGB32 when
 * the source had translucency and RGB888 when it had none. JPEG cases check the colours of flat
 * blocks within a tolerance. Damaged, foreign and oversized inputs, one of them a hand-built
 * header with a computed CRC, must each give a null image, and so must a missing resource file.
 */
#include "controls/read_picture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QPainter>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <ostream>

namespace {

// Saves through a QBuffer into the byte array; quality -1 leaves the choice to Qt. A failed save
// is only a non-fatal expectation, and the test goes on with whatever bytes were written.
QByteArray encode(const QImage& picture, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool saved = picture.save(&buffer, format, quality);
    EXPECT_TRUE(saved) << format;
    return bytes;
}

// Every pixel differs from its neighbours, and the odd width gives padded rows in 24-bit
// formats, so a swapped channel, a wrong stride or a flipped row all show.
QImage patternPicture(QImage::Format format) {
    QImage picture(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Pixels where x+y is a multiple of 3 are opaque, and the rest get alpha 40+30x: 40 at
            // x=0, 220 at x=6. Every channel stays within 0..255, for example blue bottoms out at
            // 200-120-40 = 40.
            const int alpha = (x + y) % 3 == 0 ? 255 : 40 + 30 * x;
            picture.setPixel(x, y, qRgba(30 * x + 10, 40 * y + 5, 200 - 20 * x - 10 * y, alpha));
        }
    }
    // Converting to Indexed8 or Grayscale8 can change colours, but the tests compare against this
    // converted image, not against the ARGB one.
    return picture.convertToFormat(format);
}

struct PngCase {
    const char* name;
    QImage::Format format;
    QImage::Format decodedAs;
};

// gtest calls this to print a failing parameter by its name instead of its raw bytes.
void PrintTo(const PngCase& pngCase, std::ostream* out) {
    *out << pngCase.name;
}

class PngDecoding : public testing::TestWithParam<PngCase> {};

TEST_P(PngDecoding, GivesTheSavedPixelsWithAlphaOnlyWhenTheyHaveIt) {
    const QImage original = patternPicture(GetParam().format);
    const QImage decoded = controls::decodePicture(encode(original, "PNG"));

    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.format(), GetParam().decodedAs);
    ASSERT_EQ(decoded.size(), original.size());
    for (int y = 0; y < original.height(); ++y) {
        for (int x = 0; x < original.width(); ++x) {
            // PNG is lossless, so every pixel is compared exactly.
            EXPECT_EQ(decoded.pixel(x, y), original.pixel(x, y)) << "at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    SourceFormats, PngDecoding,
    testing::Values(PngCase{"TranslucentArgb", QImage::Format_ARGB32, QImage::Format_ARGB32},
                    PngCase{"OpaqueRgb", QImage::Format_RGB32, QImage::Format_RGB888},
                    PngCase{"Grey", QImage::Format_Grayscale8, QImage::Format_RGB888},
                    PngCase{"TranslucentPalette", QImage::Format_Indexed8, QImage::Format_ARGB32}),
    [](const testing::TestParamInfo<PngCase>& param) { return std::string(param.param.name); });

// Flat 16 x 16 blocks survive JPEG compression almost exactly; the odd overall width pads the
// 24-bit rows.
constexpr std::array<QRgb, 4> kBlockColours = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                                               qRgb(255, 255, 255)};

QImage blockPicture() {
    // 67 x 16 pixels: four 16-pixel blocks, then three black columns at the right.
    QImage picture(16 * 4 + 3, 16, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    for (int block = 0; block < 4; ++block) {
        painter.fillRect(block * 16, 0, 16, 16, QColor(kBlockColours[block]));
    }
    return picture;
}

bool closeTo(QRgb actual, QRgb expected, int tolerance) {
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

TEST(JpegDecoding, GivesTheColoursInPlace) {
    const QImage decoded = controls::decodePicture(encode(blockPicture(), "JPG", 100));

    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.format(), QImage::Format_RGB888);
    ASSERT_EQ(decoded.size(), blockPicture().size());
    for (int block = 0; block < 4; ++block) {
        // Sampling at (8,8) inside each block keeps away from the edges, where JPEG blends
        // neighbouring colours; each channel may differ by up to 12.
        const QRgb centre = decoded.pixel(block * 16 + 8, 8);
        EXPECT_TRUE(closeTo(centre, kBlockColours[block], 12))
            << "block " << block << " is " << std::hex << centre;
    }
}

TEST(JpegDecoding, GreyPictureComesOutAsEqualChannels) {
    QImage grey(9, 9, QImage::Format_Grayscale8);
    grey.fill(QColor(128, 128, 128));
    const QImage decoded = controls::decodePicture(encode(grey, "JPG", 100));

    ASSERT_FALSE(decoded.isNull());
    const QRgb pixel = decoded.pixel(4, 4);
    // A grey source must not pick up a tint: all three channels of the decoded pixel are equal.
    EXPECT_EQ(qRed(pixel), qGreen(pixel));
    EXPECT_EQ(qGreen(pixel), qBlue(pixel));
    EXPECT_NEAR(qRed(pixel), 128, 2);
}

std::uint32_t crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            // This is the bitwise CRC-32 that PNG chunks carry. The mask 0u - (crc & 1) is all
            // ones when the low bit is set and zero otherwise, so the polynomial is XORed in only
            // after a 1 bit is shifted out.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

QByteArray bigEndian(std::uint32_t value) {
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i) {
        // The most significant byte comes first, so 13 becomes 00 00 00 0D.
        out[i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
    }
    return out;
}

// A well-formed header of an 8-bit RGBA PNG of the given size, with no picture data after it.
QByteArray pngHeader(std::uint32_t width, std::uint32_t height) {
    const QByteArray chunk =
        "IHDR" + bigEndian(width) + bigEndian(height) + QByteArray("\x08\x06\0\0\0", 5);
    // The length 13 counts only the chunk data, two 4-byte sizes and five bytes. The CRC covers
    // the type and the data, so the decoder gets a consistent header that announces 20000 x 20000
    // pixels.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + chunk + bigEndian(crc32(chunk));
}

QImage flatPicture(int width, int height, QImage::Format format) {
    QImage picture(width, height, format);
    picture.fill(Qt::gray);
    return picture;
}

QByteArray withFlippedBytes(QByteArray bytes, qsizetype from, qsizetype count) {
    // Stops at the end of the array, so a range running past it flips only the bytes that exist.
    for (qsizetype i = from; i < from + count && i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(~bytes[i]);
    }
    return bytes;
}

TEST(BrokenPictures, GiveANullImage) {
    const QByteArray png = encode(patternPicture(QImage::Format_ARGB32), "PNG");
    const QByteArray jpeg = encode(blockPicture(), "JPG", 90);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("not a picture at all")},
        {"gif", QByteArray("GIF89a\x01\0\x01\0\0\0\0;", 14)},
        {"png signature alone", png.left(8)},
        {"png cut in half", png.left(png.size() / 2)},
        {"png with damaged data", withFlippedBytes(png, png.size() / 2, 8)},
        {"png header of a huge picture", pngHeader(20000, 20000)},
        // Whole pictures one row over 4096 x 4096: 16 MB as Qt decodes the grey one.
        {"grey png over the limit",
         encode(flatPicture(4096, 4097, QImage::Format_Grayscale8), "PNG")},
        {"png over the limit", encode(flatPicture(4097, 4096, QImage::Format_ARGB32), "PNG")},
        {"jpeg signature alone", jpeg.left(3)},
        {"jpeg cut in half", jpeg.left(jpeg.size() / 2)},
        {"jpeg without its end marker", jpeg.chopped(2)},
        {"jpeg signature then noise", QByteArray("\xFF\xD8\xFF") + QByteArray(500, '\x5A')},
    };
    // Each broken input is named in its failure message, so one bad case does not hide the others.
    for (const auto& broken : cases) {
        EXPECT_TRUE(controls::decodePicture(broken.bytes).isNull()) << broken.name;
    }
    EXPECT_TRUE(controls::readPicture(QStringLiteral(":/no/such/picture.png")).isNull());
}

}  // namespace
