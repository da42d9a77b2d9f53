// The countdown's tick, run by the real handler of 时钟1 on virtual time: each tick takes 1
// from the count in 标签EX2, and the tick whose new count has a whole part of zero stops the
// timer, shows "启动任务……" and asks once for the checked action (关机: mode 1, forced).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/handlers.h"
#include "app/main_window.h"
#include "runtime/runtime.h"
#include "support/program_run.h"
#include "support/recording_shutdown_operation.h"
#include "support/virtual_time_source.h"
#include "text/gbk.h"

namespace {

using namespace shutdown_timer;
using Call = power::RecordingShutdownOperation::Call;

struct TickCase {
    std::string start;                // the count in 标签EX2 when 时钟1 starts
    int ticks;                        // ticks run; a case that fires does so on the last one
    std::vector<std::string> labels;  // 标签EX2 after each tick, from the first (may be fewer)
    bool fires;
};

void PrintTo(const TickCase& c, std::ostream* out) {
    *out << "from \"" << c.start << "\", " << c.ticks << " ticks" << (c.fires ? ", fires" : "");
}

// The counts "from", "from - 1", ... "to", each followed by `fraction`.
std::vector<std::string> counts(std::int64_t from, std::int64_t to,
                                const std::string& fraction = "") {
    std::vector<std::string> labels;
    for (std::int64_t count = from; count >= to; --count) {
        labels.push_back(std::to_string(count) + fraction);
    }
    return labels;
}

class CountdownTick : public ::testing::TestWithParam<TickCase> {
  protected:
    timing::VirtualTimeSource time;
    test_support::ProgramRun run{time};
};

TEST_P(CountdownTick, CountsDownAndFiresOnlyAtAWholeZero) {
    const TickCase& c = GetParam();
    ASSERT_LE(c.labels.size(), static_cast<std::size_t>(c.ticks));
    const auto result = run.run(program(), [&](rt::Runtime& rt) {
        const std::string status = gbk::toUtf8(rt.text(标签EX3, rt::LabelEx::Caption));
        rt.setText(标签EX2, rt::LabelEx::Caption, c.start);
        rt.setInteger(时钟1, rt::Timer::Period, 1000);
        for (int tick = 1; tick <= c.ticks; ++tick) {
            SCOPED_TRACE("tick " + std::to_string(tick));
            time.advance(1000);
            const bool fired = c.fires && tick == c.ticks;
            if (static_cast<std::size_t>(tick) <= c.labels.size()) {
                ASSERT_EQ(rt.text(标签EX2, rt::LabelEx::Caption), c.labels[tick - 1]);
            }
            ASSERT_EQ(run.shutdown().calls().size(), fired ? 1u : 0u);
            ASSERT_EQ(rt.integer(时钟1, rt::Timer::Period), fired ? 0 : 1000);
        }
        if (!c.fires) {
            EXPECT_EQ(gbk::toUtf8(rt.text(标签EX3, rt::LabelEx::Caption)), status);
            return;
        }
        EXPECT_EQ(gbk::toUtf8(rt.text(标签EX3, rt::LabelEx::Caption)), "启动任务……");
        const std::vector<Call> once{Call{1, true}};
        EXPECT_EQ(run.shutdown().calls(), once);
        // The timer has stopped: the count stays and nothing is asked again.
        const std::string last = rt.text(标签EX2, rt::LabelEx::Caption);
        time.advance(5000);
        EXPECT_EQ(rt.text(标签EX2, rt::LabelEx::Caption), last);
        EXPECT_EQ(run.shutdown().calls().size(), 1u);
    });
    EXPECT_EQ(result, std::nullopt) << "the program ended with a fatal error";
}

INSTANTIATE_TEST_SUITE_P(
    Table, CountdownTick,
    ::testing::Values(
        // Whole seconds count down to 0 and fire there.
        TickCase{"300", 300, counts(299, 0), true}, TickCase{"30", 30, counts(29, 0), true},
        TickCase{"1", 1, {"0"}, true},
        // A fraction fires on the tick that leaves it alone: 0.6 and -0.4 have a whole zero.
        TickCase{"30.6", 30, counts(29, 0, ".6"), true}, TickCase{"0.6", 1, {"-0.4"}, true},
        // Zero and negative counts run on into the negatives and never fire.
        TickCase{"0", 500, counts(-1, -500), false}, TickCase{"-60", 500, counts(-61, -560), false},
        // A fraction below 0.0001 is written in exponent form, whose whole part is not zero;
        // the next tick lands just above -1 and fires.
        TickCase{"3.00001", 4, {"2.00001", "1.00001", "1.000000000007e-005", "-0.99999"}, true},
        // Just under one second: the first tick leaves a tiny negative in exponent form, and
        // the count never has a whole zero.
        TickCase{"0.99995", 100, {"-4.999999999999e-005", "-1.00005", "-2.00005"}, false},
        // From 10^13 on, taking 1 away no longer changes the 13-digit text: the count stays.
        TickCase{"2e+013", 3, {"2e+013", "2e+013", "2e+013"}, false},
        TickCase{"6e+013", 3, {"6e+013", "6e+013", "6e+013"}, false},
        TickCase{"6e+021", 3, {"6e+021", "6e+021", "6e+021"}, false},
        TickCase{"-2e+013", 3, {"-2e+013", "-2e+013", "-2e+013"}, false},
        // 10^13 itself still changes: one less has only 13 digits.
        TickCase{"1e+013", 2, {"9999999999999", "9999999999998"}, false}));

}  // namespace
