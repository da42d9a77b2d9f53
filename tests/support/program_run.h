// A program run with a test's body in place of its message loop: when the body runs, the
// window is loaded and shown, its timers go on the given time source, and every shut-down
// request is recorded instead of sent.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/runtime.h"
#include "support/recording_shutdown_operation.h"
#include "time/time_source.h"

namespace test_support {

class ProgramRun {
  public:
    explicit ProgramRun(timing::TimeSource& time) : time_(time) {}

    // Runs `program` from its entry with its embedded window template, `body` standing in
    // for the message loop. Returns the text of a fatal error (UTF-8), or nothing.
    [[nodiscard]] std::optional<std::string> run(const rt::Program& program,
                                                 std::function<void(rt::Runtime&)> body);

    power::RecordingShutdownOperation& shutdown() { return shutdown_; }

  private:
    timing::TimeSource& time_;
    power::RecordingShutdownOperation shutdown_;
};

}  // namespace test_support
