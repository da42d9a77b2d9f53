#pragma once

#include <QByteArray>
#include <QImage>

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE declared first

#include <jpeglib.h>

namespace image {

// One JPEG decoding. libjpeg reports a fatal error by calling back and never returning, so each
// step that can fail is entered through its own setjmp, and no object with a destructor lives
// in those frames. Warnings (corrupt or truncated data that libjpeg would patch over) count as
// failure too: a damaged picture gives a null image rather than a half-grey one.
class JpegReader {
  public:
    explicit JpegReader(const QByteArray& bytes);
    ~JpegReader();
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    // The picture as 24-bit RGB; a null image when it cannot be read.
    QImage read();

  private:
    struct ErrorManager {
        jpeg_error_mgr base;  // first member: libjpeg hands back a pointer to it
        std::jmp_buf jump;
    };

    [[noreturn]] static void failJump(j_common_ptr info);
    static void countWarning(j_common_ptr info, int level);

    bool create();
    bool readHeader();
    bool decodeRows(unsigned char* firstRow, qsizetype bytesPerLine);

    const QByteArray& bytes_;
    jpeg_decompress_struct info_{};
    ErrorManager errors_{};
    bool created_ = false;
};

}  // namespace image
