// The program's entry puts the floating-point environment into its initial state before the
// window is loaded, whatever state the process was started in: the handlers' arithmetic counts
// on rounding to nearest and on an overflow giving an infinity rather than a trap.
#include <gtest/gtest.h>

#include <cfenv>
#include <optional>
#include <string>

#include "app/handlers.h"
#include "support/program_run.h"
#include "support/virtual_time_source.h"

namespace {

TEST(ProgramStart, HandlersRunInTheInitialFloatingPointEnvironment) {
    std::fesetround(FE_UPWARD);
#if defined(__GLIBC__)
    feenableexcept(FE_OVERFLOW | FE_INVALID);
#endif
    int rounding = -1;
    int trapping = -1;
    timing::VirtualTimeSource time;
    test_support::ProgramRun run(time);
    const std::optional<std::string> fatal = run.run(shutdown_timer::program(), [&](rt::Runtime&) {
        rounding = std::fegetround();
#if defined(__GLIBC__)
        trapping = fegetexcept();
#else
            trapping = 0;
#endif
    });
    std::fesetround(FE_TONEAREST);
#if defined(__GLIBC__)
    fedisableexcept(FE_ALL_EXCEPT);
#endif

    EXPECT_EQ(fatal, std::nullopt);
    EXPECT_EQ(rounding, FE_TONEAREST);
    EXPECT_EQ(trapping, 0);
}

}  // namespace
