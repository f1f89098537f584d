#pragma once

#include <QObject>
#include <QString>

namespace qor {

// The address of the system bus: $DBUS_SYSTEM_BUS_ADDRESS, else the standard socket.
QString SystemBusAddress();

// The lock and unlock of the desktop session the program runs in, as the login manager
// announces them on the system bus (the Lock and Unlock signals of its session object). Without
// a bus, or without a session there, nothing is ever announced.
class TDesktopSessionLock final : public QObject {
    Q_OBJECT

public:
    explicit TDesktopSessionLock(QObject* parent = nullptr);
    ~TDesktopSessionLock() override;

    // Connects to the bus at a D-Bus address ("unix:path=..."), asks the login manager for the
    // program's session without waiting and follows that session from its answer on. False when
    // the bus cannot be reached.
    bool Watch(const QString& busAddress);
    // The session object whose signals arrive; empty until the login manager named it.
    QString SessionPath() const { return m_sessionPath; }

signals:
    void Locked();
    void Unlocked();

private:
    void Disconnect();
    void RequestSession();
    void Subscribe(const QString& sessionPath);

    QString m_connectionName;
    QString m_sessionPath;
};

} // namespace qor
