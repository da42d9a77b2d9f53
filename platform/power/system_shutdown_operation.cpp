/*
 * Picks the platform's shut-down operation at compile time: the Windows one on Windows, the logind
 * one elsewhere.
 */
#include "power/shutdown_operation.h"

#ifdef _WIN32
#include "power/windows_shutdown_operation.h"
#else
#include "power/logind_shutdown_operation.h"
#endif

namespace power {

std::unique_ptr<ShutdownOperation> makeSystemShutdownOperation() {
#ifdef _WIN32
    return std::make_unique<WindowsShutdownOperation>();
#else
    return std::make_unique<LogindShutdownOperation>();
#endif
}

}  // namespace power
