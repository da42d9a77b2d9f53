#include "power/logind_shutdown_operation.h"

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "power/logind_bus.h"

namespace power {
namespace {

constexpr const char* kDefaultSystemBus = "unix:path=/run/dbus/system_bus_socket";
constexpr const char* kManagerPath = "/org/freedesktop/login1";
constexpr const char* kManagerInterface = "org.freedesktop.login1.Manager";
constexpr const char* kSessionInterface = "org.freedesktop.login1.Session";

// SD_LOGIND_SKIP_INHIBITORS: go ahead even when a program holds an inhibitor lock.
constexpr std::uint64_t kSkipInhibitors = std::uint64_t{1} << 4;

// What a request needs from the caller's environment, read on the caller's thread.
struct Request {
    ActionMode mode;
    bool force;
    std::string busAddress;
    std::string sessionId;
};

struct PowerMethods {
    const char* plain;
    const char* withFlags;
};

std::optional<PowerMethods> powerMethodsFor(ActionMode mode) {
    switch (mode) {
        case ActionMode::PowerOff:
            return PowerMethods{"PowerOff", "PowerOffWithFlags"};
        case ActionMode::Restart:
            return PowerMethods{"Reboot", "RebootWithFlags"};
        case ActionMode::Suspend:
            return PowerMethods{"Suspend", "SuspendWithFlags"};
        case ActionMode::Hibernate:
            return PowerMethods{"Hibernate", "HibernateWithFlags"};
        case ActionMode::LogOff:
            break;
    }
    return std::nullopt;
}

const char* actionName(ActionMode mode) {
    switch (mode) {
        case ActionMode::PowerOff:
            return "power off";
        case ActionMode::Restart:
            return "restart";
        case ActionMode::LogOff:
            return "log off";
        case ActionMode::Suspend:
            return "suspend";
        case ActionMode::Hibernate:
            return "hibernate";
    }
    return "action";
}

std::string environmentOr(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

// Errors after which the plain method is still worth a try: the variant is unknown (systemd
// before 248), its flag is unknown (before the skip flag existed), or the bus policy of an
// older systemd lets only the plain methods through. Any other refusal is final.
bool flagsVariantUnavailable(const BusReply& reply) {
    if (!reply.error()) {
        return false;
    }
    const std::string& name = reply.error()->name;
    return name == "org.freedesktop.DBus.Error.UnknownMethod" ||
           name == "org.freedesktop.DBus.Error.InvalidArgs" ||
           name == "org.freedesktop.DBus.Error.AccessDenied";
}

BusReply requestPowerAction(LogindBus& bus, const PowerMethods& methods, bool force) {
    if (force) {
        BusReply reply =
            bus.call(kManagerPath, kManagerInterface, methods.withFlags, {kSkipInhibitors});
        if (!flagsVariantUnavailable(reply)) {
            return reply;
        }
    }
    // false: never ask the user for a password; a timer firing unattended cannot answer.
    return bus.call(kManagerPath, kManagerInterface, methods.plain, {false});
}

BusReply terminateOwnSession(LogindBus& bus, const std::string& sessionId) {
    BusReply lookup = bus.call(kManagerPath, kManagerInterface, "GetSessionByPID",
                               {static_cast<std::uint32_t>(getpid())});
    // Outside input: it goes to the login manager only as an argument, which the login manager
    // checks and answers with the session's object path; it never becomes part of a path here.
    if (!lookup.objectPath() && !lookup.wasCancelled() && !sessionId.empty()) {
        lookup = bus.call(kManagerPath, kManagerInterface, "GetSession", {sessionId});
    }
    const std::optional<std::string> sessionPath = lookup.objectPath();
    if (!sessionPath) {
        return lookup.succeeded() ? BusReply(BusError{"org.freedesktop.DBus.Error.InvalidSignature",
                                                      "the login manager did not name a session"})
                                  : std::move(lookup);
    }
    return bus.call(*sessionPath, kSessionInterface, "Terminate", {});
}

BusReply ask(const Request& request, std::chrono::milliseconds budget, int cancelFd) {
    const auto budgetUsec = static_cast<std::uint64_t>(budget.count()) * 1000u;
    LogindBus bus(request.busAddress, monotonicNowUsec() + budgetUsec, cancelFd);
    if (const std::optional<PowerMethods> methods = powerMethodsFor(request.mode)) {
        return requestPowerAction(bus, *methods, request.force);
    }
    return terminateOwnSession(bus, request.sessionId);
}

bool isCancelled(int cancelFd) {
    pollfd descriptor{cancelFd, POLLIN, 0};
    return poll(&descriptor, 1, 0) > 0;
}

void reportNotTaken(ActionMode mode, const BusError& error) {
    // One write, so that lines of different threads never mix.
    const std::string line = "shutdown-timer: " + std::string(actionName(mode)) +
                             " not taken: " + error.name + ": " + error.message + "\n";
    std::fputs(line.c_str(), stderr);
}

}  // namespace

void LogindShutdownOperation::request(std::int32_t mode, bool force, Answer answer) {
    if (!isActionMode(mode)) {
        // Still through the queue, so that answers keep the order of the requests.
        worker_.post([answer = std::move(answer)](int) {
            if (answer) {
                answer(false);
            }
        });
        return;
    }
    Request request{static_cast<ActionMode>(mode), force,
                    environmentOr("DBUS_SYSTEM_BUS_ADDRESS", kDefaultSystemBus),
                    environmentOr("XDG_SESSION_ID", "")};
    worker_.post([request = std::move(request), budget = replyBudget_,
                  answer = std::move(answer)](int cancelFd) {
        const BusReply reply = ask(request, budget, cancelFd);
        if (reply.wasCancelled() || isCancelled(cancelFd)) {
            return;  // the program is closing: nobody is left to hear the answer
        }
        if (reply.error()) {
            reportNotTaken(request.mode, *reply.error());
        }
        if (answer) {
            answer(reply.succeeded());
        }
    });
}

}  // namespace power
