// Drives the window as a user would, through real mouse and key events: a clock-time wait far
// away, and one-minute countdowns one after the other, each restarted (pause, new minutes,
// start) as soon as the one before has requested its action.
#pragma once

#include <string>

#include "probe_log.h"
#include "runtime/runtime.h"
#include "stamping_time_source.h"

class QWidget;

namespace probe {

class CountdownDriver {
  public:
    CountdownDriver(rt::Runtime& runtime, StampingTimeSource& time, ProbeLog& log)
        : runtime_(runtime), time_(time), log_(log) {}

    // Called once the window is up: finds the clock's timer and starts both modes.
    void begin();
    // The clock's timer: the one timer that was running before any input.
    int clockTimer() const { return clockTimer_; }
    // Called from the shut-down operation; the restart waits until the tick has returned.
    void actionRequested();
    // Closes the window, which ends the program's message loop.
    void finish();
    // Logs the clock box's text after a tick of the clock's timer.
    void clockTicked(Stamp tickedAt);

  private:
    void startCountdown();
    void startClockTimeWait();
    QWidget* widget(const char* name);
    std::string text(const char* name);
    [[noreturn]] void fail(const std::string& what);

    rt::Runtime& runtime_;
    StampingTimeSource& time_;
    ProbeLog& log_;
    int clockTimer_ = -1;
    bool finished_ = false;
};

}  // namespace probe
