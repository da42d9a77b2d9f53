/*
 * Starts the mock login manager as a Python child process and reads the one JSON line it prints to
 * learn its bus address and the caller's session. It then points DBUS_SYSTEM_BUS_ADDRESS at that
 * bus until the destructor puts back the saved value. The call log is read over a separate, lazily
 * opened bus connection with its own name, by calling the mock's GetCalls and ClearCalls on the
 * manager path and the session path. A failure to start, connect or get a proper reply throws
 * std::runtime_error rather than giving an empty log.
 */
#include "mock_logind.h"

#include <atomic>
#include <stdexcept>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

namespace power_test {
namespace {

// Limits, in milliseconds: how long to wait for the harness to print its address, how long to wait
// for it to exit once its input is closed, and how long each blocking call to the mock's log may
// take.
constexpr int kStartTimeoutMs = 20000;
constexpr int kStopTimeoutMs = 10000;
constexpr int kReplyTimeoutMs = 5000;

// Each MockLogind gets a distinct connection name, so connectToBus opens a new connection instead
// of reusing one left by an earlier instance; the atomic counter keeps two threads from drawing
// the same name.
QString uniqueConnectionName() {
    static std::atomic<int> next{0};
    return QStringLiteral("mock-logind-reader-%1").arg(next++);
}

}  // namespace

// Lets gtest print a MockCall in failure messages, using QDebug's formatting of the method and its
// argument list.
void PrintTo(const MockCall& call, std::ostream* out) {
    QString text;
    QDebug(&text).nospace() << call.method << call.arguments;
    *out << text.toStdString();
}

// savedAddress_ is read in the initialiser list, before the body overwrites the variable.
MockLogind::MockLogind(const QStringList& options)
    : savedAddress_(qgetenv("DBUS_SYSTEM_BUS_ADDRESS")), connectionName_(uniqueConnectionName()) {
    // Forwarding stderr keeps the harness's errors visible while stdout stays reserved for the
    // address line.
    harness_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    harness_.start(
        QStringLiteral("/usr/bin/python3"),
        QStringList{QStringLiteral(PRIVATE_LOGIND_SCRIPT), QStringLiteral("serve")} + options);
    // Waits for a whole line. The loop also ends when waitForReadyRead times out or the process
    // fails; readLine then gives nothing, which parses to an empty object and reaches the throw
    // below.
    while (!harness_.canReadLine() && harness_.waitForReadyRead(kStartTimeoutMs)) {
    }
    const QJsonObject where = QJsonDocument::fromJson(harness_.readLine()).object();
    address_ = where.value(QStringLiteral("address")).toString();
    sessionId_ = where.value(QStringLiteral("session_id")).toString();
    sessionPath_ = where.value(QStringLiteral("session_path")).toString();
    if (address_.isEmpty() || sessionPath_.isEmpty()) {
        // A throwing constructor runs no destructor, so the child is killed and reaped here to
        // leave no process behind.
        harness_.kill();
        harness_.waitForFinished();
        throw std::runtime_error("the stand-in login manager did not start");
    }
    // Set only once the mock is known to be up; from here on, code that connects to the system bus
    // reaches the private one.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address_.toUtf8());
}

MockLogind::~MockLogind() {
    if (connection_) {
        // The connection object is dropped before its name is disconnected.
        connection_.reset();
        QDBusConnection::disconnectFromBus(connectionName_);
    }
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", savedAddress_);
    harness_.closeWriteChannel();  // the harness tears down when its input ends
    if (!harness_.waitForFinished(kStopTimeoutMs)) {
        harness_.kill();
        harness_.waitForFinished();
    }
}

QDBusConnection& MockLogind::connection() {
    // Connects on first use, so a test that never reads the log opens no connection of its own.
    if (!connection_) {
        connection_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address_, connectionName_));
        if (!connection_->isConnected()) {
            throw std::runtime_error("cannot reach the private system bus: " +
                                     connection_->lastError().message().toStdString());
        }
    }
    return *connection_;
}

void MockLogind::clearCalls() {
    for (const QString& path : {kManagerPath, sessionPath_}) {
        const QDBusMessage reply = connection().call(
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

std::vector<MockCall> MockLogind::callsOn(const QString& path) {
    const QDBusMessage reply = connection().call(
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"), path,
                                       QStringLiteral("org.freedesktop.DBus.Mock"),
                                       QStringLiteral("GetCalls")),
        QDBus::Block, kReplyTimeoutMs);
    // An error reply or any other signature throws, so a failed read is never taken for an empty
    // log.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != "a(tsav)") {
        throw std::runtime_error("cannot read the mock's call log: " +
                                 reply.errorMessage().toStdString());
    }
    // a(tsav): time stamp, method, arguments
    const auto log = reply.arguments().front().value<QDBusArgument>();
    std::vector<MockCall> calls;
    log.beginArray();
    while (!log.atEnd()) {
        // The time stamp is read only to step past it, so MockCall equality ignores when a call
        // arrived.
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
