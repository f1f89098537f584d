/*
 * Relays the lock and unlock signals of the user's login session from the system bus as Qt
 * signals. Watch opens a connection under a fresh name, RequestSession asks the login manager for
 * the session object, and Subscribe ties that object's signals to Locked and Unlocked once the
 * answer arrives through the event loop. The connection name is the state they share: empty means
 * not connected, and a late answer is recognised by comparing it.
 */
#include "DesktopSessionLock.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QUuid>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcSessionLock, "qor.main.sessionlock")

const QString kLoginService = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManagerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");
// The login manager's name for the caller's session, else the user's display session.
const QString kOwnSession = QStringLiteral("auto");

} // namespace

// A variable that is set but empty counts as not set.
QString SystemBusAddress()
{
    const QString address = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    return address.isEmpty() ? QStringLiteral("unix:path=/run/dbus/system_bus_socket") : address;
}

TDesktopSessionLock::TDesktopSessionLock(QObject* parent) : QObject(parent) {}

TDesktopSessionLock::~TDesktopSessionLock()
{
    // Qt keeps a named connection in a global table until it is removed by name, so it would
    // outlast this object.
    Disconnect();
}

bool TDesktopSessionLock::Watch(const QString& busAddress)
{
    Disconnect();
    // Qt returns the existing connection when a name is used again, so each call needs a new one
    // to reach the given address.
    m_connectionName = QStringLiteral("qor-session-lock-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!QDBusConnection::connectToBus(busAddress, m_connectionName).isConnected()) {
        qCInfo(lcSessionLock).noquote() << "No bus at" << busAddress << "- the session lock is not followed";
        // Also removes the failed connection's entry and clears the name.
        Disconnect();
        return false;
    }
    RequestSession();
    return true;
}

// An answer that comes after the connection changed is dropped.
void TDesktopSessionLock::RequestSession()
{
    QDBusMessage request = QDBusMessage::createMethodCall(kLoginService, kManagerPath, kManagerInterface,
                                                          QStringLiteral("GetSession"));
    request << kOwnSession;
    auto* call = new QDBusPendingCallWatcher(QDBusConnection(m_connectionName).asyncCall(request), this);
    // Copied because a second Watch may replace the member before the first answer is in.
    const QString asked = m_connectionName;
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, asked](QDBusPendingCallWatcher* answered) {
        // Comes before the returns so that each path frees the watcher, and deferred because the
        // watcher is still emitting.
        answered->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *answered;
        if (asked != m_connectionName)
            return;
        if (reply.isError()) {
            qCInfo(lcSessionLock).noquote() << "No login session to follow:" << reply.error().message();
            return;
        }
        Subscribe(reply.value().path());
    });
}

void TDesktopSessionLock::Subscribe(const QString& sessionPath)
{
    QDBusConnection bus(m_connectionName);
    const bool lock = bus.connect(kLoginService, sessionPath, kSessionInterface, QStringLiteral("Lock"), this, SIGNAL(Locked()));
    const bool unlock = bus.connect(kLoginService, sessionPath, kSessionInterface, QStringLiteral("Unlock"), this,
                                    SIGNAL(Unlocked()));
    // SessionPath stays empty unless both signals could be connected.
    if (lock && unlock)
        m_sessionPath = sessionPath;
    else
        qCWarning(lcSessionLock).noquote() << "The lock signals of" << sessionPath << "could not be followed";
}

void TDesktopSessionLock::Disconnect()
{
    if (m_connectionName.isEmpty())
        return;
    // The name is needed here and may be cleared only afterwards.
    QDBusConnection::disconnectFromBus(m_connectionName);
    m_connectionName.clear();
    m_sessionPath.clear();
}

} // namespace qor
