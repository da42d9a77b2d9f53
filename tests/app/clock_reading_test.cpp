// The clock tick at the turn of a minute or an hour. On virtual time a tick never straddles
// a change of second, so the clock used here can be told to let its second turn right after
// a given reading within the next tick: a tick that took hour, minute and second from separate
// readings would then show a mixed time such as 12:00:00 at 12:59:59 -> 13:00:00.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "app/handlers.h"
#include "app/main_window.h"
#include "runtime/runtime.h"
#include "support/program_run.h"
#include "support/virtual_time_source.h"

namespace {

using namespace shutdown_timer;

// Virtual time whose second can turn in the middle of a tick.
class TurningClock final : public timing::TimeSource {
  public:
    timing::VirtualTimeSource& time() { return time_; }

    // After `reads` more readings of the local time, the time of day moves on one second.
    void turnAfterReads(int reads) { readsBeforeTurn_ = reads; }

    timing::DateTime localNow() override {
        const timing::DateTime now = time_.localNow();
        if (readsBeforeTurn_ > 0 && --readsBeforeTurn_ == 0) {
            const int next = (now.hour * 3600 + now.minute * 60 + now.second + 1) % 86400;
            time_.setLocalTime(next / 3600, next / 60 % 60, next % 60);
        }
        return now;
    }
    std::unique_ptr<timing::PeriodicTimer> createTimer(std::function<void()> onTick) override {
        return time_.createTimer(std::move(onTick));
    }

  private:
    timing::VirtualTimeSource time_;
    int readsBeforeTurn_ = 0;
};

std::string clockText(const timing::DateTime& time) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
    return text;
}

class ClockReading : public ::testing::Test {
  protected:
    // Runs the real program with its embedded window; `body` stands in for the message loop.
    void runProgram(std::function<void(rt::Runtime&)> body) {
        EXPECT_EQ(run.run(program(), std::move(body)), std::nullopt)
            << "the program ended with a fatal error";
    }

    TurningClock clock;
    test_support::ProgramRun run{clock};
};

struct TurnCase {
    int hour, minute, second;  // the local time at the tick whose second turns
    int readsBeforeTurn;
    std::string before, after;  // the two true times around the turn
    std::string mixed;          // what separate readings would show
};

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.before << " to " << c.after << " after reading " << c.readsBeforeTurn;
}

class ClockAtATurn : public ClockReading, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(ClockAtATurn, ShowsOneTrueTimeAndTheNextTickTheTimeAfterIt) {
    const TurnCase c = GetParam();
    // The window is created at virtual time 0 and the clock's first tick comes one second later.
    const int start = c.hour * 3600 + c.minute * 60 + c.second - 1;
    clock.time().setLocalTime(start / 3600, start / 60 % 60, start % 60);
    runProgram([&](rt::Runtime& rt) {
        clock.turnAfterReads(c.readsBeforeTurn);
        clock.time().advance(1000);
        clock.turnAfterReads(0);
        const std::string shown = rt.text(编辑框EX6, rt::EditboxEx::Content);
        EXPECT_NE(shown, c.mixed);
        EXPECT_TRUE(shown == c.before || shown == c.after) << "the clock box shows " << shown;

        clock.time().advance(1000);
        EXPECT_EQ(rt.text(编辑框EX6, rt::EditboxEx::Content), clockText(clock.time().localNow()));
    });
}

INSTANTIATE_TEST_SUITE_P(
    Turns, ClockAtATurn,
    ::testing::Values(
        // The second turns after the first reading: an hour taken before the turn.
        TurnCase{12, 59, 59, 1, "12:59:59", "13:00:00", "12:00:00"},
        TurnCase{23, 59, 59, 1, "23:59:59", "00:00:00", "23:00:00"},
        // The second turns after the second reading: a minute taken before the turn.
        TurnCase{12, 59, 59, 2, "12:59:59", "13:00:00", "12:59:00"},
        TurnCase{12, 34, 59, 2, "12:34:59", "12:35:00", "12:34:00"}));

// A target of 12:00:00 set at 12:30 waits for noon the next day; a clock box that showed
// 12:00:00 at the turn to 13:00:00 would set it off 23 hours early.
TEST_F(ClockReading, ATargetOfTheHourBeforeIsNotReachedAtTheTurnOfTheHour) {
    clock.time().setLocalTime(12, 30, 0);
    runProgram([&](rt::Runtime& rt) {
        rt.setText(编辑框EX2, rt::EditboxEx::Content, "12");
        rt.setText(编辑框EX3, rt::EditboxEx::Content, "00");
        rt.setText(编辑框EX4, rt::EditboxEx::Content, "00");
        超级按钮EX3_被单击(rt);
        clock.time().advance((29 * 60 + 58) * 1000);
        ASSERT_EQ(rt.text(编辑框EX6, rt::EditboxEx::Content), "12:59:58");
        // The tick at 12:59:59 sees the hour turn after its first reading; the clock-time
        // tick of the same moment follows it.
        clock.turnAfterReads(1);
        clock.time().advance(1000);
        clock.turnAfterReads(0);
        clock.time().advance(5000);
        EXPECT_TRUE(run.shutdown().calls().empty());
        EXPECT_EQ(rt.integer(时钟3, rt::Timer::Period), 1000);
    });
}

}  // namespace
