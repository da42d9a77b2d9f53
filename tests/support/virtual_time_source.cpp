/*
 * Provides a simulated clock in which time moves only inside advance, firing due timers one at a
 * time in key order. queue_ maps a Schedule key (due time plus start order) to its Timer. schedule
 * assigns a fresh start order, reschedule keeps the old one, and unschedule erases by the key each
 * Timer keeps. Local time is the elapsed ms plus dayOffsetMs_, converted to a date by day-count
 * arithmetic. setLocalTime changes only that offset, so timers keep their due times. A Timer
 * unschedules itself in its destructor, so it must not outlive its source.
 */
#include "support/virtual_time_source.h"

namespace timing {
namespace {

constexpr std::int64_t kMsPerDay = 24LL * 60 * 60 * 1000;
// The virtual clock starts on a fixed day at noon.
constexpr std::int64_t kNoonMs = 12LL * 60 * 60 * 1000;
// The fixed starting day, which localNow reports at noon before any advance.
constexpr int kFirstYear = 2026, kFirstMonth = 1, kFirstDay = 1;

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void civilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // Shifts the count so that day 0 is 0000-03-01, so a leap day falls at the end of a year. Era
    // is a 400-year cycle of 146097 days, and the subtraction makes the division round down for
    // negative days.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // mp is the month counted from March as 0. Each group of five months spans 153 days.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the next civil year, because the shifted year starts in
    // March.
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

std::int64_t daysFromCivil(int year, int month, int day) {
    // Converts in the reverse direction, treating January and February as months of the previous
    // year.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace

class VirtualTimeSource::Timer final : public PeriodicTimer {
  public:
    Timer(VirtualTimeSource& source, std::function<void()> onTick)
        : source_(source), onTick_(std::move(onTick)) {}
    ~Timer() override { stop(); }

    // Stopping first drops any pending tick and gives the timer a new start order. A period of
    // zero or less leaves the timer stopped.
    void start(int periodMs) override {
        stop();
        if (periodMs <= 0) {
            return;
        }
        periodMs_ = periodMs;
        source_.schedule(this, source_.nowMs_ + periodMs_);
    }
    void stop() override {
        source_.unschedule(this);
        periodMs_ = 0;
    }

    // Runs one tick that was due at `due`, then schedules the next unless the handler
    // stopped or restarted the timer meanwhile.
    void fire(std::int64_t due) {
        // This flag is cleared before the handler runs, so a start call inside the handler can be
        // detected afterwards.
        scheduled_ = false;
        const std::int64_t period = periodMs_;
        onTick_();
        // If the handler stopped the timer, periodMs_ is 0 and no tick is scheduled. If it
        // restarted the timer, scheduled_ is set and the new schedule stands. The next due time
        // counts from due, not from the current time, so ticks stay at exact multiples of the
        // period.
        if (!scheduled_ && periodMs_ == period && period > 0) {
            source_.reschedule(this, due + period);
        }
    }

    // Public so the source can read them. key_ is the exact map key needed for erasing.
    bool scheduled_ = false;
    Schedule key_{};

  private:
    VirtualTimeSource& source_;
    std::function<void()> onTick_;
    int periodMs_ = 0;
};

// The offset is the ms from 1970-01-01 to the first day at noon, while elapsed time starts at 0.
VirtualTimeSource::VirtualTimeSource()
    : dayOffsetMs_(daysFromCivil(kFirstYear, kFirstMonth, kFirstDay) * kMsPerDay + kNoonMs) {}

VirtualTimeSource::~VirtualTimeSource() = default;

void VirtualTimeSource::setLocalTime(int hour, int minute, int second) {
    const std::int64_t absolute = dayOffsetMs_ + nowMs_;
    // Truncates to midnight of the current local day, so the new time stays on the same date.
    const std::int64_t dayStart = absolute - (absolute % kMsPerDay);
    const std::int64_t timeOfDay = ((hour * 60LL + minute) * 60 + second) * 1000;
    // Chosen so that dayOffsetMs_ + nowMs_ equals midnight plus the requested time of day.
    dayOffsetMs_ = dayStart + timeOfDay - nowMs_;
}

void VirtualTimeSource::advance(std::int64_t ms) {
    // A negative step counts as zero, so time never goes backwards.
    const std::int64_t end = nowMs_ + (ms > 0 ? ms : 0);
    while (!queue_.empty() && queue_.begin()->first.due <= end) {
        // The key and pointer are copied before the erase. Setting nowMs_ to the due time first
        // lets a handler read its own tick time. Ticks rescheduled inside the window fire in the
        // same call; for example, a 300 ms timer fires three times within 900 ms.
        const auto [key, timer] = *queue_.begin();
        queue_.erase(queue_.begin());
        nowMs_ = key.due;
        timer->fire(key.due);
    }
    // After the last due tick the clock moves on to the requested end, even when no timer was due.
    nowMs_ = end;
}

DateTime VirtualTimeSource::localNow() {
    const std::int64_t absolute = dayOffsetMs_ + nowMs_;
    const std::int64_t days = absolute / kMsPerDay;
    // Milliseconds are truncated away, which is why 23:59:58 plus 1999 ms still reads 23:59:59.
    const std::int64_t secondsOfDay = (absolute % kMsPerDay) / 1000;
    DateTime now;
    civilFromDays(days, now.year, now.month, now.day);
    now.hour = static_cast<int>(secondsOfDay / 3600);
    now.minute = static_cast<int>(secondsOfDay / 60 % 60);
    now.second = static_cast<int>(secondsOfDay % 60);
    return now;
}

std::unique_ptr<PeriodicTimer> VirtualTimeSource::createTimer(std::function<void()> onTick) {
    return std::make_unique<Timer>(*this, std::move(onTick));
}

void VirtualTimeSource::schedule(Timer* timer, std::int64_t due) {
    // Each schedule takes a fresh, increasing order, which keeps keys unique and breaks ties by
    // start order.
    timer->key_ = Schedule{due, nextStartOrder_++};
    timer->scheduled_ = true;
    queue_.emplace(timer->key_, timer);
}

void VirtualTimeSource::reschedule(Timer* timer, std::int64_t due) {
    // The next tick of a running timer keeps its place among timers started before it.
    timer->key_.due = due;
    timer->scheduled_ = true;
    queue_.emplace(timer->key_, timer);
}

void VirtualTimeSource::unschedule(Timer* timer) {
    if (timer->scheduled_) {
        // Only a scheduled timer is in the map, so the flag prevents erasing a key that was never
        // added.
        queue_.erase(timer->key_);
        timer->scheduled_ = false;
    }
}

}  // namespace timing
