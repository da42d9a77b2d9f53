// The edit skin takes the template's 20 pictures by their place in its list: each part of the
// box and of its menu must show its own picture.
#include "controls/edit_skin.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPainter>

#include <memory>
#include <vector>

#include "controls/edit_box.h"
#include "controls/nine_slice.h"

namespace {

using controls::EditSkin;

QRgb colourOf(std::size_t index) {
    // The hue steps by 17, so indices 0 to 19 take hues 0 to 323. These are distinct and below
    // 360, so a sampled pixel names its picture.
    return QColor::fromHsv(static_cast<int>(index) * 17, 255, 255).rgba();
}

// Twenty pictures, each one flat colour of its own.
std::vector<QImage> flatPictures(std::size_t count = 20) {
    std::vector<QImage> pictures;
    for (std::size_t i = 0; i < count; ++i) {
        // Each picture is 40x34 and filled with one flat colour, so any pixel of a drawn part
        // tells which picture it came from.
        QImage picture(40, 34, QImage::Format_ARGB32);
        picture.fill(colourOf(i));
        pictures.push_back(picture);
    }
    return pictures;
}

QImage paintedBody(const EditSkin& skin, bool focused) {
    // A fresh cache and a transparent 145x32 canvas each time, so nothing carries over between the
    // focused and unfocused paints.
    QImage box(145, 32, QImage::Format_ARGB32);
    box.fill(Qt::transparent);
    QPainter painter(&box);
    controls::NineSliceCache cache;
    controls::paintEditBody(painter, box.rect(), skin, focused, cache);
    return box;
}

TEST(EditSkin, BodyAndCapsComeFromTheirPictures) {
    const std::optional<EditSkin> skin = EditSkin::fromPictures(flatPictures());
    ASSERT_TRUE(skin);

    const QImage unfocused = paintedBody(*skin, false);
    // Picture 0 is the unfocused middle, and pictures 2 and 3 are the left and right caps, sampled
    // at x 1 and 143.
    EXPECT_EQ(unfocused.pixel(72, 16), colourOf(0));
    EXPECT_EQ(unfocused.pixel(1, 16), colourOf(2));
    EXPECT_EQ(unfocused.pixel(143, 16), colourOf(3));

    const QImage focused = paintedBody(*skin, true);
    for (const int x : {1, 72, 143}) {
        EXPECT_EQ(focused.pixel(x, 16), colourOf(1)) << x;  // no caps over the focused body
    }
}

TEST(EditSkin, MenuItemsShowTheirGlyphs) {
    controls::EditBox box;
    box.setSkin(*EditSkin::fromPictures(flatPictures()));
    const std::unique_ptr<QMenu> menu(box.createEditMenu());

    // Pictures 12 to 17 are the menu glyphs, in this order.
    const std::pair<const char*, std::size_t> glyphs[] = {
        {"edit-cut", 12},    {"edit-copy", 13},  {"edit-paste", 14},
        {"edit-delete", 15}, {"select-all", 16}, {"edit-undo", 17},
    };
    for (const auto& [name, index] : glyphs) {
        const auto* item = menu->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        // The icon is drawn at the pictures' own 40x34 size and sampled at its centre.
        const QImage shown = item->icon().pixmap(QSize(40, 34)).toImage();
        EXPECT_EQ(shown.pixel(20, 17), colourOf(index)) << name;
    }
}

TEST(EditSkin, OnlyAWholeSkinIsTaken) {
    // A skin is taken only from exactly 20 pictures, and one null picture anywhere in the list
    // also rejects it.
    EXPECT_FALSE(EditSkin::fromPictures(flatPictures(19)));
    EXPECT_FALSE(EditSkin::fromPictures(flatPictures(21)));
    std::vector<QImage> oneMissing = flatPictures();
    oneMissing[7] = QImage();
    EXPECT_FALSE(EditSkin::fromPictures(oneMissing));
}

}  // namespace
