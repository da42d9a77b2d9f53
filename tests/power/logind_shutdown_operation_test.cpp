// The logind shut-down operation against the stand-in login manager of private_logind.py.
//
// Each test suite expects the login manager in one state; CMakeLists.txt runs each suite under
// the harness options that make that state (named after each fixture below).
#include <chrono>
#include <climits>
#include <cstdint>
#include <optional>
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

struct PowerCase {
    std::int32_t mode;
    QString plain;
    QString withFlags;
};

const std::vector<PowerCase> kPowerCases = {
    {1, QStringLiteral("PowerOff"), QStringLiteral("PowerOffWithFlags")},
    {2, QStringLiteral("Reboot"), QStringLiteral("RebootWithFlags")},
    {4, QStringLiteral("Suspend"), QStringLiteral("SuspendWithFlags")},
    {5, QStringLiteral("Hibernate"), QStringLiteral("HibernateWithFlags")},
};
constexpr std::int32_t kLogOff = 3;
const std::vector<std::int32_t> kModesOutOfRange = {0, 6, -1, INT_MIN, INT_MAX};

MockCall withFlags(const PowerCase& action) {
    return {action.withFlags, {QVariant::fromValue(qulonglong{16})}};  // skip inhibitors
}
MockCall plain(const PowerCase& action) {
    return {action.plain, {QVariant::fromValue(false)}};  // not interactive
}
MockCall getSessionByOwnPid() {
    return {QStringLiteral("GetSessionByPID"),
            {QVariant::fromValue(static_cast<uint>(QCoreApplication::applicationPid()))}};
}
MockCall getSession(const QString& id) {
    return {QStringLiteral("GetSession"), {id}};
}
const MockCall kTerminate{QStringLiteral("Terminate"), {}};

// Sets or unsets an environment variable for one scope.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, std::optional<QString> value)
        : name_(name),
          saved_(qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray()),
          wasSet_(qEnvironmentVariableIsSet(name)) {
        value ? qputenv(name, value->toUtf8()) : qunsetenv(name);
    }
    ~ScopedEnvironment() { wasSet_ ? qputenv(name_, saved_) : qunsetenv(name_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    const char* name_;
    QByteArray saved_;
    bool wasSet_;
};

class LogindTest : public ::testing::Test {
  protected:
    void SetUp() override { mock_.clearCalls(); }

    MockLogind mock_;
    LogindShutdownOperation operation_;
};

// private_logind.py run (a current systemd)
class AcceptingLogind : public LogindTest {};

TEST_F(AcceptingLogind, ForcedPowerActionSkipsInhibitorsWithTheFlagsVariantOnly) {
    for (const PowerCase& action : kPowerCases) {
        SCOPED_TRACE(action.mode);
        mock_.clearCalls();
        EXPECT_TRUE(operation_.shutDown(action.mode, true));
        EXPECT_EQ(mock_.managerCalls(), std::vector{withFlags(action)});
    }
}

TEST_F(AcceptingLogind, UnforcedPowerActionCallsThePlainMethodWithoutInteraction) {
    for (const PowerCase& action : kPowerCases) {
        SCOPED_TRACE(action.mode);
        mock_.clearCalls();
        EXPECT_TRUE(operation_.shutDown(action.mode, false));
        EXPECT_EQ(mock_.managerCalls(), std::vector{plain(action)});
    }
}

TEST_F(AcceptingLogind, LogOffTerminatesTheSessionFoundByTheOwnProcessId) {
    for (const bool force : {true, false}) {
        SCOPED_TRACE(force);
        mock_.clearCalls();
        EXPECT_TRUE(operation_.shutDown(kLogOff, force));
        EXPECT_EQ(mock_.managerCalls(), std::vector{getSessionByOwnPid()});
        EXPECT_EQ(mock_.sessionCalls(), std::vector{kTerminate});
    }
}

TEST_F(AcceptingLogind, ModeOutsideOneToFiveIsRefusedWithoutAsking) {
    for (const std::int32_t mode : kModesOutOfRange) {
        for (const bool force : {true, false}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " force " << force);
            EXPECT_FALSE(operation_.shutDown(mode, force));
        }
    }
    EXPECT_TRUE(mock_.managerCalls().empty());
    EXPECT_TRUE(mock_.sessionCalls().empty());
}

