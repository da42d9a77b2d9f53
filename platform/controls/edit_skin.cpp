/*
 * Builds the skin from the template's picture list, taking each field by its fixed index. It also
 * paints a box body. The focused body goes through the cache alone. The unfocused body goes
 * through the cache, then its caps are scaled to the box's height and drawn over both ends.
 */
#include "controls/edit_skin.h"

#include <QPainter>

#include <algorithm>

#include "controls/nine_slice.h"

namespace controls {
namespace {

constexpr std::size_t kPictureCount = 20;
const QMargins kBodyMargins(6, 6, 6, 6);

// A cap scaled to the box's height, keeping its proportions.
int capWidth(const QImage& cap, int height) {
    // The max keeps a zero-height cap from dividing by zero. A cap 8 by 20 drawn in a box 30 high
    // comes out 12 wide.
    return cap.width() * height / std::max(cap.height(), 1);
}

}  // namespace

std::optional<EditSkin> EditSkin::fromPictures(const std::vector<QImage>& pictures) {
    // One null picture rejects the whole skin, as does any count other than 20.
    if (pictures.size() != kPictureCount ||
        std::any_of(pictures.begin(), pictures.end(), [](const QImage& p) { return p.isNull(); })) {
        return std::nullopt;
    }
    // [4] is the check mark and [5..11] the submenu arrows.
    return EditSkin{
        pictures[0],
        pictures[1],
        pictures[2],
        pictures[3],
        {pictures[12], pictures[13], pictures[14], pictures[15], pictures[16], pictures[17]},
        pictures[18],
        pictures[19]};
}

void paintEditBody(QPainter& painter, const QRect& area, const EditSkin& skin, bool focused,
                   NineSliceCache& cache) {
    if (focused) {
        cache.draw(painter, area, skin.focusedBody, kBodyMargins);
        return;
    }
    cache.draw(painter, area, skin.body, kBodyMargins);
    // The hint smooths the scaled caps and is left set on the painter after the call.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int leftWidth = capWidth(skin.leftCap, area.height());
    const int rightWidth = capWidth(skin.rightCap, area.height());
    painter.drawImage(QRect(area.left(), area.top(), leftWidth, area.height()), skin.leftCap);
    // right() + 1 is one past the area's last column. With an area at x 0, 100 wide, and a cap 12
    // wide, the cap starts at x 88.
    painter.drawImage(QRect(area.right() + 1 - rightWidth, area.top(), rightWidth, area.height()),
                      skin.rightCap);
}

}  // namespace controls
