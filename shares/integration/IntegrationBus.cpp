#include "IntegrationBus.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace qor {

QString IntegrationVersion()
{
    return QStringLiteral(QOR_VERSION);
}

namespace {

bool IsRegistered(const QDBusConnection& bus, const QString& service)
{
    const QDBusConnectionInterface* daemon = bus.interface();
    return daemon && daemon->isServiceRegistered(service).value();
}

} // namespace

bool EnsureServiceRunning(const QDBusConnection& bus, const QString& service, const QString& program,
                          const QStringList& arguments, int timeoutMSecs)
{
    if (!bus.isConnected())
        return false;
    if (IsRegistered(bus, service))
        return true;
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(program);
    if (!QFileInfo(path).isExecutable())
        return false;

    QEventLoop loop;
    QDBusServiceWatcher watcher(service, bus, QDBusServiceWatcher::WatchForRegistration);
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (!QProcess::startDetached(path, arguments))
        return false;
    // Registered between the first look and the watcher's start.
    if (IsRegistered(bus, service))
        return true;
    deadline.start(timeoutMSecs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return IsRegistered(bus, service);
}

QDBusMessage CallServingEvents(const QDBusConnection& bus, const QDBusMessage& call, int timeoutMSecs)
{
    return WaitServingEvents(bus.asyncCall(call, timeoutMSecs));
}

// The watcher takes the call's lock to look at the reply and to hook itself in, so a reply
// arriving at any moment either is there when it looks or reaches the loop as its signal.
QDBusMessage WaitServingEvents(const QDBusPendingCall& pending)
{
    QDBusPendingCallWatcher watcher(pending);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    return watcher.reply();
}

} // namespace qor
