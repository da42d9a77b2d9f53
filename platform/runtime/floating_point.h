#pragma once

namespace rt {

// Rounding to nearest with every floating-point exception masked: an overflow gives an
// infinity and an invalid operation a NaN, and nothing traps.
void setInitialFloatingPointEnvironment();

}  // namespace rt
