// One request's conversation with systemd-logind: a private system-bus connection that is
// closed again afterwards, and one time budget shared by the knock at the bus and every call the
// request makes. A fresh connection per request means a bus that was down at one request is
// tried again at the next.
#pragma once

#include <chrono>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QString>
#include <QVariantList>

namespace power {

class LogindBus {
  public:
    explicit LogindBus(std::chrono::milliseconds budget);
    ~LogindBus();
    LogindBus(const LogindBus&) = delete;
    LogindBus& operator=(const LogindBus&) = delete;

    // Calls the login manager's `method` on its object `path` and waits for the answer within
    // what is left of the budget. Every failure, the missing bus included, comes back as an
    // error message.
    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments);

  private:
    QDeadlineTimer deadline_;
    QString connectionName_;
    bool busSilent_;  // the bus took the knock but never answered: no connection is attempted
    QDBusConnection connection_;
};

}  // namespace power
