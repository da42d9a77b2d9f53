/*
 * Converts between the boxes' Unicode text and GBK bytes through UTF-8, using the gbk helpers.
 */
#include "controls/gbk_text.h"

#include "text/gbk.h"

namespace controls {

std::string toGbk(const QString& text) {
    return gbk::fromUtf8(text.toStdString());
}

QString fromGbk(std::string_view gbkText) {
    return QString::fromStdString(gbk::toUtf8(gbkText));
}

QString storable(const QString& text) {
    return fromGbk(toGbk(text));
}

}  // namespace controls
