#include "text/gbk.h"

#include <iconv.h>

#include <algorithm>
#include <string>

namespace gbk {
namespace {

// Code page 936 as glibc knows it: GBK plus the single byte 0x80 for the euro sign.
constexpr const char* kCodePage = "CP936";

// One conversion descriptor per call keeps this free of shared state. It is opened at the
// first character that needs it: ASCII needs none.
class Converter {
  public:
    Converter(const char* to, const char* from) : to_(to), from_(from) {}
    ~Converter() {
        if (opened_ && cd_ != failed()) {
            iconv_close(cd_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ready() {
        if (!opened_) {
            cd_ = iconv_open(to_, from_);
            opened_ = true;
        }
        return cd_ != failed();
    }

    // Converts one character onto `out`; false when iconv refuses it (no form in the target
    // encoding, or not one whole valid character).
    bool convertCharacter(std::string_view character, std::string& out) {
        char* inPtr = const_cast<char*>(character.data());
        std::size_t inLeft = character.size();
        char buffer[16];
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
        if (rc == static_cast<std::size_t>(-1) || inLeft != 0) {
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
            return false;
        }
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        return true;
    }

  private:
    static iconv_t failed() { return reinterpret_cast<iconv_t>(-1); }

    const char* to_;
    const char* from_;
    bool opened_ = false;
    iconv_t cd_ = failed();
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

// How many bytes at the front of `utf8` make up its first character: the lead and the
// continuation bytes that follow it, up to the length the lead announces. A broken sequence
// therefore never swallows the ASCII or the next lead byte after it.
std::size_t utf8CharacterLength(std::string_view utf8) {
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

// A lead byte and the byte after it, or one byte alone.
std::size_t gbkCharacterLength(std::string_view gbkText) {
    return isLeadByte(static_cast<unsigned char>(gbkText.front())) && gbkText.size() >= 2 ? 2 : 1;
}

bool isAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

// Both encodings keep ASCII as it is, so runs of it are copied, and a text of ASCII alone (the
// clock, every second) opens no converter at all. Every other character goes through iconv on
// its own, and one that iconv refuses becomes `replacement`. Handing iconv the rest of the text
// instead would make each refused character cost in proportion to that rest: a paste of many
// characters GBK cannot hold took seconds.
std::string convertByCharacter(std::string_view in, const char* to, const char* from,
                               std::size_t (*characterLength)(std::string_view),
                               std::string_view replacement) {
    Converter converter(to, from);
    std::string out;
    out.reserve(in.size());
    while (!in.empty()) {
        const auto ascii =
            static_cast<std::size_t>(std::find_if_not(in.begin(), in.end(), isAscii) - in.begin());
        out.append(in.substr(0, ascii));
        in.remove_prefix(ascii);
        if (in.empty()) {
            break;
        }
        const std::size_t length = characterLength(in);
        if (!converter.ready() || !converter.convertCharacter(in.substr(0, length), out)) {
            out.append(replacement);
        }
        in.remove_prefix(length);
    }
    return out;
}

}  // namespace

std::string fromUtf8(std::string_view utf8) {
    return convertByCharacter(utf8, kCodePage, "UTF-8", utf8CharacterLength, "?");
}

std::string toUtf8(std::string_view gbkText) {
    // A lone lead byte at the end, or a pair GBK does not define: the replacement character.
    return convertByCharacter(gbkText, "UTF-8", kCodePage, gbkCharacterLength, "\xEF\xBF\xBD");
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
