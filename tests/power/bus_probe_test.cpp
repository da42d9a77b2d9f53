// The knock at the bus against stand-in bus sockets made here: one that answers, one whose
// daemon never takes the connection (as a stopped dbus-daemon), one that hangs up at once, one
// that refuses, one whose queue of waiting connections is full.
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QDeadlineTimer>

#include "power/bus_address.h"
#include "power/bus_probe.h"

namespace power_test {
namespace {

using namespace std::chrono_literals;
using power::ProbeResult;
using power::UnixSocketName;

constexpr std::string_view kOpener{"\0AUTH\r\n", 7};
constexpr auto kBudget = 300ms;
// Far beyond kBudget: only a probe that hangs comes near it.
constexpr auto kGenerousBound = 10s;
// How long a stand-in waits for the prober before it gives up, so no test can hang on it.
constexpr int kPatienceMs = 10000;

class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = -1;
    }

  private:
    int fd_;
};

struct SocketAddress {
    sockaddr_un address{};
    socklen_t length = 0;
};

SocketAddress socketAddressOf(const UnixSocketName& name) {
    SocketAddress result;
    result.address.sun_family = AF_UNIX;
    const std::size_t start = name.abstract ? 1 : 0;
    std::memcpy(&result.address.sun_path[start], name.name.data(), name.name.size());
    result.length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start + name.name.size());
    return result;
}

std::string addressOf(const UnixSocketName& name) {
    return (name.abstract ? "unix:abstract=" : "unix:path=") + name.name;
}

// Waits until fd is readable; false when the wait ran out or `stop` became readable first.
bool waitReadable(int fd, int stop, int timeoutMs) {
    pollfd entries[2] = {{fd, POLLIN, 0}, {stop, POLLIN, 0}};
    return ::poll(entries, 2, timeoutMs) > 0 && entries[1].revents == 0;
}

enum class Behaviour {
    Answers,          // as dbus-daemon: reads the opener, answers REJECTED with its mechanisms
    AnswersInPieces,  // the same answer in two parts, a moment apart
    StopsMidLine,     // the first part of the answer, then nothing more
    NeverAccepts,     // a stopped daemon: the kernel queues the connection, nobody takes it
    HangsUpAtOnce,    // accepts and closes straight away
};

// A listening Unix socket standing in for a bus daemon.
class StandInBus {
  public:
    StandInBus(UnixSocketName name, Behaviour behaviour, int backlog = 16)
        : name_(std::move(name)), listener_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const SocketAddress address = socketAddressOf(name_);
        if (listener_.get() < 0 ||
            ::bind(listener_.get(), reinterpret_cast<const sockaddr*>(&address.address),
                   address.length) != 0 ||
            ::listen(listener_.get(), backlog) != 0 || ::pipe2(stopPipe_, O_CLOEXEC) != 0) {
            throw std::runtime_error("cannot set up a stand-in bus: " +
                                     std::string(std::strerror(errno)));
        }
        if (behaviour != Behaviour::NeverAccepts) {
            server_ = std::thread([this, behaviour] { serve(behaviour); });
        }
    }
    ~StandInBus() {
        [[maybe_unused]] const ssize_t written = ::write(stopPipe_[1], "x", 1);
        if (server_.joinable()) {
            server_.join();
        }
        ::close(stopPipe_[0]);
        ::close(stopPipe_[1]);
    }
    StandInBus(const StandInBus&) = delete;
    StandInBus& operator=(const StandInBus&) = delete;

    std::string address() const { return addressOf(name_); }
    int listener() const { return listener_.get(); }

    // What the prober sent before the answer went out; waits for the conversation to end.
    std::string received() {
        if (server_.joinable()) {
            server_.join();
        }
        return received_;
    }

  private:
    void serve(Behaviour behaviour) {
        if (!waitReadable(listener_.get(), stopPipe_[0], kPatienceMs)) {
            return;
        }
        const Descriptor client(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (client.get() < 0 || behaviour == Behaviour::HangsUpAtOnce) {
            return;
        }
        char buffer[64];
        while (received_.size() < kOpener.size()) {
            if (!waitReadable(client.get(), stopPipe_[0], kPatienceMs)) {
                return;
            }
            const ssize_t got = ::recv(client.get(), buffer, sizeof(buffer), 0);
            if (got <= 0) {
                return;
            }
            received_.append(buffer, static_cast<std::size_t>(got));
        }
        if (behaviour != Behaviour::Answers) {
            ::send(client.get(), "REJECTED ", 9, MSG_NOSIGNAL);
            std::this_thread::sleep_for(50ms);
        }
        if (behaviour != Behaviour::StopsMidLine) {
            const std::string_view rest =
                behaviour == Behaviour::AnswersInPieces ? "EXTERNAL\r\n" : "REJECTED EXTERNAL\r\n";
            ::send(client.get(), rest.data(), rest.size(), MSG_NOSIGNAL);
        }
        // Stay until the prober hangs up.
        waitReadable(client.get(), stopPipe_[0], kPatienceMs);
    }

    UnixSocketName name_;
    Descriptor listener_;
    int stopPipe_[2] = {-1, -1};
    std::string received_;
    std::thread server_;
};

