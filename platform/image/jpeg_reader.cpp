/*
 * Runs libjpeg in three stages (create, readHeader, decodeRows), each guarded by its own setjmp.
 * read() calls them in order and stops at the first failure. The constructor installs failJump,
 * which longjmps back to whichever stage is active, and countWarning, which tallies data warnings.
 * The destructor destroys the decompressor only if create() succeeded.
 */
#include "image/jpeg_reader.h"

#include "image/picture_limits.h"

namespace image {

JpegReader::JpegReader(const QByteArray& bytes) : bytes_(bytes) {
    // Set before create(), because libjpeg may report an error while creating the decompressor.
    info_.err = jpeg_std_error(&errors_.base);
    errors_.base.error_exit = &JpegReader::failJump;
    errors_.base.emit_message = &JpegReader::countWarning;
}

JpegReader::~JpegReader() {
    if (created_) {
        jpeg_destroy_decompress(&info_);
    }
}

void JpegReader::failJump(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(errors->jump, 1);
}

void JpegReader::countWarning(j_common_ptr info, int level) {
    // Level -1 is a warning about the data; higher levels are trace messages. Nothing is printed.
    if (level < 0) {
        ++info->err->num_warnings;
    }
}

bool JpegReader::create() {
    if (setjmp(errors_.jump)) {
        return false;
    }
    jpeg_create_decompress(&info_);
    created_ = true;
    return true;
}

bool JpegReader::readHeader() {
    if (setjmp(errors_.jump)) {
        return false;
    }
    jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes_.constData()),
                 static_cast<unsigned long>(bytes_.size()));
    if (jpeg_read_header(&info_, TRUE) != JPEG_HEADER_OK) {
        return false;
    }
    // Checked before anything is allocated. For example, 5000 x 4000 is 20,000,000 pixels, which
    // is over the budget, so the picture is refused.
    if (!fitsPixelBudget(info_.image_width, info_.image_height)) {
        return false;
    }
    info_.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info_);
    // RGB output was requested, so three components are expected. A warning raised while reading
    // the header also fails here.
    return info_.output_components == 3 && errors_.base.num_warnings == 0;
}

bool JpegReader::decodeRows(unsigned char* firstRow, qsizetype bytesPerLine) {
    if (setjmp(errors_.jump)) {
        return false;
    }
    while (info_.output_scanline < info_.output_height) {
        // Rows are decoded straight into the QImage. output_scanline advances by one with each
        // read.
        JSAMPROW row = firstRow + static_cast<qsizetype>(info_.output_scanline) * bytesPerLine;
        if (jpeg_read_scanlines(&info_, &row, 1) != 1) {
            return false;
        }
    }
    jpeg_finish_decompress(&info_);
    return errors_.base.num_warnings == 0;
}

QImage JpegReader::read() {
    if (bytes_.isEmpty() || !create() || !readHeader()) {
        return {};
    }
    QImage picture(static_cast<int>(info_.output_width), static_cast<int>(info_.output_height),
                   QImage::Format_RGB888);
    if (picture.isNull() || !decodeRows(picture.bits(), picture.bytesPerLine())) {
        return {};
    }
    return picture;
}

}  // namespace image
