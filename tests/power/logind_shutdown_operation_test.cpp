// The logind shut-down operation against the stand-in login manager of private_logind.py.
//
// Each test suite starts the stand-in in the state it expects (the options named at each
// fixture below), once for all its tests.
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QVariant>

#include "mock_logind.h"
#include "power/logind_shutdown_operation.h"

namespace power_test {
namespace {

using power::LogindShutdownOperation;
using power::ShutdownOperation;

// One power action: its mode number as request() takes it, and the plain and WithFlags method
// names the login manager is expected to receive for it.
struct PowerCase {
    std::int32_t mode;
    QString plain;
    QString withFlags;
};

// Modes 1, 2, 4 and 5 are the power actions; 3 is log-off, which goes through the session object
// and not through a manager power method.
const std::vector<PowerCase> kPowerCases = {
    {1, QStringLiteral("PowerOff"), QStringLiteral("PowerOffWithFlags")},
    {2, QStringLiteral("Reboot"), QStringLiteral("RebootWithFlags")},
    {4, QStringLiteral("Suspend"), QStringLiteral("SuspendWithFlags")},
    {5, QStringLiteral("Hibernate"), QStringLiteral("HibernateWithFlags")},
};
constexpr std::int32_t kLogOff = 3;
// 0 and 6 sit just outside 1..5, while -1 and the int32 extremes check sign and range handling.
const std::vector<std::int32_t> kModesOutOfRange = {0, 6, -1, INT_MIN, INT_MAX};
// A socket path under a folder that does not exist, for the tests of an unreachable system bus.
const QString kNoSystemBus = QStringLiteral("unix:path=/nonexistent/power-tests/system_bus_socket");
// Far beyond any budget below: an answer that takes this long is not coming.
constexpr std::chrono::seconds kAnswerLimit{30};

MockCall withFlags(const PowerCase& action) {
    // A forced request is expected as the WithFlags method with a single qulonglong flags
    // argument.
    return {action.withFlags, {QVariant::fromValue(qulonglong{16})}};  // skip inhibitors
}
MockCall plain(const PowerCase& action) {
    // An unforced request is expected as the plain method with its one boolean argument set to
    // false.
    return {action.plain, {QVariant::fromValue(false)}};  // not interactive
}
MockCall getSessionByOwnPid() {
    // The lookup must name this very process by its pid, sent as a uint.
    return {QStringLiteral("GetSessionByPID"),
            {QVariant::fromValue(static_cast<uint>(QCoreApplication::applicationPid()))}};
}
MockCall getSession(const QString& id) {
    return {QStringLiteral("GetSession"), {id}};
}
// Terminate on the session object takes no arguments.
const MockCall kTerminate{QStringLiteral("Terminate"), {}};

// Makes a request and waits for its answer; nothing when none comes.
std::optional<bool> ask(ShutdownOperation& operation, std::int32_t mode, bool force) {
    // The promise is shared so the callback can outlive this function: when no answer comes within
    // kAnswerLimit, a late callback still has a live promise to set.
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> answered = answer->get_future();
    operation.request(mode, force, [answer](bool taken) { answer->set_value(taken); });
    // nullopt here means no answer at all, which matches neither kTaken nor kNotTaken.
    if (answered.wait_for(kAnswerLimit) != std::future_status::ready) {
        return std::nullopt;
    }
    return answered.get();
}

constexpr std::optional<bool> kTaken{true};
constexpr std::optional<bool> kNotTaken{false};

// Sets or unsets an environment variable for one scope.
class ScopedEnvironment {
  public:
    // Reads the old state before changing it. wasSet_ tells unset apart from set-but-empty, and
    // the log-off tests treat those two cases separately.
    ScopedEnvironment(const char* name, std::optional<QString> value)
        : name_(name),
          saved_(qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray()),
          wasSet_(qEnvironmentVariableIsSet(name)) {
        value ? qputenv(name, value->toUtf8()) : qunsetenv(name);
    }
    // Restores the old value, or removes the variable again if it was unset before.
    ~ScopedEnvironment() { wasSet_ ? qputenv(name_, saved_) : qunsetenv(name_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    const char* name_;
    QByteArray saved_;
    bool wasSet_;
};

// One stand-in for all the tests of a suite.
class LogindTest : public ::testing::Test {
  public:
    static void TearDownTestSuite() { standIn_.reset(); }

  protected:
    // `readsCalls`: false for a stand-in that cannot answer for its call log.
    static void startStandIn(const QStringList& options, bool readsCalls = true) {
        // A start failure is stored instead of thrown, so each test of the suite fails in SetUp
        // with this message.
        readsCalls_ = readsCalls;
        startError_.clear();
        try {
            standIn_ = std::make_unique<MockLogind>(options);
        } catch (const std::exception& error) {
            startError_ = error.what();
        }
    }

    void SetUp() override {
        ASSERT_TRUE(standIn_) << startError_;
        if (readsCalls_) {
            mock().clearCalls();
        }
    }

    // Static, so it is shared by every test of the current suite; each derived fixture's
    // SetUpTestSuite fills it.
    static inline std::unique_ptr<MockLogind> standIn_;
    static inline std::string startError_;
    static inline bool readsCalls_ = true;
    static MockLogind& mock() { return *standIn_; }
    // A fresh operation with its default budget for each test, so no queued request carries over
    // from one test to the next.
    LogindShutdownOperation operation_;
};

// A current systemd.
class AcceptingLogind : public LogindTest {
  public:
    static void SetUpTestSuite() { startStandIn({}); }
};

TEST_F(AcceptingLogind, ForcedPowerActionSkipsInhibitorsWithTheFlagsVariantOnly) {
    for (const PowerCase& action : kPowerCases) {
        SCOPED_TRACE(action.mode);
        mock().clearCalls();
        // A forced request that succeeds calls only the WithFlags method, with no plain call after
        // it.
        EXPECT_EQ(ask(operation_, action.mode, true), kTaken);
        EXPECT_EQ(mock().managerCalls(), std::vector{withFlags(action)});
    }
}

TEST_F(AcceptingLogind, UnforcedPowerActionCallsThePlainMethodWithoutInteraction) {
    for (const PowerCase& action : kPowerCases) {
        SCOPED_TRACE(action.mode);
        mock().clearCalls();
        // An unforced request skips the WithFlags method altogether.
        EXPECT_EQ(ask(operation_, action.mode, false), kTaken);
        EXPECT_EQ(mock().managerCalls(), std::vector{plain(action)});
    }
}

TEST_F(AcceptingLogind, LogOffTerminatesTheSessionFoundByTheOwnProcessId) {
    for (const bool force : {true, false}) {
        SCOPED_TRACE(force);
        mock().clearCalls();
        // force makes no difference to log-off: both values find the session by pid and terminate
        // it.
        EXPECT_EQ(ask(operation_, kLogOff, force), kTaken);
        EXPECT_EQ(mock().managerCalls(), std::vector{getSessionByOwnPid()});
        EXPECT_EQ(mock().sessionCalls(), std::vector{kTerminate});
    }
}

TEST_F(AcceptingLogind, ModeOutsideOneToFiveIsRefusedWithoutAsking) {
    for (const std::int32_t mode : kModesOutOfRange) {
        for (const bool force : {true, false}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " force " << force);
            // Every out-of-range mode is refused, with or without force.
            EXPECT_EQ(ask(operation_, mode, force), kNotTaken);
        }
    }
    // The refusals came without any call to the manager or to a session.
    EXPECT_TRUE(mock().managerCalls().empty());
    EXPECT_TRUE(mock().sessionCalls().empty());
}

TEST_F(AcceptingLogind, SystemOperationOfThisPlatformIsLogind) {
    // On this platform the factory's operation speaks to logind: forced mode 1 arrives as
    // PowerOffWithFlags.
    EXPECT_EQ(ask(*power::makeSystemShutdownOperation(), 1, true), kTaken);
    EXPECT_EQ(mock().managerCalls(), std::vector{withFlags(kPowerCases.front())});
}

// systemd before 248
class LogindWithoutFlagMethods : public LogindTest {
  public:
    static void SetUpTestSuite() { startStandIn({QStringLiteral("--no-flag-methods")}); }
};

TEST_F(LogindWithoutFlagMethods, ForcedPowerActionFallsBackToThePlainMethod) {
    for (const PowerCase& action : kPowerCases) {
        SCOPED_TRACE(action.mode);
        mock().clearCalls();
        // Without the flag methods a forced request still succeeds, through the plain method.
        EXPECT_EQ(ask(operation_, action.mode, true), kTaken);
        // The unknown method never reaches the mock's log.
        EXPECT_EQ(mock().managerCalls(), std::vector{plain(action)});
    }
}

// The flag is unknown (before the skip flag existed), or a bus policy lets only the plain
// methods by: both are answered by falling back.
struct FallbackCase {
    const char* name;
    QStringList options;
};
void PrintTo(const FallbackCase& fallback, std::ostream* out) {
    *out << fallback.name;
}

class LogindRefusingSkipFlag : public LogindTest,
                               public ::testing::WithParamInterface<FallbackCase> {
  public:
    static void SetUpTestSuite() {}
    void SetUp() override {
        startStandIn(GetParam().options);
        LogindTest::SetUp();
    }
    void TearDown() override { standIn_.reset(); }
};

TEST_P(LogindRefusingSkipFlag, ForcedPowerActionRetriesWithThePlainMethod) {
    for (const PowerCase& action : kPowerCases) {
        SCOPED_TRACE(action.mode);
        mock().clearCalls();
        EXPECT_EQ(ask(operation_, action.mode, true), kTaken);
        // Two calls: the refused WithFlags attempt, then the plain method, which is accepted.
        EXPECT_EQ(mock().managerCalls(), (std::vector{withFlags(action), plain(action)}));
    }
}

// polkit says no
class DenyingLogind : public LogindTest {
  public:
    static void SetUpTestSuite() {
        startStandIn({QStringLiteral("--fail"), QStringLiteral("@actions")});
    }
};

TEST_F(DenyingLogind, RefusedPowerActionAnswersFalse) {
    for (const PowerCase& action : kPowerCases) {
        SCOPED_TRACE(action.mode);
        mock().clearCalls();
        // Forced: the WithFlags call is refused, the plain retry is refused as well, and the
        // answer is false.
        EXPECT_EQ(ask(operation_, action.mode, true), kNotTaken);
        EXPECT_EQ(mock().managerCalls(), (std::vector{withFlags(action), plain(action)}));

        mock().clearCalls();
        // Unforced: only the plain call goes out, and its refusal ends the request.
        EXPECT_EQ(ask(operation_, action.mode, false), kNotTaken);
        EXPECT_EQ(mock().managerCalls(), std::vector{plain(action)});
    }
}

TEST_F(DenyingLogind, RefusedLogOffAnswersFalse) {
    EXPECT_EQ(ask(operation_, kLogOff, true), kNotTaken);
    // Terminate is still attempted on the session, and its refusal becomes a false answer.
    EXPECT_EQ(mock().sessionCalls(), std::vector{kTerminate});
}

// another request is under way
class BusyLogind : public LogindTest {
  public:
    static void SetUpTestSuite() {
        startStandIn({QStringLiteral("--fail"),
                      QStringLiteral("@power=org.freedesktop.login1.OperationInProgress")});
    }
};

TEST_F(BusyLogind, OtherRefusalOfTheFlagsVariantIsFinal) {
    for (const PowerCase& action : kPowerCases) {
        SCOPED_TRACE(action.mode);
        mock().clearCalls();
        // This refusal of the WithFlags call is not one that leads to a retry: the request ends
        // false after that single call.
        EXPECT_EQ(ask(operation_, action.mode, true), kNotTaken);
        EXPECT_EQ(mock().managerCalls(), std::vector{withFlags(action)});
    }
}

// the process is in no session of its own
class LogindWithoutSessionForPid : public LogindTest {
  public:
    static void SetUpTestSuite() { startStandIn({QStringLiteral("--no-session-for-pid")}); }
};

TEST_F(LogindWithoutSessionForPid, LogOffFindsTheSessionByXdgSessionId) {
    const ScopedEnvironment sessionId("XDG_SESSION_ID", mock().sessionId());
    EXPECT_EQ(ask(operation_, kLogOff, true), kTaken);
    // GetSessionByPID finds nothing, so GetSession follows with the id from the environment.
    EXPECT_EQ(mock().managerCalls(),
              (std::vector{getSessionByOwnPid(), getSession(mock().sessionId())}));
    EXPECT_EQ(mock().sessionCalls(), std::vector{kTerminate});
}

TEST_F(LogindWithoutSessionForPid, LogOffWithoutAnySessionAnswersFalse) {
    // Both unset and set-but-empty mean there is no id, so GetSession is never called.
    for (const std::optional<QString>& id : {std::optional<QString>{}, std::optional{QString()}}) {
        SCOPED_TRACE(id ? "XDG_SESSION_ID empty" : "XDG_SESSION_ID unset");
        mock().clearCalls();
        const ScopedEnvironment sessionId("XDG_SESSION_ID", id);
        EXPECT_EQ(ask(operation_, kLogOff, true), kNotTaken);
        EXPECT_EQ(mock().managerCalls(), std::vector{getSessionByOwnPid()});
        EXPECT_TRUE(mock().sessionCalls().empty());
    }
}

TEST_F(LogindWithoutSessionForPid, XdgSessionIdGoesToTheLoginManagerVerbatim) {
    // Ids that would reach other objects, or none, if they were spliced into a path.
    for (const QString& hostile :
         {mock().sessionId() + QStringLiteral("/../") + mock().sessionId(),
          QStringLiteral("../seat/seat0"), mock().sessionId() + " ", QStringLiteral("c1;reboot")}) {
        SCOPED_TRACE(hostile.toStdString());
        mock().clearCalls();
        const ScopedEnvironment sessionId("XDG_SESSION_ID", hostile);
        EXPECT_EQ(ask(operation_, kLogOff, true), kNotTaken);
        EXPECT_EQ(mock().managerCalls(), (std::vector{getSessionByOwnPid(), getSession(hostile)}));
        EXPECT_TRUE(mock().sessionCalls().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    FlagOrPolicy, LogindRefusingSkipFlag,
    ::testing::Values(FallbackCase{"FlagUnknown", {QStringLiteral("--reject-flags")}},
                      FallbackCase{"PolicyWithoutFlagMethods",
                                   {QStringLiteral("--fail"), QStringLiteral("@with-flags")}}),
    [](const ::testing::TestParamInfo<FallbackCase>& parameter) {
        return std::string(parameter.param.name);
    });

TEST_F(AcceptingLogind, RequestsGoOutAndAreAnsweredInTheOrderAsked) {
    // Mode 0 sits among valid modes to show that a refusal without a call keeps its place in the
    // order of answers.
    const std::vector<std::int32_t> modes = {1, 2, 0, 4, kLogOff};
    std::mutex mutex;
    std::vector<std::pair<std::int32_t, bool>> answers;
    std::promise<void> allAnswered;
    // All five requests are queued at once, before any answer is awaited.
    for (const std::int32_t mode : modes) {
        // The answers are guarded by the mutex because the callbacks may run on another thread.
        // The mode is captured by value, since the loop variable moves on.
        operation_.request(mode, true, [&, mode](bool taken) {
            const std::lock_guard lock(mutex);
            answers.emplace_back(mode, taken);
            if (answers.size() == modes.size()) {
                allAnswered.set_value();
            }
        });
    }
    ASSERT_EQ(allAnswered.get_future().wait_for(kAnswerLimit), std::future_status::ready);
    EXPECT_EQ(answers, (std::vector<std::pair<std::int32_t, bool>>{
                           {1, true}, {2, true}, {0, false}, {4, true}, {kLogOff, true}}));
    // kPowerCases[2] is mode 4, Suspend. Mode 0 adds no call, and the log-off adds GetSessionByPID
    // here and Terminate to the session calls.
    EXPECT_EQ(mock().managerCalls(),
              (std::vector{withFlags(kPowerCases[0]), withFlags(kPowerCases[1]),
                           withFlags(kPowerCases[2]), getSessionByOwnPid()}));
    EXPECT_EQ(mock().sessionCalls(), std::vector{kTerminate});
}

// The login manager never answers; its call log cannot answer either.
class SilentLogind : public LogindTest {
  public:
    static void SetUpTestSuite() {
        startStandIn({QStringLiteral("--stall"), QStringLiteral("@all")}, false);
    }
};

TEST_F(SilentLogind, EveryRequestGivesUpAndAnswersFalse) {
    // A 300 ms budget keeps the ten requests short; each one must give up and answer false.
    LogindShutdownOperation operation{std::chrono::milliseconds{300}};
    for (std::int32_t mode = 1; mode <= 5; ++mode) {
        for (const bool force : {true, false}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " force " << force);
            EXPECT_EQ(ask(operation, mode, force), kNotTaken);
        }
    }
}

TEST_F(SilentLogind, TheCallerNeverWaitsForTheAnswer) {
    LogindShutdownOperation operation{std::chrono::milliseconds{1000}};
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> answered = answer->get_future();
    operation.request(1, true, [answer](bool taken) { answer->set_value(taken); });
    // Nothing can answer within the budget; had the call waited, the answer would be here.
    EXPECT_EQ(answered.wait_for(std::chrono::seconds{0}), std::future_status::timeout);
    // The answer still comes, as false, once the 1000 ms budget has run out.
    ASSERT_EQ(answered.wait_for(kAnswerLimit), std::future_status::ready);
    EXPECT_FALSE(answered.get());
}

TEST_F(SilentLogind, DestroyingTheOperationAbandonsTheRequestUnderWay) {
    std::atomic<bool> answered = false;
    // A one-minute budget, so only an abandoned request can end within the few seconds measured
    // below.
    auto operation = std::make_unique<LogindShutdownOperation>(std::chrono::minutes{1});
    operation->request(1, true, [&answered](bool) { answered = true; });
    operation->request(2, true, [&answered](bool) { answered = true; });
    std::this_thread::sleep_for(std::chrono::milliseconds{300});  // the first call is out
    const auto start = std::chrono::steady_clock::now();
    operation.reset();
    // Far below the minute the request could still wait: it was abandoned, not waited for.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds{5});
    // Neither callback ran, neither for the call under way nor for the queued one.
    EXPECT_FALSE(answered);
}

// The bus daemon is stopped: its socket still takes connections, but nobody answers them.
class FrozenBus : public LogindTest {
  public:
    static void SetUpTestSuite() { startStandIn({QStringLiteral("--freeze-bus")}, false); }
};

TEST_F(FrozenBus, RequestGivesUpWithinTheDefaultBudget) {
    // The default budget, which the comment below puts at 5 s.
    LogindShutdownOperation operation;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ask(operation, 1, true), kNotTaken);
    // Far beyond the 5 s budget on purpose: the point is that the request ends at all.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds{30});
}

TEST_F(FrozenBus, EveryRequestGivesUpAndAnswersFalse) {
    LogindShutdownOperation operation{std::chrono::milliseconds{300}};
    // Gives log-off an id to fall back on, so a false answer for mode 3 comes from the frozen bus
    // and not from a missing id.
    const ScopedEnvironment sessionId("XDG_SESSION_ID", QStringLiteral("c1"));
    for (std::int32_t mode = 1; mode <= 5; ++mode) {
        for (const bool force : {true, false}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " force " << force);
            EXPECT_EQ(ask(operation, mode, force), kNotTaken);
        }
    }
}

// DBUS_SYSTEM_BUS_ADDRESS names a socket that does not exist, or no bus at all.
TEST(NoSystemBus, EveryRequestAnswersFalse) {
    // One socket that does not exist and one transport that is no bus at all.
    for (const QString& address : {kNoSystemBus, QStringLiteral("no-such-transport:x=1")}) {
        SCOPED_TRACE(address.toStdString());
        const ScopedEnvironment bus("DBUS_SYSTEM_BUS_ADDRESS", address);
        const ScopedEnvironment sessionId("XDG_SESSION_ID", QStringLiteral("c1"));
        // Built inside the scope of both environment changes.
        LogindShutdownOperation operation;
        for (std::int32_t mode = 1; mode <= 5; ++mode) {
            for (const bool force : {true, false}) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << " force " << force);
                EXPECT_EQ(ask(operation, mode, force), kNotTaken);
            }
        }
        // The factory's operation must answer false in the same way.
        EXPECT_EQ(ask(*power::makeSystemShutdownOperation(), 1, true), kNotTaken);
    }
}

}  // namespace
}  // namespace power_test
