#pragma once

#include <optional>
#include <string>

#include "runtime/runtime.h"

namespace rt {

// Runs the program on the desktop: the wall clock, the system's shut-down operation, the
// error box and Qt's event loop. Returns the process's exit status.
int runApplication(int argc, char** argv, const Program& program);

// The embedded window template's bytes, or nothing when it cannot be read.
std::optional<std::string> readEmbeddedTemplate();

}  // namespace rt
