// The first byte is a byte limit for fittingPrefix; the rest is converted both ways, taken
// once as UTF-8 and once as GBK.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "text/gbk.h"

namespace {

const std::string_view kReplacement = "\xEF\xBF\xBD";

bool isLeadByte(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}
std::size_t characterWidth(std::string_view text, std::size_t at) {
    return isLeadByte(static_cast<unsigned char>(text[at])) ? 2 : 1;
}

// Whether a GBK text splits into whole characters, ending exactly at its end.
bool endsOnCharacterBoundary(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        at += characterWidth(text, at);
    }
    return at == text.size();
}

void checkFittingPrefix(std::string_view text, std::size_t maxBytes) {
    const std::string_view prefix = gbk::fittingPrefix(text, maxBytes);
    FUZZ_CHECK(prefix.size() <= maxBytes);
    FUZZ_CHECK(text.substr(0, prefix.size()) == prefix);
    FUZZ_CHECK(endsOnCharacterBoundary(prefix));
    if (prefix.size() < text.size()) {
        // The next character does not fit, or it is a lead byte without its second byte.
        const std::size_t next = prefix.size() + characterWidth(text, prefix.size());
        FUZZ_CHECK(next > maxBytes || next > text.size());
    }
}

// Well-formed UTF-8, as iconv's output must be.
bool isUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 1;
        char32_t code = lead;
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07u;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
        } else if (lead >= 0x80) {
            return false;
        }
        if (at + length > text.size()) {
            return false;
        }
        for (std::size_t i = 1; i < length; ++i) {
            const auto byte = static_cast<unsigned char>(text[at + i]);
            if ((byte & 0xC0u) != 0x80u) {
                return false;
            }
            code = (code << 6) | (byte & 0x3Fu);
        }
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        at += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::size_t maxBytes = data[0];
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

    // Taken as UTF-8: the GBK made of it is whole characters that decode without loss.
    const std::string encoded = gbk::fromUtf8(input);
    FUZZ_CHECK(endsOnCharacterBoundary(encoded));
    const std::string decoded = gbk::toUtf8(encoded);
    FUZZ_CHECK(isUtf8(decoded));
    FUZZ_CHECK(decoded.find(kReplacement) == std::string::npos);
    FUZZ_CHECK(gbk::fromUtf8(decoded) == encoded);
    if (isUtf8(input) && input.find('?') == std::string_view::npos &&
        encoded.find('?') == std::string::npos) {
        FUZZ_CHECK(decoded == input);  // nothing was replaced, so nothing may change
    }
    checkFittingPrefix(encoded, maxBytes);
    FUZZ_CHECK(gbk::toUtf8(gbk::fittingPrefix(encoded, maxBytes)).find(kReplacement) ==
               std::string::npos);

    // Taken as GBK: the UTF-8 made of it is well formed, and a text that decoded without a
    // replacement character encodes back to the same bytes.
    const std::string fromGbk = gbk::toUtf8(input);
    FUZZ_CHECK(isUtf8(fromGbk));
    if (fromGbk.find(kReplacement) == std::string::npos) {
        FUZZ_CHECK(gbk::fromUtf8(fromGbk) == input);
    }
    checkFittingPrefix(input, maxBytes);
    return 0;
}
