// Virtual time for tests and the scenario runner: nothing moves until advance() is called,
// and then every due tick runs in time order, exactly.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "time/time_source.h"

namespace timing {

class VirtualTimeSource final : public TimeSource {
  public:
    VirtualTimeSource();
    ~VirtualTimeSource() override;

    // Sets the local time of day (the date stays); timers keep their remaining waits.
    void setLocalTime(int hour, int minute, int second);

    // Lets `ms` milliseconds pass. Every running timer ticks at each of its due times up to
    // and including the end, in time order; at equal times the timer started first goes first.
    void advance(std::int64_t ms);

    std::int64_t elapsedMs() const { return nowMs_; }

    DateTime localNow() override;
    std::unique_ptr<PeriodicTimer> createTimer(std::function<void()> onTick) override;

  private:
    class Timer;
    struct Schedule {
        std::int64_t due;
        std::uint64_t startOrder;
        bool operator<(const Schedule& other) const {
            return std::pair(due, startOrder) < std::pair(other.due, other.startOrder);
        }
    };

    void schedule(Timer* timer, std::int64_t due);
    void reschedule(Timer* timer, std::int64_t due);
    void unschedule(Timer* timer);

    std::int64_t nowMs_ = 0;
    std::int64_t dayOffsetMs_;  // local time of day at nowMs_ == 0
    std::uint64_t nextStartOrder_ = 0;
    std::map<Schedule, Timer*> queue_;
};

}  // namespace timing
