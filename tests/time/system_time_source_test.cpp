// The wall clock's local time follows a change of time zone while the program runs.
#include "time/system_time_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

int secondsOfDay(const timing::DateTime& time) {
    return time.hour * 3600 + time.minute * 60 + time.second;
}

// How far `later` is ahead of `earlier` on the clock face, 0 to a day.
int aheadBy(const timing::DateTime& earlier, const timing::DateTime& later) {
    return ((secondsOfDay(later) - secondsOfDay(earlier)) % 86400 + 86400) % 86400;
}

// Sets TZ for the test and puts back what was there.
class TimeZone {
  public:
    TimeZone() {
        if (const char* zone = std::getenv("TZ")) {
            saved_ = zone;
        }
    }
    ~TimeZone() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

    void set(const char* zone) { setenv("TZ", zone, 1); }

  private:
    std::optional<std::string> saved_;
};

TEST(SystemTimeSource, LocalTimeFollowsAChangeOfZone) {
    // POSIX zone rules need no zone files: UTC, and nine hours east without daylight saving.
    constexpr int kNineHours = 9 * 3600;
    constexpr int kSlack = 2;  // a second may turn between two readings
    timing::SystemTimeSource clock;
    TimeZone zone;

    zone.set("UTC0");
    const timing::DateTime utc = clock.localNow();
    zone.set("JST-9");
    const timing::DateTime east = clock.localNow();
    zone.set("UTC0");
    const timing::DateTime back = clock.localNow();

    EXPECT_GE(aheadBy(utc, east), kNineHours);
    EXPECT_LE(aheadBy(utc, east), kNineHours + kSlack);
    EXPECT_GE(aheadBy(back, east), kNineHours - kSlack);
    EXPECT_LE(aheadBy(back, east), kNineHours);
}

}  // namespace
