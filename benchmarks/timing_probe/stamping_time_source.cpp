/*
 * Wraps each system timer so that its starts, stops and ticks are logged under a number given in
 * creation order. A tick is stamped before the program's handler runs. ticking() names the timer
 * only while that handler runs. The after-tick observer is called once ticking is back to -1, with
 * the same stamp.
 */
#include "stamping_time_source.h"

#include <algorithm>
#include <string>

namespace probe {

class StampingTimeSource::Timer final : public timing::PeriodicTimer {
  public:
    Timer(StampingTimeSource& source, int number, std::function<void()> onTick)
        : source_(source), number_(number) {
        inner_ = source.system_.createTimer([this, onTick = std::move(onTick)] {
            const Stamp tickedAt = now();
            source_.log_.write("tick", tickedAt, std::to_string(number_));
            // Lets a shut-down request raised inside onTick log which timer's tick caused it.
            source_.ticking_ = number_;
            onTick();
            source_.ticking_ = -1;
            if (source_.afterTick_) {
                source_.afterTick_(number_, tickedAt);
            }
        });
    }

    void start(int periodMs) override {
        source_.log_.write("timer-start", now(),
                           std::to_string(number_) + " " + std::to_string(periodMs));
        std::vector<int>& started = source_.started_;
        // A restart keeps the timer's first place in startedTimers().
        if (std::find(started.begin(), started.end(), number_) == started.end()) {
            started.push_back(number_);
        }
        inner_->start(periodMs);
    }
    void stop() override {
        source_.log_.write("timer-stop", now(), std::to_string(number_));
        inner_->stop();
    }

  private:
    StampingTimeSource& source_;
    int number_;
    std::unique_ptr<timing::PeriodicTimer> inner_;
};

std::unique_ptr<timing::PeriodicTimer> StampingTimeSource::createTimer(
    std::function<void()> onTick) {
    return std::make_unique<Timer>(*this, created_++, std::move(onTick));
}

}  // namespace probe
