// Reads the input as a text of the program with numberOf and integerOf.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "text/texts.h"

namespace {

bool onlyCharactersOf(std::string_view text, std::string_view allowed) {
    return text.find_first_not_of(allowed) == std::string_view::npos;
}

bool sameDouble(double a, double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double number = texts::numberOf(text);
    const std::int32_t integer = texts::integerOf(text);

    FUZZ_CHECK(!std::isnan(number));

    // Leading white space, also an ideographic space, and anything after a character that
    // cannot continue a number leave both results alone.
    FUZZ_CHECK(sameDouble(texts::numberOf(" \xA1\xA1" + text + "x"), number));
    FUZZ_CHECK(texts::integerOf("\t\xA1\xA1" + text + "x") == integer);

    // Plain ASCII decimal texts read exactly as the C library's strtod reads them (this
    // process never leaves the C locale). strtod knows no 'd' exponent, so none is allowed.
    if (onlyCharactersOf(text, "0123456789+-.eE \t\n\v\f\r")) {
        FUZZ_CHECK(sameDouble(number, std::strtod(text.c_str(), nullptr)));
    }

    // A text of sign and digits alone gives the same integer both ways while it fits.
    const std::size_t digitsAt = text.find_first_not_of(" \t\n\v\f\r");
    if (digitsAt != std::string::npos && onlyCharactersOf(text, "0123456789+- \t\n\v\f\r") &&
        std::abs(number) < 2147483648.0 &&
        text.find_first_of("+-", digitsAt + 1) == std::string::npos) {
        FUZZ_CHECK(integer == static_cast<std::int32_t>(number));
    }

    // The text of the number reads back to the same text: the countdown's invariant.
    if (std::isfinite(number)) {
        const std::string shown = texts::ofDouble(number);
        FUZZ_CHECK(texts::ofDouble(texts::numberOf(shown)) == shown);
    }
    return 0;
}
