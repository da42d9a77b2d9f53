/*
 * Implements LogindBus and BusReply over sd-bus. The constructor opens a private client connection
 * and stores any failure in unreachable_, so every later call returns that error without touching
 * the bus. call builds a method call to the login manager and sends it asynchronously; takeReply
 * stores the reply in a PendingCall on the stack. call then loops on waitOnce until a reply
 * arrives or the wait ends in time-out, cancellation or a broken connection. waitOnce lets sd-bus
 * process what it can, and otherwise ppolls the bus descriptor and the cancel descriptor until the
 * earlier of sd-bus's own wake time and the shared deadline.
 */
#include "power/logind_bus.h"

#include <poll.h>
#include <systemd/sd-bus.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace power {
namespace {

constexpr const char* kLogindName = "org.freedesktop.login1";
constexpr const char* kNoServer = "org.freedesktop.DBus.Error.NoServer";
constexpr const char* kTimeout = "org.freedesktop.DBus.Error.Timeout";
constexpr const char* kDisconnected = "org.freedesktop.DBus.Error.Disconnected";
constexpr const char* kFailed = "org.freedesktop.DBus.Error.Failed";

// sd-bus reports failures as negative errno values, so the sign is flipped before strerror; a
// result of -ENOENT yields the text of strerror(ENOENT).
BusError errnoError(const char* name, const std::string& what, int negativeErrno) {
    return {name, what + ": " + std::strerror(-negativeErrno)};
}

BusError timedOut() {
    return {kTimeout, "the system bus or the login manager did not answer in time"};
}

int appendArgument(sd_bus_message* message, const LogindBus::Argument& argument) {
    return std::visit(
        [message](const auto& value) {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, bool>) {
                const int flag = value ? 1 : 0;  // D-Bus booleans travel as 32-bit integers
                return sd_bus_message_append_basic(message, 'b', &flag);
            } else if constexpr (std::is_same_v<Value, std::uint32_t>) {
                return sd_bus_message_append_basic(message, 'u', &value);
            } else if constexpr (std::is_same_v<Value, std::uint64_t>) {
                return sd_bus_message_append_basic(message, 't', &value);
            } else {
                return sd_bus_message_append_basic(message, 's', value.c_str());
            }
        },
        argument);
}

struct PendingCall {
    sd_bus_message* reply = nullptr;
};

// The reply is referenced here so that it outlives the callback; call's loop stops once this
// pointer is set.
int takeReply(sd_bus_message* reply, void* userdata, sd_bus_error*) {
    static_cast<PendingCall*>(userdata)->reply = sd_bus_message_ref(reply);
    return 0;
}

}  // namespace

// Whole seconds and nanoseconds both become microseconds: tv_sec 3 and tv_nsec 500000 give
// 3,000,500.
std::uint64_t monotonicNowUsec() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000u +
           static_cast<std::uint64_t>(now.tv_nsec) / 1000u;
}

BusReply::BusReply(sd_bus_message* reply) : message_(sd_bus_message_ref(reply)) {
    // An error reply still keeps message_, but succeeded() is false because error_ is set; an
    // error without a name is reported as kFailed.
    if (sd_bus_message_is_method_error(reply, nullptr) > 0) {
        const sd_bus_error* error = sd_bus_message_get_error(reply);
        error_ = BusError{error && error->name ? error->name : kFailed,
                          error && error->message ? error->message : ""};
    }
}

// A cancelled reply has neither message nor error, so succeeded() is false and error() is empty.
BusReply BusReply::cancelled() {
    BusReply reply;
    reply.cancelled_ = true;
    return reply;
}

BusReply::~BusReply() {
    sd_bus_message_unref(message_);
}

BusReply::BusReply(BusReply&& other) noexcept
    : message_(std::exchange(other.message_, nullptr)),
      error_(std::move(other.error_)),
      cancelled_(other.cancelled_) {}

BusReply& BusReply::operator=(BusReply&& other) noexcept {
    if (this != &other) {
        sd_bus_message_unref(message_);
        message_ = std::exchange(other.message_, nullptr);
        error_ = std::move(other.error_);
        cancelled_ = other.cancelled_;
    }
    return *this;
}

std::optional<std::string> BusReply::objectPath() const {
    // With complete set, the signature covers the whole body, so only a reply holding exactly one
    // object path and nothing more passes.
    if (!succeeded() || std::strcmp(sd_bus_message_get_signature(message_, 1), "o") != 0) {
        return std::nullopt;
    }
    const char* path = nullptr;
    // Rewinding first lets objectPath be called more than once on the same reply, as
    // terminateOwnSession does.
    if (sd_bus_message_rewind(message_, 1) < 0 || sd_bus_message_read(message_, "o", &path) < 0 ||
        path == nullptr) {
        return std::nullopt;
    }
    return std::string(path);
}

