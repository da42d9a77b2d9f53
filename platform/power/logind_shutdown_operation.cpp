#include "power/logind_shutdown_operation.h"

#include <optional>

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusObjectPath>
#include <QString>

#include "power/logind_bus.h"

namespace power {
namespace {

const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManagerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");

// SD_LOGIND_SKIP_INHIBITORS: go ahead even when a program holds an inhibitor lock.
constexpr quint64 kSkipInhibitors = quint64{1} << 4;

struct PowerMethods {
    const char* plain;
    const char* withFlags;
};

std::optional<PowerMethods> powerMethodsFor(std::int32_t mode) {
    switch (static_cast<ActionMode>(mode)) {
        case ActionMode::PowerOff:
            return PowerMethods{"PowerOff", "PowerOffWithFlags"};
        case ActionMode::Restart:
            return PowerMethods{"Reboot", "RebootWithFlags"};
        case ActionMode::Suspend:
            return PowerMethods{"Suspend", "SuspendWithFlags"};
        case ActionMode::Hibernate:
            return PowerMethods{"Hibernate", "HibernateWithFlags"};
        case ActionMode::LogOff:
            break;
    }
    return std::nullopt;
}

bool succeeded(const QDBusMessage& reply) {
    return reply.type() == QDBusMessage::ReplyMessage;
}

// Errors after which the plain method is still worth a try: the variant is unknown (systemd
// before 248), its flag is unknown (before the skip flag existed), or the bus policy of an
// older systemd lets only the plain methods through. Any other refusal is final.
bool flagsVariantUnavailable(const QDBusMessage& reply) {
    const QString name = reply.errorName();
    return name == QDBusError::errorString(QDBusError::UnknownMethod) ||
           name == QDBusError::errorString(QDBusError::InvalidArgs) ||
           name == QDBusError::errorString(QDBusError::AccessDenied);
}

bool requestPowerAction(LogindBus& bus, const PowerMethods& methods, bool force) {
    if (force) {
        const QDBusMessage reply =
            bus.call(kManagerPath, kManagerInterface, QString::fromLatin1(methods.withFlags),
                     {QVariant::fromValue(kSkipInhibitors)});
        if (succeeded(reply) || !flagsVariantUnavailable(reply)) {
            return succeeded(reply);
        }
    }
    // false: never ask the user for a password; a timer firing unattended cannot answer.
    return succeeded(bus.call(kManagerPath, kManagerInterface, QString::fromLatin1(methods.plain),
                              {QVariant::fromValue(false)}));
}

std::optional<QString> objectPathIn(const QDBusMessage& reply) {
    const QVariantList arguments = reply.arguments();
    if (!succeeded(reply) || arguments.size() != 1) {
        return std::nullopt;
    }
    const QVariant& answer = arguments.front();
    if (answer.metaType() != QMetaType::fromType<QDBusObjectPath>()) {
        return std::nullopt;
    }
    QString path = answer.value<QDBusObjectPath>().path();
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

std::optional<QString> ownSessionPath(LogindBus& bus) {
    const auto ownPid = static_cast<quint32>(QCoreApplication::applicationPid());
    if (auto path = objectPathIn(bus.call(kManagerPath, kManagerInterface,
                                          QStringLiteral("GetSessionByPID"),
                                          {QVariant::fromValue(ownPid)}))) {
        return path;
    }
    // Outside input: it goes to the login manager only as an argument, which the login manager
    // checks and answers with the session's object path; it never becomes part of a path here.
    const QString sessionId = qEnvironmentVariable("XDG_SESSION_ID");
    if (sessionId.isEmpty()) {
        return std::nullopt;
    }
    return objectPathIn(bus.call(kManagerPath, kManagerInterface, QStringLiteral("GetSession"),
                                 {QVariant::fromValue(sessionId)}));
}

bool terminateOwnSession(LogindBus& bus) {
    const std::optional<QString> sessionPath = ownSessionPath(bus);
    return sessionPath &&
           succeeded(bus.call(*sessionPath, kSessionInterface, QStringLiteral("Terminate"), {}));
}

}  // namespace

bool LogindShutdownOperation::shutDown(std::int32_t mode, bool force) {
    if (!isActionMode(mode)) {
        return false;
    }
    try {
        LogindBus bus(replyBudget_);
        if (const std::optional<PowerMethods> methods = powerMethodsFor(mode)) {
            return requestPowerAction(bus, *methods, force);
        }
        return terminateOwnSession(bus);
    } catch (...) {
        return false;
    }
}

}  // namespace power
