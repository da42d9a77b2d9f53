#include "controls/box_blur.h"

#include <cstddef>
#include <vector>

namespace controls {
namespace {

// One pass over `length` pixels `step` apart, starting at `first`. A running sum per channel:
// each pixel costs one pixel entering the window and one leaving it, whatever the radius.
void blurLine(QRgb* first, std::ptrdiff_t step, int length, int radius, std::vector<QRgb>& line) {
    bool empty = true;
    for (int i = 0; i < length; ++i) {
        line[static_cast<std::size_t>(i)] = first[i * step];
        empty = empty && line[static_cast<std::size_t>(i)] == 0;
    }
    if (empty) {
        return;  // transparent it stays, as most of a caption's halo is
    }
    const int window = 2 * radius + 1;
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    const auto add = [&](int i, int sign) {
        const QRgb pixel = line[static_cast<std::size_t>(i)];
        red += sign * qRed(pixel);
        green += sign * qGreen(pixel);
        blue += sign * qBlue(pixel);
        alpha += sign * qAlpha(pixel);
    };
    for (int i = 0; i < radius && i < length; ++i) {
        add(i, 1);
    }
    for (int i = 0; i < length; ++i) {
        if (i + radius < length) {
            add(i + radius, 1);
        }
        if (i - radius - 1 >= 0) {
            add(i - radius - 1, -1);
        }
        first[i * step] = qRgba(red / window, green / window, blue / window, alpha / window);
    }
}

}  // namespace

void boxBlur(QImage& layer, int radius) {
    const int width = layer.width();
    const int height = layer.height();
    auto* pixels = reinterpret_cast<QRgb*>(layer.bits());
    const std::ptrdiff_t stride = layer.bytesPerLine() / static_cast<int>(sizeof(QRgb));
    std::vector<QRgb> line(static_cast<std::size_t>(width > height ? width : height));
    for (int y = 0; y < height; ++y) {
        blurLine(pixels + y * stride, 1, width, radius, line);
    }
    for (int x = 0; x < width; ++x) {
        blurLine(pixels + x, stride, height, radius, line);
    }
}

}  // namespace controls
