// The boxes hold the toolkit's Unicode text; the program reads and writes GBK.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace controls {

// Characters GBK cannot hold become "?".
std::string toGbk(const QString& text);
QString fromGbk(std::string_view gbkText);

// The text as a box keeps it: characters GBK cannot hold turned into "?".
QString storable(const QString& text);

}  // namespace controls
