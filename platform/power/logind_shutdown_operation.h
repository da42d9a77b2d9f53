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
// The requests run on a worker thread of their own, one after the other, so the caller's
// thread never waits on the bus. Each request gets one time budget for connecting,
// authenticating, the bus's Hello and all its calls; one that runs out is given up, not
// retried. A request not taken leaves one line on standard error with the D-Bus error's name.
// Destroying the operation abandons the request under way at once.
#pragma once

#include <chrono>
#include <cstdint>

#include "power/request_worker.h"
#include "power/shutdown_operation.h"

namespace power {

class LogindShutdownOperation final : public ShutdownOperation {
  public:
    static constexpr std::chrono::milliseconds kDefaultReplyBudget{5000};

    explicit LogindShutdownOperation(std::chrono::milliseconds replyBudget = kDefaultReplyBudget)
        : replyBudget_(replyBudget) {}

    // The answer is true only when the login manager answered the request without an error;
    // it comes on the worker thread.
    void request(std::int32_t mode, bool force, Answer answer) override;

  private:
    std::chrono::milliseconds replyBudget_;
    RequestWorker worker_;
};

}  // namespace power
