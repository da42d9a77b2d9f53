// A paste into a box with a byte limit converts only what can fit: the hour box takes the two
// bytes it has room for from a long paste without converting the rest of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "controls/edit_box.h"
#include "iconv_counter.h"

namespace {

using controls::EditBox;

struct PasteCase {
    const char* what;
    QString pasted;
    QString expected;
};

TEST(EditBoxPasteCost, OnlyWhatCanFitIsConverted) {
    constexpr int kCharacters = 3000;
    const PasteCase cases[] = {
        {"Thai", QString(kCharacters, QChar(0x0E01)), "??"},
        {"invalid bytes", QString::fromUtf8(QByteArray(kCharacters, '\xFF')), "??"},
        {"emoji", QString::fromUtf8("\xF0\x9F\x98\x80").repeated(kCharacters), "??"},
        {"Chinese", QString(kCharacters, QChar(0x4E2D)), QStringLiteral("中")},
    };
    for (const auto& [what, pasted, expected] : cases) {
        SCOPED_TRACE(what);
        EditBox box;
        box.setMaxLengthBytes(2);
        QApplication::clipboard()->setText(pasted);
        iconv_counter::reset();

        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);

        EXPECT_EQ(box.text(), expected);
        EXPECT_GT(iconv_counter::bytesOffered(), 0u);
        EXPECT_LE(iconv_counter::bytesOffered(), 2u * 4u);  // two characters of at most 4 bytes
    }
}

}  // namespace
