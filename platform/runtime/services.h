// What the runtime stands on, injected so that tests and the scenario runner can swap
// the wall clock, the shut-down operation, the error box and the message loop.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "power/shutdown_operation.h"
#include "time/time_source.h"

namespace rt {

class FatalErrorReporter {
  public:
    virtual ~FatalErrorReporter() = default;
    // Shows the error box text and ends the process; never returns.
    [[noreturn]] virtual void reportAndExit(const std::string& boxTextGbk) = 0;
};

class MessageLoop {
  public:
    virtual ~MessageLoop() = default;
    virtual void run() = 0;
    // Asks run() to return; called when the last window is gone.
    virtual void quit() = 0;
};

struct Services {
    timing::TimeSource& time;
    power::ShutdownOperation& shutdown;
    FatalErrorReporter& fatalReporter;
    MessageLoop& messageLoop;
    // The window template's bytes, or nothing when it cannot be read.
    std::function<std::optional<std::string>()> readTemplate;
};

}  // namespace rt
