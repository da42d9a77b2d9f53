#include "text/texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <system_error>

// Everything here is locale-independent on purpose: the toolkit switches the process to the
// user's locale at start, and a German LC_NUMERIC must not turn "1.5" into "1,5" or stop a
// number at its point. std::to_chars and std::from_chars never look at the locale.

namespace texts {
namespace {

// How an infinity is written, and read back.
constexpr std::string_view kInfinityText = "1.#INF";

constexpr unsigned char kFirstDoubleByte = 0x80;
constexpr unsigned char kFullWidthAsciiLead = 0xA3;
constexpr unsigned char kFullWidthAsciiFirst = 0xA1;
constexpr unsigned char kFullWidthAsciiLast = 0xFE;
constexpr unsigned char kSymbolLead = 0xA1;
constexpr unsigned char kIdeographicSpace = 0xA1;  // A1 A1
constexpr unsigned char kWaveTilde = 0xAB;         // A1 AB, ～
constexpr unsigned char kWhiteStar = 0xEE;         // A1 EE, ☆
constexpr unsigned char kBlackStar = 0xEF;         // A1 EF, ★

// The one-byte equivalent of a two-byte GBK character, or 0 when it has none.
char foldedDoubleByte(unsigned char lead, unsigned char trail) {
    if (lead == kFullWidthAsciiLead && trail >= kFullWidthAsciiFirst &&
        trail <= kFullWidthAsciiLast) {
        return static_cast<char>(trail - 0x80);
    }
    if (lead == kSymbolLead) {
        switch (trail) {
            case kIdeographicSpace:
                return ' ';
            case kWaveTilde:
                return '~';
            case kWhiteStar:
            case kBlackStar:
                return '*';
            default:
                break;
        }
    }
    return 0;
}

// The text as the number readers see it: every byte of 0x80 or above taken with the byte
// after it as one character, full-width ASCII and a few symbols folded to ASCII, other
// two-byte characters kept as they are (so they end a number), a lone lead byte at the very
// end dropped.
std::string folded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < kFirstDoubleByte) {
            out.push_back(text[i]);
            ++i;
            continue;
        }
        if (i + 1 == text.size()) {
            break;
        }
        const auto trail = static_cast<unsigned char>(text[i + 1]);
        if (const char ascii = foldedDoubleByte(byte, trail); ascii != 0) {
            out.push_back(ascii);
        } else {
            out.append(text.substr(i, 2));
        }
        i += 2;
    }
    return out;
}

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipWhiteSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && isWhiteSpace(text[at])) {
        ++at;
    }
    return at;
}

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return at;
}

// Where the pieces of a decimal number lie in a folded text.
struct DecimalNumber {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool exponentNegative = false;
    std::string_view exponentDigits;
    std::size_t begin = 0;  // first byte after the sign
    std::size_t end = 0;    // one past the last byte that belongs to the number
    std::size_t exponentLetter = std::string_view::npos;
};

// Reads [white space][sign]digits[.digits][(e|E|d|D)[sign]digits] as far as it goes.
// Returns false when there is no digit before or after the point.
bool scanDecimal(std::string_view text, DecimalNumber& number) {
    std::size_t at = skipWhiteSpace(text, 0);
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        number.negative = text[at] == '-';
        ++at;
    }
    number.begin = at;
    std::size_t digitsEnd = skipDigits(text, at);
    number.integerDigits = text.substr(at, digitsEnd - at);
    at = digitsEnd;
    if (at < text.size() && text[at] == '.') {
        digitsEnd = skipDigits(text, at + 1);
        number.fractionDigits = text.substr(at + 1, digitsEnd - at - 1);
        at = digitsEnd;
    }
    if (number.integerDigits.empty() && number.fractionDigits.empty()) {
        return false;
    }
    number.end = at;
    if (at < text.size() &&
        (text[at] == 'e' || text[at] == 'E' || text[at] == 'd' || text[at] == 'D')) {
        std::size_t exponentAt = at + 1;
        bool exponentNegative = false;
        if (exponentAt < text.size() && (text[exponentAt] == '+' || text[exponentAt] == '-')) {
            exponentNegative = text[exponentAt] == '-';
            ++exponentAt;
        }
        digitsEnd = skipDigits(text, exponentAt);
        if (digitsEnd > exponentAt) {  // an exponent without digits is not part of the number
            number.exponentLetter = at;
            number.exponentNegative = exponentNegative;
            number.exponentDigits = text.substr(exponentAt, digitsEnd - exponentAt);
            number.end = digitsEnd;
        }
    }
    return true;
}

// Whether a number that std::from_chars found out of range lies above a double's range
// (rather than below it): the decimal exponent of its leading non-zero digit is positive.
bool isOverflow(const DecimalNumber& number) {
    // Any exponent beyond this is out of range whatever the digits; capping it keeps the sum
    // below free of overflow.
    constexpr std::int64_t kExponentCap = 1'000'000'000'000;
    std::int64_t exponent = 0;
    for (const char digit : number.exponentDigits) {
        exponent = std::min(exponent * 10 + (digit - '0'), kExponentCap);
    }
    if (number.exponentNegative) {
        exponent = -exponent;
    }
    const std::size_t firstSignificant = number.integerDigits.find_first_not_of('0');
    if (firstSignificant != std::string_view::npos) {
        const auto wholeDigits =
            static_cast<std::int64_t>(number.integerDigits.size() - firstSignificant);
        return exponent + wholeDigits - 1 >= 0;
    }
    const std::size_t firstFraction = number.fractionDigits.find_first_not_of('0');
    const auto leadingZeros = static_cast<std::int64_t>(
        firstFraction == std::string_view::npos ? number.fractionDigits.size() : firstFraction);
    return exponent - leadingZeros - 1 >= 0;
}

