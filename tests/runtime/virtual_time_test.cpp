/*
 * Tests VirtualTimeSource: timers fire only inside advance, at each multiple of their period.
 * Ticks at equal times follow the order in which their timers were started, and restarting a timer
 * resets its phase. A handler may stop its own timer, the local clock wraps at midnight, and
 * setting the local time leaves pending timers untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/virtual_time_source.h"

namespace {

using timing::VirtualTimeSource;

TEST(VirtualTime, TicksAtEachDueTimeUpToAndIncludingTheEnd) {
    VirtualTimeSource time;
    std::vector<std::int64_t> ticks;
    auto timer = time.createTimer([&] { ticks.push_back(time.elapsedMs()); });
    timer->start(300);
    // 899 ms ends just before the tick due at 900. The next advance reaches 900, and the end of an
    // advance counts as reached.
    time.advance(899);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{300, 600}));
    time.advance(1);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{300, 600, 900}));
}

TEST(VirtualTime, EqualTimesTickInTheOrderTheTimersWereStarted) {
    VirtualTimeSource time;
    std::string order;
    auto b = time.createTimer([&] { order += 'b'; });
    auto a = time.createTimer([&] { order += 'a'; });
    a->start(500);
    b->start(1000);  // started later: at 1000 ms, a goes first
    time.advance(2000);
    // a took start order 0 and b took 1. The ticks fall at 500 (a), 1000 (a, then b), 1500 (a) and
    // 2000 (a, then b), giving "aabaab".
    EXPECT_EQ(order, "aabaab");
}

TEST(VirtualTime, RestartingPutsTheFirstTickOneWholePeriodLater) {
    VirtualTimeSource time;
    std::vector<std::int64_t> ticks;
    auto timer = time.createTimer([&] { ticks.push_back(time.elapsedMs()); });
    timer->start(1000);
    time.advance(700);
    // Restarting at 700 ms drops the pending tick at 1000, so the first tick lands at 700 + 1000 =
    // 1700.
    timer->start(1000);
    time.advance(1700);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{1700}));  // not 1000
}

TEST(VirtualTime, AHandlerThatStopsItsTimerGetsNoFurtherTick) {
    VirtualTimeSource time;
    int ticks = 0;
    // The pointer is declared before the lambda so the lambda can capture it by reference. The
    // timer is assigned before any tick can run.
    std::unique_ptr<timing::PeriodicTimer> timer;
    timer = time.createTimer([&] {
        if (++ticks == 3) {
            timer->stop();
        }
    });
    timer->start(10);
    time.advance(1000);
    EXPECT_EQ(ticks, 3);
}

TEST(VirtualTime, LocalTimeAdvancesAndWrapsAtMidnight) {
    VirtualTimeSource time;
    time.setLocalTime(23, 59, 58);
    const timing::DateTime before = time.localNow();
    EXPECT_EQ(before.hour, 23);
    EXPECT_EQ(before.second, 58);
    time.advance(1999);  // whole seconds only: still 23:59:59
    EXPECT_EQ(time.localNow().second, 59);
    time.advance(1);
    const timing::DateTime after = time.localNow();
    EXPECT_EQ(after.hour, 0);
    EXPECT_EQ(after.minute, 0);
    EXPECT_EQ(after.second, 0);
    // Crossing midnight moves the date on as well.
    EXPECT_NE(after.day, before.day);
}

TEST(VirtualTime, SettingTheClockKeepsTimersWaiting) {
    VirtualTimeSource time;
    int ticks = 0;
    auto timer = time.createTimer([&] { ++ticks; });
    timer->start(1000);
    time.advance(400);
    // Only the local clock moves here. Elapsed time stays at 400, so the tick is still due at
    // elapsed 1000, which is 600 ms later.
    time.setLocalTime(8, 30, 0);
    time.advance(599);
    EXPECT_EQ(ticks, 0);
    time.advance(1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(time.localNow().hour, 8);
    EXPECT_EQ(time.localNow().minute, 30);
    EXPECT_EQ(time.localNow().second, 0);
}

}  // namespace
