#include "mock_logind.h"

#include <stdexcept>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDebug>

namespace power_test {
namespace {

const QString kConnectionName = QStringLiteral("mock-logind-reader");
constexpr int kReplyTimeoutMs = 5000;

QString requiredEnvironment(const char* name) {
    QString value = qEnvironmentVariable(name);
    if (value.isEmpty()) {
        throw std::runtime_error(std::string(name) + " is not set; run under private_logind.py");
    }
    return value;
}

}  // namespace

void PrintTo(const MockCall& call, std::ostream* out) {
    QString text;
    QDebug(&text).nospace() << call.method << call.arguments;
    *out << text.toStdString();
}

MockLogind::MockLogind()
    : sessionPath_(requiredEnvironment("PRIVATE_LOGIND_SESSION_PATH")),
      sessionId_(requiredEnvironment("PRIVATE_LOGIND_SESSION_ID")),
      connection_(QDBusConnection::connectToBus(QDBusConnection::SystemBus, kConnectionName)) {
    if (!connection_.isConnected()) {
        throw std::runtime_error("cannot reach the private system bus: " +
                                 connection_.lastError().message().toStdString());
    }
}

MockLogind::~MockLogind() {
    QDBusConnection::disconnectFromBus(kConnectionName);
}

void MockLogind::clearCalls() {
    for (const QString& path : {kManagerPath, sessionPath_}) {
        const QDBusMessage reply = connection_.call(
            QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"), path,
                                           QStringLiteral("org.freedesktop.DBus.Mock"),
                                           QStringLiteral("ClearCalls")),
            QDBus::Block, kReplyTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            throw std::runtime_error("cannot clear the mock's call log: " +
                                     reply.errorMessage().toStdString());
        }
    }
}

std::vector<MockCall> MockLogind::callsOn(const QString& path) const {
    const QDBusMessage reply = connection_.call(
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"), path,
                                       QStringLiteral("org.freedesktop.DBus.Mock"),
                                       QStringLiteral("GetCalls")),
        QDBus::Block, kReplyTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != "a(tsav)") {
        throw std::runtime_error("cannot read the mock's call log: " +
                                 reply.errorMessage().toStdString());
    }
    // a(tsav): time stamp, method, arguments
    const auto log = reply.arguments().front().value<QDBusArgument>();
    std::vector<MockCall> calls;
    log.beginArray();
    while (!log.atEnd()) {
        qulonglong stamp = 0;
        MockCall call;
        log.beginStructure();
        log >> stamp >> call.method >> call.arguments;
        log.endStructure();
        calls.push_back(std::move(call));
    }
    log.endArray();
    return calls;
}

}  // namespace power_test
