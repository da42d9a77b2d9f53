#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "runtime/floating_point.h"
#include "text/texts.h"

namespace {

// The handlers count on overflow giving an infinity and invalid operations a NaN, never a trap,
// and on rounding to nearest; whatever state the environment was left in before.
TEST(FloatingPoint, InitialEnvironmentRoundsToNearestAndNeverTraps) {
    std::fesetround(FE_UPWARD);
    rt::setInitialFloatingPointEnvironment();
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);

    volatile double huge = std::numeric_limits<double>::max();
    volatile double zero = 0.0;
    const double overflow = huge * 60.0;
    const double invalid = zero / zero;
    EXPECT_TRUE(std::isinf(overflow));
    EXPECT_TRUE(std::isnan(invalid));
    EXPECT_EQ(texts::ofDouble(overflow), "1.#INF");
    EXPECT_EQ(texts::truncate(invalid), std::numeric_limits<std::int64_t>::min());
}

}  // namespace
