// The one source of time: every timer and every reading of the local time goes through it,
// so the program can run on the wall clock or on virtual time.
#pragma once

#include <functional>
#include <memory>

#include "date_time.h"

namespace timing {

// A periodic timer. start() (re)starts it with its first tick one whole period later;
// stop() stops it; ticks arrive on the GUI thread, one handler at a time.
class PeriodicTimer {
  public:
    virtual ~PeriodicTimer() = default;
    virtual void start(int periodMs) = 0;
    virtual void stop() = 0;
};

class TimeSource {
  public:
    virtual ~TimeSource() = default;
    virtual DateTime localNow() = 0;
    virtual std::unique_ptr<PeriodicTimer> createTimer(std::function<void()> onTick) = 0;
};

}  // namespace timing
