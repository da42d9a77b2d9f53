#include "controls/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace controls {
namespace {

const QString kSans = QStringLiteral("Noto Sans CJK SC");
const QString kSerif = QStringLiteral("Noto Serif CJK SC");
const QString kLastResort = QStringLiteral("WenQuanYi Zen Hei");

}  // namespace

QStringList installedFamilies(const QStringList& families) {
    // The family list, not hasFamily(): that one asks fontconfig to resolve aliases every call.
    const QStringList installed = QFontDatabase::families();
    // The installed spelling: Qt keeps substitutes in lower case.
    const auto installedName = [&installed](const QString& family) -> QString {
        const auto found = std::find_if(
            installed.begin(), installed.end(),
            [&](const QString& name) { return name.compare(family, Qt::CaseInsensitive) == 0; });
        return found == installed.end() ? QString() : *found;
    };
    for (const QString& family : families) {
        QStringList candidates{family};
        candidates += QFont::substitutes(family);
        for (const QString& candidate : candidates) {
            if (const QString name = installedName(candidate); !name.isEmpty()) {
                return {name};
            }
        }
    }
    return families;
}

void loadFontConfiguration() {
    FcInit();
}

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
    font.setFamilies(installedFamilies(
        {QStringLiteral("微软雅黑"), QStringLiteral("宋体"), QStringLiteral("黑体")}));
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace controls
