// The operating system's shut-down operation: power off, restart, log off, suspend, hibernate.
#pragma once

#include <cstdint>
#include <memory>

namespace power {

// The action modes the operation understands.
enum class ActionMode : std::int32_t {
    PowerOff = 1,
    Restart = 2,
    LogOff = 3,
    Suspend = 4,
    Hibernate = 5,
};

// Whether `mode` names one of the actions above; every operation refuses any other.
constexpr bool isActionMode(std::int32_t mode) {
    return mode >= static_cast<std::int32_t>(ActionMode::PowerOff) &&
           mode <= static_cast<std::int32_t>(ActionMode::Hibernate);
}

class ShutdownOperation {
  public:
    virtual ~ShutdownOperation() = default;
    // Asks the system for the action of `mode` (1 to 5); `force` skips whatever would delay or
    // veto it. Returns whether the system took the request. A mode outside 1..5 gives false at
    // once. Synchronous, and never throws.
    virtual bool shutDown(std::int32_t mode, bool force) = 0;
};

// The operation of the platform the program is built for.
std::unique_ptr<ShutdownOperation> makeSystemShutdownOperation();

}  // namespace power
