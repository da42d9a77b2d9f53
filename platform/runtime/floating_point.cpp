/*
 * Puts the floating-point environment in a known state, using each platform's own call to mask
 * exceptions.
 */
#include "runtime/floating_point.h"

#include <cfenv>

namespace rt {

void setInitialFloatingPointEnvironment() {
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
#if defined(__GLIBC__)
    fedisableexcept(FE_ALL_EXCEPT);
#elif defined(_WIN32)
    _controlfp(_MCW_EM, _MCW_EM);
#endif
}

}  // namespace rt
