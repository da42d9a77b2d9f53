// The parts of rt::Services that the probe takes as the real program has them (Qt's event
// loop), that only need to say what went wrong (the error box becomes a line on stderr), or
// that only need to tell the probe what was asked (the shut-down request).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "runtime/services.h"

namespace probe {

class QtMessageLoop final : public rt::MessageLoop {
  public:
    void run() override;
    void quit() override;
};

// A fatal error ends the probe as it would end the program, with status 255.
class StderrReporter final : public rt::FatalErrorReporter {
  public:
    [[noreturn]] void reportAndExit(const std::string& boxTextGbk) override;
};

// Asks the system for nothing: tells the probe of each request instead.
class ObservedShutdown final : public power::ShutdownOperation {
  public:
    using Observer = std::function<void(std::int32_t mode, bool force)>;
    void setObserver(Observer observer) { observer_ = std::move(observer); }
    void request(std::int32_t mode, bool force, Answer answer) override;

  private:
    Observer observer_;
};

}  // namespace probe