TEST_F(AcceptingLogind, SystemOperationOfThisPlatformIsLogind) {
    EXPECT_TRUE(power::makeSystemShutdownOperation()->shutDown(1, true));
    EXPECT_EQ(mock_.managerCalls(), std::vector{withFlags(kPowerCases.front())});
}

// private_logind.py run --no-flag-methods (systemd before 248)
class LogindWithoutFlagMethods : public LogindTest {};

TEST_F(LogindWithoutFlagMethods, ForcedPowerActionFallsBackToThePlainMethod) {
    for (const PowerCase& action : kPowerCases) {
        SCOPED_TRACE(action.mode);
        mock_.clearCalls();
        EXPECT_TRUE(operation_.shutDown(action.mode, true));
        // The unknown method never reaches the mock's log.
        EXPECT_EQ(mock_.managerCalls(), std::vector{plain(action)});
    }
}

// private_logind.py run --reject-flags (the flag is unknown), and
// private_logind.py run --fail @with-flags (a bus policy that lets only the plain methods by)
class LogindRefusingSkipFlag : public LogindTest {};

TEST_F(LogindRefusingSkipFlag, ForcedPowerActionRetriesWithThePlainMethod) {
    for (const PowerCase& action : kPowerCases) {
        SCOPED_TRACE(action.mode);
        mock_.clearCalls();
        EXPECT_TRUE(operation_.shutDown(action.mode, true));
        EXPECT_EQ(mock_.managerCalls(), (std::vector{withFlags(action), plain(action)}));
    }
}

// private_logind.py run --fail @actions (polkit says no)
class DenyingLogind : public LogindTest {};

TEST_F(DenyingLogind, RefusedPowerActionAnswersFalse) {
    for (const PowerCase& action : kPowerCases) {
        SCOPED_TRACE(action.mode);
        mock_.clearCalls();
        EXPECT_FALSE(operation_.shutDown(action.mode, true));
        EXPECT_EQ(mock_.managerCalls(), (std::vector{withFlags(action), plain(action)}));

        mock_.clearCalls();
        EXPECT_FALSE(operation_.shutDown(action.mode, false));
        EXPECT_EQ(mock_.managerCalls(), std::vector{plain(action)});
    }
}

TEST_F(DenyingLogind, RefusedLogOffAnswersFalse) {
    EXPECT_FALSE(operation_.shutDown(kLogOff, true));
    EXPECT_EQ(mock_.sessionCalls(), std::vector{kTerminate});
}

// private_logind.py run --fail @power=org.freedesktop.login1.OperationInProgress
class BusyLogind : public LogindTest {};

TEST_F(BusyLogind, OtherRefusalOfTheFlagsVariantIsFinal) {
    for (const PowerCase& action : kPowerCases) {
        SCOPED_TRACE(action.mode);
        mock_.clearCalls();
        EXPECT_FALSE(operation_.shutDown(action.mode, true));
        EXPECT_EQ(mock_.managerCalls(), std::vector{withFlags(action)});
    }
}

// private_logind.py run --no-session-for-pid
class LogindWithoutSessionForPid : public LogindTest {};

TEST_F(LogindWithoutSessionForPid, LogOffFindsTheSessionByXdgSessionId) {
    const ScopedEnvironment sessionId("XDG_SESSION_ID", mock_.sessionId());
    EXPECT_TRUE(operation_.shutDown(kLogOff, true));
    EXPECT_EQ(mock_.managerCalls(),
              (std::vector{getSessionByOwnPid(), getSession(mock_.sessionId())}));
    EXPECT_EQ(mock_.sessionCalls(), std::vector{kTerminate});
}

