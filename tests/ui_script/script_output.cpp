/*
 * Converts property values between the runtime's Value and the text a script reads and writes.
 * Texts are held in GBK inside a Value and in escaped, quoted UTF-8 outside it. formatValue
 * converts to UTF-8 and then quotes; parseValue unescapes and then converts back. A value that
 * formatValue prints reads back through parseValue to the same value for its property type.
 */
#include "script_output.h"

#include <charconv>
#include <cstdio>

#include "text/gbk.h"
#include "text/texts.h"

namespace ui_script {

// The five characters listed are escaped; other bytes, UTF-8 sequences and other control bytes
// included, pass through one byte at a time.
std::string quoted(std::string_view utf8) {
    std::string out = "\"";
    for (const char c : utf8) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

std::string formatValue(const rt::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return quoted(gbk::toUtf8(*text));
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag ? "true" : "false";
    }
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        return std::to_string(*integer);
    }
    // Any alternative not matched above is read as a double; std::get throws
    // std::bad_variant_access if the value holds something else.
    char buffer[64];
    // Seventeen significant digits are enough for from_chars to read back the same double, so 0.1
    // prints as 0.10000000000000001.
    std::snprintf(buffer, sizeof buffer, "%.17g", std::get<double>(value));
    return buffer;
}

std::optional<rt::Value> parseValue(rt::ValueType type, const std::string& text) {
    switch (type) {
        case rt::ValueType::Boolean:
            if (text == "true" || text == "false") {
                return rt::Value{text == "true"};
            }
            return std::nullopt;
        case rt::ValueType::Integer: {
            std::int32_t value = 0;
            // from_chars must consume the whole text: "12x" and " 12" are refused, and numbers
            // outside the int32 range fail with result_out_of_range.
            const auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), value);
            if (error != std::errc() || end != text.data() + text.size()) {
                return std::nullopt;
            }
            return rt::Value{value};
        }
        case rt::ValueType::Double: {
            double value = 0;
            const auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), value);
            if (error != std::errc() || end != text.data() + text.size()) {
                return std::nullopt;
            }
            return rt::Value{value};
        }
        case rt::ValueType::Text: {
            // Both quotes are required, so a two-character text of just two quotes is the empty
            // text.
            if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
                return std::nullopt;
            }
            std::string utf8;
            for (std::size_t i = 1; i + 1 < text.size(); ++i) {
                if (text[i] != '\\') {
                    utf8 += text[i];
                    continue;
                }
                // Steps past the backslash; a backslash that is the last inner character is
                // refused, since the character it escapes would be the closing quote: in "a\" with
                // size 4, i becomes 3 and 3 + 1 >= 4.
                if (++i + 1 >= text.size()) {
                    return std::nullopt;
                }
                switch (text[i]) {
                    case 'r':
                        utf8 += '\r';
                        break;
                    case 'n':
                        utf8 += '\n';
                        break;
                    case 't':
                        utf8 += '\t';
                        break;
                    default:
                        utf8 += text[i];
                }
            }
            return rt::Value{gbk::fromUtf8(utf8)};
        }
    }
    return std::nullopt;
}

}  // namespace ui_script
