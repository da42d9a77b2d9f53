// The template's Windows font names must land on installed CJK faces, not on a Latin default.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QStringList>

#include "controls/fonts.h"

namespace {

TEST(FontSubstitutes, TemplateFamiliesResolveToInstalledCjkFaces) {
    const struct {
        const char* family;
        QStringList acceptable;
    } cases[] = {
        {"微软雅黑", {"Noto Sans CJK SC", "WenQuanYi Zen Hei"}},
        {"华文细黑", {"Noto Sans CJK SC", "WenQuanYi Zen Hei"}},
        {"黑体", {"Noto Sans CJK SC", "WenQuanYi Zen Hei"}},
        {"宋体", {"Noto Serif CJK SC", "WenQuanYi Zen Hei"}},
        {"隶书", {"Noto Serif CJK SC", "WenQuanYi Zen Hei"}},
    };
    for (const auto& c : cases) {
        QFont font(QString::fromUtf8(c.family));
        font.setPixelSize(20);
        const QString resolved = QFontInfo(font).family();
        EXPECT_TRUE(c.acceptable.contains(resolved))
            << c.family << " resolved to " << resolved.toStdString();
    }
}

TEST(FontSubstitutes, KitFontIsTwelvePixelRegularCjk) {
    const QFontInfo info(controls::kitFont());

    EXPECT_EQ(info.family(), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(info.pixelSize(), 12);
    EXPECT_FALSE(info.bold());
}

}  // namespace
