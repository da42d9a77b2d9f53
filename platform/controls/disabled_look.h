// How far a disabled control fades. The kit dims its buttons and radio boxes a little more than
// its boxes, labels and bar, and each keeps the look it has always had.
#pragma once

namespace controls {

// Buttons and radio boxes: what they draw over their skin (icon, caption, the radio's box).
inline constexpr double kDisabledButtonOpacity = 0.45;
// Edit boxes, labels and the progress bar: the whole control.
inline constexpr double kDisabledControlOpacity = 0.5;

}  // namespace controls
