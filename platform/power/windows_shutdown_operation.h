// The shut-down operation on Windows: enables the shut-down privilege, then ExitWindowsEx for
// power off, restart and log off, SetSystemPowerState for suspend and hibernate. These calls
// only hand the request to Windows and return, so the answer comes at once, on the caller's
// thread.
#pragma once

#include <cstdint>

#include "power/shutdown_operation.h"

namespace power {

class WindowsShutdownOperation final : public ShutdownOperation {
  public:
    void request(std::int32_t mode, bool force, Answer answer) override;
};

}  // namespace power