// The decimal exponent as the program has always shown it: sign and at least three digits.
void widenExponent(std::string& text) {
    const std::size_t e = text.find('e');
    if (e == std::string::npos) {
        return;
    }
    const std::size_t digits = e + 2;  // std::to_chars always writes the exponent's sign
    const std::size_t count = text.size() - digits;
    if (count < 3) {
        text.insert(digits, 3 - count, '0');
    }
}

}  // namespace

Text ofInteger(std::int32_t value) {
    char buffer[16];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value);
    return Text(buffer, result.ptr);
}

Text ofDouble(double value) {
    if (value == 0.0) {
        return "0";
    }
    if (std::isinf(value)) {
        Text text(value < 0 ? "-" : "");
        text += kInfinityText;
        return text;
    }
    if (std::isnan(value)) {
        // Never made by the program's own arithmetic. The invalid operations of the x87/SSE
        // units give the negative "indefinite" NaN, which the old run time showed as -1.#IND;
        // any NaN with the sign bit clear shows as 1.#QNAN.
        return std::signbit(value) ? "-1.#IND" : "1.#QNAN";
    }
    // "%.13g" in the C locale, without printf's dependence on the current locale.
    char buffer[32];
    const auto result =
        std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::general, 13);
    Text text(buffer, result.ptr);
    widenExponent(text);
    return text;
}

double numberOf(std::string_view text) {
    std::string ascii = folded(text);
    DecimalNumber number;
    if (!scanDecimal(ascii, number)) {
        return 0.0;
    }
    // The text of an infinity reads back as that infinity, so an infinite count stays infinite
    // instead of turning into 1.
    if (std::string_view(ascii).substr(number.begin).starts_with(kInfinityText)) {
        return number.negative ? -std::numeric_limits<double>::infinity()
                               : std::numeric_limits<double>::infinity();
    }
    // std::from_chars knows only 'e' as the exponent letter.
    if (number.exponentLetter != std::string_view::npos) {
        ascii[number.exponentLetter] = 'e';
    }
    // The scan has already fixed the extent, so from_chars never sees "inf", "nan" or hex.
    double magnitude = 0.0;
    const char* first = ascii.data() + number.begin;
    const char* last = ascii.data() + number.end;
    const auto result = std::from_chars(first, last, magnitude, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        magnitude = isOverflow(number) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return number.negative ? -magnitude : magnitude;
}

std::int32_t integerOf(std::string_view text) {
    const std::string ascii = folded(text);
    std::size_t at = skipWhiteSpace(ascii, 0);
    bool negative = false;
    if (at < ascii.size() && (ascii[at] == '+' || ascii[at] == '-')) {
        negative = ascii[at] == '-';
        ++at;
    }
    // Unsigned arithmetic: the wrap-around of the 32-bit accumulation is defined behaviour.
    std::uint32_t value = 0;
    for (; at < ascii.size() && isDigit(ascii[at]); ++at) {
        value = value * 10u + static_cast<std::uint32_t>(ascii[at] - '0');
    }
    if (negative) {
        value = 0u - value;
    }
    return static_cast<std::int32_t>(value);
}

bool wholePartIsZero(std::string_view text) {
    const std::string ascii = folded(text);
    std::size_t at = skipWhiteSpace(ascii, 0);
    if (at < ascii.size() && (ascii[at] == '+' || ascii[at] == '-')) {
        ++at;
    }
    for (; at < ascii.size() && isDigit(ascii[at]); ++at) {
        if (ascii[at] != '0') {
            return false;
        }
    }
    return true;
}

std::int64_t truncate(double value) {
    constexpr double kTwoToThe63 = 9223372036854775808.0;
    // Written so that NaN fails the test too.
    if (!(value >= -kTwoToThe63 && value < kTwoToThe63)) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

std::int32_t low32(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

std::int32_t length(std::string_view text) {
    constexpr auto kLongest = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(std::min(text.size(), kLongest));
}

Text repeat(std::string_view text, std::int32_t count) {
    Text out;
    if (count < 1 || text.empty()) {
        return out;
    }
    const auto times = static_cast<std::size_t>(count);
    if (text.size() > out.max_size() / times) {
        throw std::length_error("texts::repeat: result too long");
    }
    out.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        out.append(text);
    }
    return out;
}

Text join(std::initializer_list<std::string_view> parts) {
    std::size_t total = 0;
    for (const std::string_view part : parts) {
        total += part.size();
    }
    Text out;
    out.reserve(total);
    for (const std::string_view part : parts) {
        out.append(part);
    }
    return out;
}

int compare(std::string_view a, std::string_view b) {
    // The texts end at their first zero byte, as the runtime's strings always did.
    a = a.substr(0, a.find('\0'));
    b = b.substr(0, b.find('\0'));
    // char_traits<char> compares as unsigned char, so 0xB0 sorts after 'z'.
    const int order = a.compare(b);
    return (order > 0) - (order < 0);
}

}  // namespace texts