class BusProbe : public ::testing::Test {
  protected:
    void SetUp() override {
        char folder[] = "/tmp/power-bus-probe-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        folder_ = folder;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    UnixSocketName socketPath(const std::string& file) const {
        return {(folder_ / file).string(), false};
    }
    static UnixSocketName abstractName() {
        static std::atomic<int> next{0};
        return {"power-bus-probe-" + std::to_string(::getpid()) + "-" + std::to_string(next++),
                true};
    }

    struct Outcome {
        ProbeResult result;
        std::chrono::steady_clock::duration took;
    };
    static Outcome probe(const std::string& address) {
        const auto start = std::chrono::steady_clock::now();
        const ProbeResult result = power::probeBus(address, QDeadlineTimer(kBudget));
        return {result, std::chrono::steady_clock::now() - start};
    }

    std::filesystem::path folder_;
};

TEST_F(BusProbe, DaemonThatAnswersTheOpenerIsAnswered) {
    for (const Behaviour behaviour : {Behaviour::Answers, Behaviour::AnswersInPieces}) {
        for (const UnixSocketName& name : {socketPath("bus"), abstractName()}) {
            SCOPED_TRACE(addressOf(name));
            std::filesystem::remove(folder_ / "bus");
            StandInBus bus(name, behaviour);
            EXPECT_EQ(probe(bus.address()).result, ProbeResult::Answered);
            EXPECT_EQ(bus.received(), kOpener);
        }
    }
}

TEST_F(BusProbe, DaemonThatNeverTakesTheConnectionIsNoAnswerWithinTheBudget) {
    for (const UnixSocketName& name : {socketPath("bus"), abstractName()}) {
        SCOPED_TRACE(addressOf(name));
        const StandInBus bus(name, Behaviour::NeverAccepts);
        const Outcome outcome = probe(bus.address());
        EXPECT_EQ(outcome.result, ProbeResult::NoAnswer);
        EXPECT_LT(outcome.took, kGenerousBound);
    }
}

TEST_F(BusProbe, DaemonThatStopsInTheMiddleOfItsAnswerIsNoAnswerWithinTheBudget) {
    StandInBus bus(socketPath("bus"), Behaviour::StopsMidLine);
    const Outcome outcome = probe(bus.address());
    EXPECT_EQ(outcome.result, ProbeResult::NoAnswer);
    EXPECT_LT(outcome.took, kGenerousBound);
    EXPECT_EQ(bus.received(), kOpener);
}

TEST_F(BusProbe, FullQueueOfWaitingConnectionsIsNoAnswerWithinTheBudget) {
    const StandInBus bus(socketPath("bus"), Behaviour::NeverAccepts, 0);
    const SocketAddress address = socketAddressOf(socketPath("bus"));
    std::vector<Descriptor> waiting;
    for (bool full = false; !full && waiting.size() < 64;) {
        Descriptor& client =
            waiting.emplace_back(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        full = ::connect(client.get(), reinterpret_cast<const sockaddr*>(&address.address),
                         address.length) != 0 &&
               errno == EAGAIN;
    }
    ASSERT_LT(waiting.size(), 64U) << "the queue never filled up";
    const Outcome outcome = probe(bus.address());
    EXPECT_EQ(outcome.result, ProbeResult::NoAnswer);
    EXPECT_LT(outcome.took, kGenerousBound);
}

TEST_F(BusProbe, SocketThatHangsUpOrRefusesIsLeftToTheConnection) {
    {
        StandInBus hangsUp(socketPath("hangs-up"), Behaviour::HangsUpAtOnce);
        EXPECT_EQ(probe(hangsUp.address()).result, ProbeResult::Inconclusive);
        EXPECT_EQ(hangsUp.received(), "");
    }
    // Nobody listens on the socket file any more.
    const std::string refusing = addressOf(socketPath("refusing"));
    { const StandInBus closed(socketPath("refusing"), Behaviour::NeverAccepts); }
    ASSERT_TRUE(std::filesystem::exists(folder_ / "refusing"));
    EXPECT_EQ(probe(refusing).result, ProbeResult::Inconclusive);
    EXPECT_EQ(probe(addressOf(socketPath("missing"))).result, ProbeResult::Inconclusive);
}

TEST_F(BusProbe, AddressesThatAreNoUnixSocketAreLeftToTheConnection) {
    for (const char* address : {"", "tcp:host=127.0.0.1,port=1", "unix:tmpdir=/tmp", "unix:"}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(probe(address).result, ProbeResult::Inconclusive);
    }
}

TEST_F(BusProbe, EntriesAreTriedInOrderUntilOneTakesTheConnection) {
    StandInBus answering(socketPath("answering"), Behaviour::Answers);
    const StandInBus silent(socketPath("silent"), Behaviour::NeverAccepts);
    const std::string missing = addressOf(socketPath("missing"));

    // The answering stand-in takes one connection only; the first two probes must not use it.
    // libdbus stays with the first socket that takes the connection, and so does the knock.
    EXPECT_EQ(probe(silent.address() + ";" + answering.address()).result, ProbeResult::NoAnswer);
    // libdbus may connect over TCP first; the knock cannot tell what would happen there.
    EXPECT_EQ(probe("tcp:host=127.0.0.1,port=1;" + answering.address()).result,
              ProbeResult::Inconclusive);
    EXPECT_EQ(probe(missing + ";" + answering.address()).result, ProbeResult::Answered);
    EXPECT_EQ(answering.received(), kOpener);
}

}  // namespace
}  // namespace power_test
