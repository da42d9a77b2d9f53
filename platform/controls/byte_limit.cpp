#include "controls/byte_limit.h"

#include <limits>
#include <string>

#include "controls/gbk_text.h"
#include "text/gbk.h"

namespace controls {
namespace {

// The first `count` characters of `text`, a surrogate pair counting as one.
QString leadingCharacters(const QString& text, std::size_t count) {
    if (count >= static_cast<std::size_t>(text.size())) {
        return text;
    }
    qsizetype end = 0;
    for (std::size_t taken = 0; taken < count && end < text.size(); ++taken) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() &&
                          text.at(end + 1).isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

}  // namespace

std::size_t bytesFree(const QString& content, int maxBytes) {
    if (maxBytes <= 0) {
        return std::numeric_limits<std::size_t>::max();
    }
    const auto limit = static_cast<std::size_t>(maxBytes);
    const std::size_t used = toGbk(content).size();
    return used < limit ? limit - used : 0;
}

QString fittingText(const QString& entered, std::size_t bytesFree) {
    // Every character takes at least one byte ("?" for one GBK cannot hold), so no more than
    // `bytesFree` of them can fit.
    const std::string gbkText = toGbk(leadingCharacters(entered, bytesFree));
    return fromGbk(gbk::fittingPrefix(gbkText, bytesFree));
}

}  // namespace controls
