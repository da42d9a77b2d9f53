// The blur under the kit's glowing captions.
#pragma once

#include <QImage>

namespace controls {

// Blurs a premultiplied 32-bit picture in place: along its rows, then along its columns, each
// pixel becomes the sum of the 2 × radius + 1 pixels around it, channel by channel, divided by
// their count. Pixels beyond the picture's edges count as transparent black.
void boxBlur(QImage& layer, int radius);

}  // namespace controls
