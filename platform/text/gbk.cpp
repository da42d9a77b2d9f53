#include "text/gbk.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace gbk {
namespace {

// Code page 936 as glibc knows it: GBK plus the single byte 0x80 for the euro sign.
constexpr const char* kCodePage = "CP936";

// One conversion descriptor per call keeps this free of shared state.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (valid()) {
            iconv_close(cd_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of `in` as forms whole characters; returns false on the first
    // byte sequence that cannot be converted, leaving `in` at it.
    bool convert(std::string_view& in, std::string& out) {
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char buffer[256];
        bool ok = true;
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
                ok = false;
                break;
            }
        }
        in.remove_prefix(in.size() - inLeft);
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
        return ok;
    }

  private:
    iconv_t cd_;
};

// Length of the UTF-8 sequence that starts with `lead`, or 1 for a stray byte.
std::size_t utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    if (lead >= 0xE0) {
        return lead <= 0xEF ? 3 : 1;
    }
    if (lead >= 0xC2) {
        return 2;
    }
    return 1;
}

// How many bytes at the front of `utf8` make up the one character that iconv refused: the lead
// and the continuation bytes that follow it, up to the length the lead announces. A broken
// sequence therefore never swallows the ASCII or the next lead byte after it.
std::size_t refusedCharacterLength(std::string_view utf8) {
    const std::size_t expected =
        std::min(utf8SequenceLength(static_cast<unsigned char>(utf8.front())), utf8.size());
    std::size_t length = 1;
    while (length < expected && (static_cast<unsigned char>(utf8[length]) & 0xC0) == 0x80) {
        ++length;
    }
    return length;
}

// Code page 936 leads a two-byte character with 0x81 to 0xFE; 0x80 (the euro sign) and 0xFF
// stand alone.
bool isLeadByte(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

}  // namespace

std::string fromUtf8(std::string_view utf8) {
    Converter converter(kCodePage, "UTF-8");
    std::string out;
    if (!converter.valid()) {
        return std::string(utf8.size(), '?');
    }
    while (!utf8.empty()) {
        if (converter.convert(utf8, out)) {
            break;
        }
        // The character at the front has no GBK form (or is not valid UTF-8): it becomes "?".
        out.push_back('?');
        utf8.remove_prefix(refusedCharacterLength(utf8));
    }
    return out;
}

std::string toUtf8(std::string_view gbkText) {
    Converter converter("UTF-8", kCodePage);
    std::string out;
    if (!converter.valid()) {
        return std::string(gbkText);
    }
    while (!gbkText.empty()) {
        if (converter.convert(gbkText, out)) {
            break;
        }
        // A lone lead byte at the end, or a pair GBK does not define: the replacement character.
        const bool pair =
            isLeadByte(static_cast<unsigned char>(gbkText.front())) && gbkText.size() >= 2;
        const std::size_t skip = pair ? 2 : 1;
        out.append("\xEF\xBF\xBD");
        gbkText.remove_prefix(skip);
    }
    return out;
}

std::string_view fittingPrefix(std::string_view gbkText, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < gbkText.size()) {
        const std::size_t width = isLeadByte(static_cast<unsigned char>(gbkText[end])) ? 2 : 1;
        if (end + width > maxBytes || end + width > gbkText.size()) {
            break;
        }
        end += width;
    }
    return gbkText.substr(0, end);
}

}  // namespace gbk
