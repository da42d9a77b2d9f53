#include "controls/fonts.h"

#include <QStringList>

namespace controls {
namespace {

const QString kSans = QStringLiteral("Noto Sans CJK SC");
const QString kSerif = QStringLiteral("Noto Serif CJK SC");
const QString kLastResort = QStringLiteral("WenQuanYi Zen Hei");

}  // namespace

void installFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("微软雅黑"), {kSans, kLastResort});
    QFont::insertSubstitutions(QStringLiteral("华文细黑"), {kSans, kLastResort});
    QFont::insertSubstitutions(QStringLiteral("黑体"), {kSans, kLastResort});
    QFont::insertSubstitutions(QStringLiteral("宋体"), {kSerif, kLastResort});
    // No brush (clerical) face is installed; a serif keeps the strokes closest to it.
    QFont::insertSubstitutions(QStringLiteral("隶书"), {kSerif, kLastResort});
}

QFont kitFont() {
    QFont font;
    font.setFamilies({QStringLiteral("微软雅黑"), QStringLiteral("宋体"), QStringLiteral("黑体")});
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace controls
