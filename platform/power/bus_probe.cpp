#include "power/bus_probe.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstring>
#include <optional>

#include "power/bus_address.h"

namespace power {
namespace {

// The nul byte a client starts with (where it may pass its credentials), then AUTH without a
// mechanism, which every D-Bus server answers with the mechanisms it offers: "REJECTED ...".
constexpr std::string_view kOpener{"\0AUTH\r\n", 7};

// How often to try again while the socket's queue of waiting connections is full.
constexpr int kRetryIntervalMs = 10;

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }

  private:
    int fd_;
};

int remainingMs(const QDeadlineTimer& deadline) {
    return static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 0, INT_MAX));
}

enum class Connecting { Connected, Failed, TimedOut };

Connecting connectWithin(int fd, const UnixSocketName& socket, const QDeadlineTimer& deadline) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name follows a nul byte and, like a path, is not nul-terminated: the
    // address length tells where it ends, as libdbus counts it.
    const std::size_t start = socket.abstract ? 1 : 0;
    if (start + socket.name.size() >= sizeof(address.sun_path)) {
        return Connecting::Failed;
    }
    std::memcpy(&address.sun_path[start], socket.name.data(), socket.name.size());
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start + socket.name.size());
    // A full queue means the daemon has stopped taking connections; libdbus would wait there
    // without any limit.
    while (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        if (errno != EAGAIN) {
            return Connecting::Failed;
        }
        if (deadline.hasExpired()) {
            return Connecting::TimedOut;
        }
        ::poll(nullptr, 0, std::min(kRetryIntervalMs, remainingMs(deadline)));
    }
    return Connecting::Connected;
}

ProbeResult knock(int fd, const QDeadlineTimer& deadline) {
    if (::send(fd, kOpener.data(), kOpener.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(kOpener.size())) {
        return ProbeResult::Inconclusive;
    }
    char buffer[256];
    for (;;) {
        pollfd entry{fd, POLLIN, 0};
        const int ready = ::poll(&entry, 1, remainingMs(deadline));
        if (ready == 0) {
            return ProbeResult::NoAnswer;
        }
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            return ProbeResult::Inconclusive;
        }
        const ssize_t received = ::recv(fd, buffer, sizeof(buffer), 0);
        if (received > 0) {
            if (std::memchr(buffer, '\n', static_cast<std::size_t>(received)) != nullptr) {
                return ProbeResult::Answered;
            }
            continue;  // the rest of the line is on its way
        }
        if (received < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        // Closed or broken at once: libdbus meets the same and gives up just as fast.
        return ProbeResult::Inconclusive;
    }
}

}  // namespace

ProbeResult probeBus(std::string_view address, const QDeadlineTimer& deadline) {
    for (const std::optional<UnixSocketName>& socket : unixSocketsOf(address)) {
        if (!socket) {
            return ProbeResult::Inconclusive;
        }
        const Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (fd.get() < 0) {
            return ProbeResult::Inconclusive;
        }
        switch (connectWithin(fd.get(), *socket, deadline)) {
            case Connecting::Connected:
                return knock(fd.get(), deadline);
            case Connecting::TimedOut:
                return ProbeResult::NoAnswer;
            case Connecting::Failed:
                break;  // missing or refusing: libdbus goes on to the next entry as well
        }
    }
    return ProbeResult::Inconclusive;
}

}  // namespace power
