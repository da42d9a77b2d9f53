// One request's conversation with systemd-logind over sd-bus: a private connection to the system
// bus that is closed again afterwards, and one deadline shared by connecting, authenticating,
// the bus's Hello and every call. Nothing here blocks: each wait is a poll that also ends when
// the request is cancelled. A fresh connection per request means a bus that was down at one
// request is tried again at the next.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sd_bus;
struct sd_bus_message;

namespace power {

// A D-Bus error: its name and its human-readable message.
struct BusError {
    std::string name;
    std::string message;
};

// The answer to one call: a reply, or an error (of the login manager, of the bus, or the
// deadline's), or nothing because the request was cancelled.
class BusReply {
  public:
    BusReply() = default;
    explicit BusReply(sd_bus_message* reply);  // takes a reference of its own
    explicit BusReply(BusError error) : error_(std::move(error)) {}
    static BusReply cancelled();
    ~BusReply();
    BusReply(BusReply&& other) noexcept;
    BusReply& operator=(BusReply&& other) noexcept;
    BusReply(const BusReply&) = delete;
    BusReply& operator=(const BusReply&) = delete;

    bool succeeded() const { return message_ != nullptr && !error_; }
    bool wasCancelled() const { return cancelled_; }
    // Set whenever the call did not succeed and was not cancelled.
    const std::optional<BusError>& error() const { return error_; }
    // The reply's one object path, when that is all it holds.
    std::optional<std::string> objectPath() const;

  private:
    sd_bus_message* message_ = nullptr;
    std::optional<BusError> error_;
    bool cancelled_ = false;
};

class LogindBus {
  public:
    using Argument = std::variant<bool, std::uint32_t, std::uint64_t, std::string>;

    // Starts connecting to the bus at `address` at once; `deadlineUsec` is on CLOCK_MONOTONIC.
    LogindBus(const std::string& address, std::uint64_t deadlineUsec, int cancelFd);
    ~LogindBus();
    LogindBus(const LogindBus&) = delete;
    LogindBus& operator=(const LogindBus&) = delete;

    // Calls the login manager's `method` on its object `path` and waits for the answer within
    // what is left until the deadline.
    BusReply call(const std::string& path, const char* interface, const char* method,
                  const std::vector<Argument>& arguments);

  private:
    enum class Wait { Again, TimedOut, Cancelled, Broken };
    Wait waitOnce();

    sd_bus* bus_ = nullptr;
    std::optional<BusError> unreachable_;
    std::uint64_t deadlineUsec_;
    int cancelFd_;
};

// Now on the clock that sd-bus keeps its time-outs on.
std::uint64_t monotonicNowUsec();

}  // namespace power
