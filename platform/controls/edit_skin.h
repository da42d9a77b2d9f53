// The edit boxes' skin: the body of the box with its end caps, and the glyphs, separator and
// highlight of the box's right-click menu.
#pragma once

#include <QImage>
#include <QRect>

#include <optional>
#include <vector>

class QPainter;

namespace controls {

class NineSliceCache;

struct EditMenuGlyphs {
    QImage cut;
    QImage copy;
    QImage paste;
    QImage erase;
    QImage selectAll;
    QImage undo;
};

struct EditSkin {
    QImage body;
    QImage focusedBody;  // has ends of its own: the caps round off the unfocused body only
    QImage leftCap;
    QImage rightCap;
    EditMenuGlyphs menuGlyphs;
    QImage menuSeparator;
    QImage menuHighlight;

    // The skin from the template's 20 pictures, in its order: body, focused body, left cap,
    // right cap; the kit's check mark and seven submenu arrows, which a menu without checkable
    // items or submenus never shows; the glyphs of cut, copy, paste, delete, select all and
    // undo; the menu's separator and highlight. Nothing unless all 20 are there.
    static std::optional<EditSkin> fromPictures(const std::vector<QImage>& pictures);
};

// Paints the box over `area`: the focused body, or the body rounded off by its caps; the bodies
// are composed once per size in `cache`.
void paintEditBody(QPainter& painter, const QRect& area, const EditSkin& skin, bool focused,
                   NineSliceCache& cache);

}  // namespace controls