// sd_bus_start only opens the socket and queues the authentication and the Hello; they happen
// in the waits of the first call, within its deadline like everything else.
LogindBus::LogindBus(const std::string& address, std::uint64_t deadlineUsec, int cancelFd)
    : deadlineUsec_(deadlineUsec), cancelFd_(cancelFd) {
    int result = sd_bus_new(&bus_);
    if (result >= 0) {
        result = sd_bus_set_address(bus_, address.c_str());
    }
    if (result >= 0) {
        result = sd_bus_set_bus_client(bus_, 1);
    }
    if (result >= 0) {
        result = sd_bus_start(bus_);
    }
    if (result < 0) {
        unreachable_ = errnoError(kNoServer, "cannot reach the system bus at " + address, result);
    }
}

// Closes without flushing: flushing would wait on a bus that may never read again.
LogindBus::~LogindBus() {
    sd_bus_close_unref(bus_);
}

BusReply LogindBus::call(const std::string& path, const char* interface, const char* method,
                         const std::vector<Argument>& arguments) {
    // A connection that failed to start is never retried; every call on this object repeats the
    // same error.
    if (unreachable_) {
        return BusReply(*unreachable_);
    }
    const std::uint64_t now = monotonicNowUsec();
    // Once the deadline has passed, nothing is queued at all.
    if (now >= deadlineUsec_) {
        return BusReply(timedOut());
    }
    sd_bus_message* message = nullptr;
    int result = sd_bus_message_new_method_call(bus_, &message, kLogindName, path.c_str(),
                                                interface, method);
    for (std::size_t i = 0; result >= 0 && i < arguments.size(); ++i) {
        result = appendArgument(message, arguments[i]);
    }
    PendingCall pending;
    sd_bus_slot* slot = nullptr;
    if (result >= 0) {
        // 0: sd-bus's own limit (25 s); the request's deadline ends the wait first, as Timeout.
        result = sd_bus_call_async(bus_, &slot, message, takeReply, &pending, 0);
    }
    sd_bus_message_unref(message);
    if (result < 0) {
        return BusReply(errnoError(kFailed, std::string("cannot send ") + method, result));
    }

    Wait wait = Wait::Again;
    while (pending.reply == nullptr && wait == Wait::Again) {
        wait = waitOnce();
    }
    // Dropping the slot before pending goes out of scope removes the callback, so a reply that
    // arrives later cannot write into a dead PendingCall.
    sd_bus_slot_unref(slot);
    if (pending.reply != nullptr) {
        BusReply reply(pending.reply);
        // BusReply took its own reference, so the one taken in takeReply is released here.
        sd_bus_message_unref(pending.reply);
        return reply;
    }
    switch (wait) {
        case Wait::Cancelled:
            return BusReply::cancelled();
        case Wait::TimedOut:
            return BusReply(timedOut());
        case Wait::Again:
        // A broken wait, like any other ending without a reply, is reported as Disconnected.
        case Wait::Broken:
            break;
    }
    return BusReply(BusError{kDisconnected, "the connection to the system bus broke"});
}

LogindBus::Wait LogindBus::waitOnce() {
    const int processed = sd_bus_process(bus_, nullptr);
    if (processed < 0) {
        return Wait::Broken;
    }
    if (processed > 0) {
        return Wait::Again;  // more may be ready at once
    }
    const int fd = sd_bus_get_fd(bus_);
    const int events = sd_bus_get_events(bus_);
    std::uint64_t busWake = UINT64_MAX;
    // sd_bus_get_timeout leaves UINT64_MAX when sd-bus has no timer of its own, so the deadline
    // alone then bounds the poll.
    if (fd < 0 || events < 0 || sd_bus_get_timeout(bus_, &busWake) < 0) {
        return Wait::Broken;
    }
    const std::uint64_t now = monotonicNowUsec();
    if (now >= deadlineUsec_) {
        return Wait::TimedOut;
    }
    // With now 1,000,000, busWake 1,200,000 and deadline 6,000,000, the wait is 200,000 µs; a
    // busWake already past makes it 0, so ppoll returns at once.
    const std::uint64_t wait = std::min(deadlineUsec_, std::max(busWake, now)) - now;
    const timespec timeout{static_cast<time_t>(wait / 1'000'000u),
                           static_cast<long>(wait % 1'000'000u) * 1000};
    pollfd descriptors[] = {{fd, static_cast<short>(events), 0}, {cancelFd_, POLLIN, 0}};
    // A time-out or an interrupted ppoll counts as Again; the next round's deadline check then
    // turns an expired wait into TimedOut.
    if (ppoll(descriptors, 2, &timeout, nullptr) < 0 && errno != EINTR) {
        return Wait::Broken;
    }
    // Cancellation is checked after the poll and wins even when the bus became ready in the same
    // round.
    if (descriptors[1].revents != 0) {
        return Wait::Cancelled;
    }
    return Wait::Again;
}

}  // namespace power
