#include "IntegrationBus.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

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

// Tells when a started process ends, through a descriptor that becomes readable then.
class ProcessEnd {
public:
    explicit ProcessEnd(qint64 pid) : m_fd(int(::syscall(SYS_pidfd_open, pid_t(pid), 0u))), m_ended(m_fd < 0 && errno == ESRCH) {}
    ~ProcessEnd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ProcessEnd(const ProcessEnd&) = delete;
    ProcessEnd& operator=(const ProcessEnd&) = delete;

    bool EndedAlready() const { return m_ended; }
    // Quits the loop when the process ends; without a descriptor only the deadline does.
    void QuitWhenEnded(QEventLoop& loop)
    {
        if (m_fd < 0)
            return;
        m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    }

private:
    int m_fd;
    bool m_ended;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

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
    qint64 pid = 0;
    if (!QProcess::startDetached(path, arguments, QString(), &pid))
        return false;
    // A program still starting is waited for; one that ended without coming up is not.
    ProcessEnd end(pid);
    end.QuitWhenEnded(loop);
    // Registered between the first look and the watcher's start.
    if (IsRegistered(bus, service) || end.EndedAlready())
        return IsRegistered(bus, service);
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
