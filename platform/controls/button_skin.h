// The kit's built-in button skin: four 120 x 40 pictures stretched with 10 px margins.
#pragma once

#include <QPainter>
#include <QRect>

namespace controls {

class NineSliceCache;

class ButtonSkin {
  public:
    enum class Look { Normal, Hover, Pressed, Disabled };

    // Paints the look over `target`, composed once per size in the button's `cache`.
    static void paint(QPainter& painter, const QRect& target, Look look, NineSliceCache& cache);
};

}  // namespace controls
