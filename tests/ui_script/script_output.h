// How the scenario runner prints values: texts as double-quoted UTF-8 with \\ \" \r \n \t
// escaped, booleans as true/false, numbers in decimal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/properties.h"

namespace ui_script {

std::string quoted(std::string_view utf8);
std::string formatValue(const rt::Value& value);  // texts arrive in GBK

// The value as `get` prints it, read back for a property of `type`; texts go out in GBK.
std::optional<rt::Value> parseValue(rt::ValueType type, const std::string& text);

}  // namespace ui_script
