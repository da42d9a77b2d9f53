// The shut-down operation on Windows: ExitWindowsEx for power off, restart and log off,
// SetSystemPowerState for suspend and hibernate, after enabling the shut-down privilege on the
// NT family.
#pragma once

#include <cstdint>

#include "power/shutdown_operation.h"

namespace power {

class WindowsShutdownOperation final : public ShutdownOperation {
  public:
    bool shutDown(std::int32_t mode, bool force) override;
};

}  // namespace power
