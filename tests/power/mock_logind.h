// The tests' view of the stand-in login manager that private_logind.py runs on the private
// system bus: which methods reached it, with which arguments.
#pragma once

#include <ostream>
#include <vector>

#include <QDBusConnection>
#include <QString>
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

    // Throws std::runtime_error when the private bus or the mock cannot be reached, so that a
    // test never mistakes a missing mock for one that saw no calls.
    MockLogind();
    ~MockLogind();
    MockLogind(const MockLogind&) = delete;
    MockLogind& operator=(const MockLogind&) = delete;

    // The caller's session, as the harness announces it in the environment.
    const QString& sessionPath() const { return sessionPath_; }
    const QString& sessionId() const { return sessionId_; }

    std::vector<MockCall> managerCalls() const { return callsOn(kManagerPath); }
    std::vector<MockCall> sessionCalls() const { return callsOn(sessionPath_); }
    void clearCalls();

  private:
    std::vector<MockCall> callsOn(const QString& path) const;

    QString sessionPath_;
    QString sessionId_;
    QDBusConnection connection_;
};

}  // namespace power_test
