// A stand-in login manager on a private system bus, started by the test that needs it
// (private_logind.py serve), and the test's view of it: which methods reached it, with which
// arguments. While it lives, DBUS_SYSTEM_BUS_ADDRESS names its bus; afterwards the variable is
// put back.
#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include <QByteArray>
#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace power_test {

struct MockCall {
    QString method;
    QVariantList arguments;
    bool operator==(const MockCall&) const = default;
};
void PrintTo(const MockCall& call, std::ostream* out);

class MockLogind {
  public:
    static inline const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");

    // `options` are those of `private_logind.py run`. Throws std::runtime_error when the
    // stand-in does not come up, so that a test never mistakes a missing mock for one that saw
    // no calls.
    explicit MockLogind(const QStringList& options = {});
    ~MockLogind();
    MockLogind(const MockLogind&) = delete;
    MockLogind& operator=(const MockLogind&) = delete;

    const QString& address() const { return address_; }
    // The caller's session.
    const QString& sessionPath() const { return sessionPath_; }
    const QString& sessionId() const { return sessionId_; }

    // The call log; a stand-in that was told to stall or freeze cannot answer for it.
    std::vector<MockCall> managerCalls() { return callsOn(kManagerPath); }
    std::vector<MockCall> sessionCalls() { return callsOn(sessionPath_); }
    void clearCalls();

  private:
    std::vector<MockCall> callsOn(const QString& path);
    QDBusConnection& connection();

    QProcess harness_;
    QString address_;
    QString sessionPath_;
    QString sessionId_;
    QByteArray savedAddress_;
    QString connectionName_;
    std::unique_ptr<QDBusConnection> connection_;
};

}  // namespace power_test
