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

TEST(FontSubstitutes, InstalledFamiliesNameTheFirstInstalledFace) {
    const struct {
        QStringList families;
        QStringList expected;
    } cases[] = {
        {{"Noto Sans CJK SC"}, {"Noto Sans CJK SC"}},
        {{"微软雅黑"}, {"Noto Sans CJK SC"}},
        {{"宋体"}, {"Noto Serif CJK SC"}},
        {{"No Such Face", "隶书"}, {"Noto Serif CJK SC"}},
        // Nothing installed: the names are left for Qt's own fallback.
        {{"No Such Face", "Nor This One"}, {"No Such Face", "Nor This One"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(controls::installedFamilies(c.families), c.expected)
            << c.families.join(", ").toStdString();
    }
}

// Naming the installed face directly must land on the very face (family and style, bold or not)
// that Qt picks for the template's name through the substitutes.
TEST(FontSubstitutes, NamingTheInstalledFaceKeepsTheFaceQtPicks) {
    for (const char* family : {"微软雅黑", "华文细黑", "黑体", "宋体", "隶书"}) {
        for (const bool bold : {false, true}) {
            QFont asNamed(QString::fromUtf8(family));
            asNamed.setPixelSize(20);
            asNamed.setBold(bold);
            QFont resolved(asNamed);
            resolved.setFamilies(controls::installedFamilies({QString::fromUtf8(family)}));

            const QFontInfo expected(asNamed);
            const QFontInfo actual(resolved);
            EXPECT_EQ(actual.family(), expected.family()) << family << (bold ? " bold" : "");
            EXPECT_EQ(actual.styleName(), expected.styleName()) << family << (bold ? " bold" : "");
            EXPECT_EQ(actual.bold(), expected.bold()) << family;
        }
    }
}

TEST(FontSubstitutes, KitFontIsTwelvePixelRegularCjk) {
    const QFontInfo info(controls::kitFont());

    EXPECT_EQ(info.family(), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(info.pixelSize(), 12);
    EXPECT_FALSE(info.bold());
}

}  // namespace
