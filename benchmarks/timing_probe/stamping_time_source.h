// The system time source with a witness: every timer it makes is numbered in creation order,
// and each start and each tick is stamped before the program's handler runs. After a tick the
// observer is told which timer it was, so that the probe can look at what the handler did.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "probe_log.h"
#include "time/system_time_source.h"

namespace probe {

class StampingTimeSource final : public timing::TimeSource {
  public:
    using AfterTick = std::function<void(int timer, Stamp tickedAt)>;

    explicit StampingTimeSource(ProbeLog& log) : log_(log) {}

    void setAfterTick(AfterTick afterTick) { afterTick_ = std::move(afterTick); }
    // The numbers of the timers started so far, in the order of their first start.
    const std::vector<int>& startedTimers() const { return started_; }
    // The number of the timer whose tick is being handled, or -1 between ticks.
    int ticking() const { return ticking_; }

    timing::DateTime localNow() override { return system_.localNow(); }
    std::unique_ptr<timing::PeriodicTimer> createTimer(std::function<void()> onTick) override;

  private:
    class Timer;

    ProbeLog& log_;
    timing::SystemTimeSource system_;
    AfterTick afterTick_;
    std::vector<int> started_;
    int created_ = 0;
    int ticking_ = -1;
};

}  // namespace probe
