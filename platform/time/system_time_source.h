// Wall-clock time: local time from the C library, timers from Qt's precise timers.
#pragma once

#include "time/time_source.h"

namespace timing {

class SystemTimeSource final : public TimeSource {
  public:
    DateTime localNow() override;
    std::unique_ptr<PeriodicTimer> createTimer(std::function<void()> onTick) override;
};

}  // namespace timing
