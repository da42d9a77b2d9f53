// The operating system's shut-down operation: power off, restart, log off, suspend, hibernate.
#pragma once

#include <cstdint>
#include <functional>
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
    // Whether the system took one request. May be called on another thread than the one that
    // made the request; an empty answer is allowed.
    using Answer = std::function<void(bool taken)>;

    virtual ~ShutdownOperation() = default;

    // Asks the system for the action of `mode` (1 to 5); `force` skips whatever would delay or
    // veto it. Requests go out one after the other in the order they were made; `answer` hears
    // the outcome once, unless the operation is destroyed before the request has ended (the
    // request is then abandoned). A mode outside 1..5 is answered false without asking. Never
    // throws, and never waits for anything outside the process.
    virtual void request(std::int32_t mode, bool force, Answer answer) = 0;
};

// The operation of the platform the program is built for.
std::unique_ptr<ShutdownOperation> makeSystemShutdownOperation();

}  // namespace power
