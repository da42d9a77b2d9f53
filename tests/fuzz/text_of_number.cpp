// Takes the first 8 bytes as the bits of a double and prints it with ofDouble; 4 more bytes,
// if present, as a 32-bit integer for ofInteger.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "text/texts.h"

namespace {

// printf's "%.13g" (this process stays in the C locale), exponent widened to three digits.
std::string printfReference(double value) {
    // 64 bytes hold any "%.13g" result: at most 13 significant digits plus sign, point and an
    // exponent of up to three digits.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.13g", value);
    std::string text = buffer;
    // "%.13g" writes at least two exponent digits, so the insert pads with zeros after the sign:
    // 1e+05 becomes 1e+005, while 1.5e-300 already has three and stays as is.
    const auto e = text.find('e');
    if (e != std::string::npos && text.size() - (e + 2) < 3) {
        text.insert(e + 2, 3 - (text.size() - (e + 2)), '0');
    }
    return text;
}

void checkDouble(double value) {
    const std::string text = texts::ofDouble(value);
    if (std::isnan(value)) {
        FUZZ_CHECK(text == "1.#QNAN" || text == "-1.#IND");
        return;
    }
    if (std::isinf(value)) {
        FUZZ_CHECK(text == (value > 0 ? "1.#INF" : "-1.#INF"));
        return;
    }
    if (value == 0.0) {
        FUZZ_CHECK(text == "0");
        return;
    }
    // A finite non-zero value must match printf exactly and then survive a round trip: rereading
    // the text gives back the same text, and a value within 13-digit rounding of the original.
    FUZZ_CHECK(text == printfReference(value));
    const double reread = texts::numberOf(text);
    FUZZ_CHECK(texts::ofDouble(reread) == text);
    FUZZ_CHECK(std::abs(reread - value) <= std::abs(value) * 1e-12);

    const std::int64_t whole = texts::truncate(value);
    // 2^63 is the first magnitude outside int64_t. Below it, truncate must agree with trunc; at or
    // above it, including -2^63 itself, it must give INT64_MIN.
    if (std::abs(value) < 9223372036854775808.0) {
        FUZZ_CHECK(static_cast<double>(whole) == std::trunc(value));
    } else {
        FUZZ_CHECK(whole == INT64_MIN);
    }
}

void checkInteger(std::int32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(value));
    const std::string text = texts::ofInteger(value);
    FUZZ_CHECK(text == buffer);
    FUZZ_CHECK(texts::integerOf(text) == value);
    FUZZ_CHECK(texts::numberOf(text) == static_cast<double>(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Inputs shorter than one double are ignored, and bytes 8 to 11 are read only when all four of
    // them are present.
    if (size < 8) {
        return 0;
    }
    std::uint64_t bits;
    std::memcpy(&bits, data, sizeof bits);
    checkDouble(std::bit_cast<double>(bits));
    if (size >= 12) {
        std::uint32_t integerBits;
        std::memcpy(&integerBits, data + 8, sizeof integerBits);
        checkInteger(std::bit_cast<std::int32_t>(integerBits));
    }
    return 0;
}