TEST_F(LogindWithoutSessionForPid, LogOffWithoutAnySessionAnswersFalse) {
    for (const std::optional<QString>& id : {std::optional<QString>{}, std::optional{QString()}}) {
        SCOPED_TRACE(id ? "XDG_SESSION_ID empty" : "XDG_SESSION_ID unset");
        mock_.clearCalls();
        const ScopedEnvironment sessionId("XDG_SESSION_ID", id);
        EXPECT_FALSE(operation_.shutDown(kLogOff, true));
        EXPECT_EQ(mock_.managerCalls(), std::vector{getSessionByOwnPid()});
        EXPECT_TRUE(mock_.sessionCalls().empty());
    }
}

TEST_F(LogindWithoutSessionForPid, XdgSessionIdGoesToTheLoginManagerVerbatim) {
    // Ids that would reach other objects, or none, if they were spliced into a path.
    for (const QString& hostile :
         {mock_.sessionId() + QStringLiteral("/../") + mock_.sessionId(),
          QStringLiteral("../seat/seat0"), mock_.sessionId() + " ", QStringLiteral("c1;reboot")}) {
        SCOPED_TRACE(hostile.toStdString());
        mock_.clearCalls();
        const ScopedEnvironment sessionId("XDG_SESSION_ID", hostile);
        EXPECT_FALSE(operation_.shutDown(kLogOff, true));
        EXPECT_EQ(mock_.managerCalls(), (std::vector{getSessionByOwnPid(), getSession(hostile)}));
        EXPECT_TRUE(mock_.sessionCalls().empty());
    }
}

// private_logind.py run --stall @all (the login manager never answers); no call log here, as
// the stalled mock cannot answer for it either.
class SilentLogind : public ::testing::Test {
  protected:
    LogindShutdownOperation operation_{std::chrono::milliseconds{300}};
};

TEST_F(SilentLogind, EveryRequestGivesUpAndAnswersFalse) {
    for (std::int32_t mode = 1; mode <= 5; ++mode) {
        for (const bool force : {true, false}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " force " << force);
            EXPECT_FALSE(operation_.shutDown(mode, force));
        }
    }
}

// private_logind.py run --freeze-bus (the bus daemon is stopped: its socket still takes
// connections, but nobody answers them); no call log here either.
class FrozenBus : public ::testing::Test {};

TEST_F(FrozenBus, RequestGivesUpWithinTheDefaultBudget) {
    LogindShutdownOperation operation;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(operation.shutDown(1, true));
    // Far beyond the 5 s budget on purpose: the point is that the request ends at all.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds{30});
}

TEST_F(FrozenBus, EveryRequestGivesUpAndAnswersFalse) {
    LogindShutdownOperation operation{std::chrono::milliseconds{300}};
    const ScopedEnvironment sessionId("XDG_SESSION_ID", QStringLiteral("c1"));
    for (std::int32_t mode = 1; mode <= 5; ++mode) {
        for (const bool force : {true, false}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " force " << force);
            EXPECT_FALSE(operation.shutDown(mode, force));
        }
    }
}

// DBUS_SYSTEM_BUS_ADDRESS names a socket that does not exist
class NoSystemBus : public ::testing::Test {};

TEST_F(NoSystemBus, EveryRequestAnswersFalse) {
    LogindShutdownOperation operation;
    const ScopedEnvironment sessionId("XDG_SESSION_ID", QStringLiteral("c1"));
    for (std::int32_t mode = 1; mode <= 5; ++mode) {
        for (const bool force : {true, false}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " force " << force);
            EXPECT_FALSE(operation.shutDown(mode, force));
        }
    }
    EXPECT_FALSE(power::makeSystemShutdownOperation()->shutDown(1, true));
}

}  // namespace
}  // namespace power_test
