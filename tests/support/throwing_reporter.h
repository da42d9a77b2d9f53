// A fatal error reporter for tests: instead of showing the error box and ending the process,
// it throws, so a test can look at the box's text and go on.
#pragma once

#include <string>

#include "runtime/services.h"

namespace test_support {

struct FatalReported {
    std::string text;  // the box's text, UTF-8
};

class ThrowingReporter final : public rt::FatalErrorReporter {
  public:
    [[noreturn]] void reportAndExit(const std::string& boxTextGbk) override;
};

}  // namespace test_support
