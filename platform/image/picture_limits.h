// The largest picture the decoders agree to allocate, so that a damaged header cannot ask for
// gigabytes.
#pragma once

#include <cstdint>

namespace image {

inline constexpr std::uint64_t kMaxPicturePixels = 16ULL * 1024 * 1024;  // 4096 x 4096

inline bool fitsPixelBudget(std::uint64_t width, std::uint64_t height) {
    return width > 0 && height > 0 && width <= kMaxPicturePixels / height;
}

}  // namespace image
