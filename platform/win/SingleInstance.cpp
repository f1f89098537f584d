#include "SingleInstance.h"

#include "AppFolders.h"
#include "Error.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include <optional>

namespace qor {

namespace {

// How long a later start waits for the primary, and the primary for a hand-over's bytes.
constexpr int kHandOverTimeoutMSecs = 5000;
// Pause between attempts while the primary is starting or going away.
constexpr int kRetryPauseMSecs = 100;

// A hand-over: a 32-bit big-endian length, then each argument in UTF-8 followed by a NUL.
constexpr qint64 kLengthBytes = 4;
constexpr quint32 kMaxPayloadBytes = 64 * 1024;
constexpr char kAcknowledge = '\x06';

QString InstanceFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? GetUserAppDataDir() : runtime + QLatin1Char('/');
}

QString FileNameKey(const QString& key)
{
    if (key.isEmpty())
        throw Exception(QStringLiteral("A single-instance guard needs a key."));
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    return QString(key).replace(unsafe, QStringLiteral("_"));
}

QByteArray EncodeHandOver(const QStringList& arguments)
{
    QByteArray payload;
    for (const QString& argument : arguments)
        payload += argument.toUtf8() + '\0';
    if (payload.size() > qsizetype(kMaxPayloadBytes)) {
        qWarning("The arguments are too long to hand over; the running instance gets none.");
        payload.clear();
    }
    QByteArray message(kLengthBytes, Qt::Uninitialized);
    qToBigEndian(quint32(payload.size()), message.data());
    return message + payload;
}

// The arguments of a complete payload; nullopt when it is malformed.
std::optional<QStringList> DecodeHandOver(const QByteArray& payload)
{
    if (!payload.isEmpty() && !payload.endsWith('\0'))
        return std::nullopt;
    QStringList arguments;
    for (qsizetype start = 0; start < payload.size();) {
        const qsizetype end = payload.indexOf('\0', start);
        arguments += QString::fromUtf8(payload.mid(start, end - start));
        start = end + 1;
    }
    return arguments;
}

void Drop(QLocalSocket* socket)
{
    socket->abort();
    socket->deleteLater();
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(QString key, QObject* parent) : QObject(parent)
{
    const QString folder = InstanceFolder();
    const QString name = FileNameKey(key);
    m_serverName = folder + name + QStringLiteral(".socket");
    m_lock = std::make_unique<QLockFile>(folder + name + QStringLiteral(".lock"));
    // Only a lock of a process that is gone counts as stale, however old it is.
    m_lock->setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    // Stop listening before the lock goes, so a successor's socket is never removed.
    delete m_server;
}

bool SingleInstanceGuard::TryBecomePrimary(const QStringList& arguments)
{
    if (IsPrimary())
        return true;
    const QDeadlineTimer deadline(kHandOverTimeoutMSecs);
    int wait = 0;
    while (!m_lock->tryLock(wait)) {
        if (m_lock->error() != QLockFile::LockFailedError)
            throw Exception(QStringLiteral("Cannot create the lock file of \"%1\".").arg(m_serverName));
        if (HandOver(arguments, deadline))
            return false;
        if (deadline.hasExpired()) {
            qWarning("The running instance did not answer; giving way to it.");
            return false;
        }
        wait = kRetryPauseMSecs;
    }
    Listen();
    return true;
}

void SingleInstanceGuard::Listen()
{
    auto server = std::make_unique<QLocalServer>(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_serverName);
    if (!server->listen(m_serverName)) {
        m_lock->unlock();
        throw Exception(QStringLiteral("Cannot listen on \"%1\": %2").arg(m_serverName, server->errorString()));
    }
    m_server = server.release();
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::AcceptConnections);
}

void SingleInstanceGuard::AcceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadHandOver(socket); });
        QTimer::singleShot(kHandOverTimeoutMSecs, socket, [socket] { Drop(socket); });
        ReadHandOver(socket);
    }
}

void SingleInstanceGuard::ReadHandOver(QLocalSocket* socket)
{
    if (socket->bytesAvailable() < kLengthBytes)
        return;
    const quint32 length = qFromBigEndian<quint32>(socket->peek(kLengthBytes).constData());
    if (length > kMaxPayloadBytes) {
        Drop(socket);
        return;
    }
    if (socket->bytesAvailable() < kLengthBytes + length)
        return;
    socket->skip(kLengthBytes);
    const std::optional<QStringList> arguments = DecodeHandOver(socket->read(length));
    if (!arguments) {
        Drop(socket);
        return;
    }
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    socket->write(&kAcknowledge, 1);
    socket->flush(); // now: the receiver of the signal may end the event loop
    socket->disconnectFromServer();
    emit ActivationRequested(*arguments);
}

bool SingleInstanceGuard::HandOver(const QStringList& arguments, const QDeadlineTimer& deadline) const
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(EncodeHandOver(arguments));
    socket.flush();
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == kAcknowledge;
}

} // namespace qor
