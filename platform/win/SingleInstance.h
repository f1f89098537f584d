#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QDeadlineTimer;
class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace qor {

// Keeps one running instance per key and user. The first start holds a lock file and
// listens on a local socket only this user can reach; a later start hands its arguments to
// it and gives way. Both live in the user's runtime folder (else the user's data folder).
class SingleInstanceGuard : public QObject {
    Q_OBJECT

public:
    // key names the program, e.g. "Qor" + the user name; throws qor::Exception when empty.
    explicit SingleInstanceGuard(QString key, QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // True when this process is now the primary instance (a lock left by a dead process is
    // taken over). False when another instance runs: arguments were handed to it, or it did
    // not acknowledge them within a few seconds. Throws qor::Exception when the primary
    // cannot listen.
    bool TryBecomePrimary(const QStringList& arguments);

    bool IsPrimary() const { return m_server != nullptr; }

    // The local socket the primary listens on.
    const QString& ServerName() const { return m_serverName; }

signals:
    // A later start handed over its arguments: the caller raises its main window.
    void ActivationRequested(QStringList arguments);

private:
    void Listen();
    void AcceptConnections();
    void ReadHandOver(QLocalSocket* socket);
    bool HandOver(const QStringList& arguments, const QDeadlineTimer& deadline) const;

    QString m_serverName;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};

} // namespace qor
