// The shut-down operation on Linux: asks systemd-logind over the system bus (the one that
// DBUS_SYSTEM_BUS_ADDRESS names, when it is set). It never runs a command.
//
// Power off, restart, suspend and hibernate call the login manager's PowerOff, Reboot, Suspend
// and Hibernate without interactive authorisation. A forced request first tries the
// ...WithFlags variant with the flag that skips inhibitor locks, and falls back to the plain
// method when the login manager does not offer that variant or that flag (older systemd), or
// when the bus refuses it (older bus policies only list the plain methods).
//
// Log off terminates the caller's own login session: found by the process id, or else by
// XDG_SESSION_ID. The login manager has no gentle way to end a session, so log off is the
// same Terminate with or without force; asking the programs to close first would be the
// desktop's own session manager's business, which differs from desktop to desktop.
//
// Every request gets one time budget for all its calls, so the window never waits longer; that
// includes a first knock at the bus, as Qt DBus would wait for ever on a bus daemon that stopped.
#pragma once

#include <chrono>
#include <cstdint>

#include "power/shutdown_operation.h"

namespace power {

class LogindShutdownOperation final : public ShutdownOperation {
  public:
    static constexpr std::chrono::milliseconds kDefaultReplyBudget{5000};

    explicit LogindShutdownOperation(std::chrono::milliseconds replyBudget = kDefaultReplyBudget)
        : replyBudget_(replyBudget) {}

    // True only when the login manager answered the request without an error.
    bool shutDown(std::int32_t mode, bool force) override;

  private:
    std::chrono::milliseconds replyBudget_;
};

}  // namespace power
