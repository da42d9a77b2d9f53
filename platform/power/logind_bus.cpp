#include "power/logind_bus.h"

#include <algorithm>
#include <atomic>
#include <climits>

#include <QDBusError>

#include "power/bus_address.h"
#include "power/bus_probe.h"

namespace power {
namespace {

QString uniqueConnectionName() {
    static std::atomic<unsigned> nextNumber{0};
    return QStringLiteral("power-logind-%1").arg(nextNumber++);
}

}  // namespace

// Qt DBus authenticates and says Hello without any time limit, so a bus daemon that has stopped
// would keep the window waiting for good: the bus has to answer a knock within the budget first.
LogindBus::LogindBus(std::chrono::milliseconds budget)
    : deadline_(budget),
      connectionName_(uniqueConnectionName()),
      busSilent_(probeBus(systemBusAddress(), deadline_) == ProbeResult::NoAnswer),
      connection_(busSilent_ ? QDBusConnection(connectionName_)
                             : QDBusConnection::connectToBus(QDBusConnection::SystemBus,
                                                             connectionName_)) {}

LogindBus::~LogindBus() {
    QDBusConnection::disconnectFromBus(connectionName_);
}

QDBusMessage LogindBus::call(const QString& path, const QString& interface, const QString& method,
                             const QVariantList& arguments) {
    if (busSilent_) {
        return QDBusMessage::createError(QDBusError::Timeout,
                                         QStringLiteral("the system bus did not answer in time"));
    }
    if (!connection_.isConnected()) {
        return QDBusMessage::createError(connection_.lastError());
    }
    const qint64 remaining = deadline_.remainingTime();
    if (remaining <= 0) {
        return QDBusMessage::createError(QDBusError::Timeout,
                                         QStringLiteral("no time left to ask the login manager"));
    }
    QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
                                                          path, interface, method);
    message.setArguments(arguments);
    return connection_.call(message, QDBus::Block,
                            static_cast<int>(std::min<qint64>(remaining, INT_MAX)));
}

}  // namespace power
