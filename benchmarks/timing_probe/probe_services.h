// The parts of rt::Services that the probe takes as the real program has them (Qt's event
// loop) or that only need to say what went wrong (the error box becomes a line on stderr).
#pragma once

#include <string>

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

}  // namespace probe
