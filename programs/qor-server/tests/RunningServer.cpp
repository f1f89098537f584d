/*
 * Starts a qor-server process, takes its address from the first line it prints, and kills it on
 * destruction. Without that line the address stays empty, so Listening() must be checked before
 * Address() or LogIn(), which dereference it.
 */
#include "RunningServer.h"

#include "ServerVersion.h"

namespace qor::test {

RunningServer::RunningServer(const QString& databaseUrl, const QStringList& moreArguments)
{
    // Its log goes on to the test's: a pipe nobody reads would stop the server once it is full.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(QOR_SERVER_PROGRAM),
                    QStringList{"--db", databaseUrl, "--listen", "127.0.0.1:0"} + moreArguments);
    m_process.waitForStarted(kServerWaitMs);
    // The line may already be buffered, so that is asked before waiting; a wait ended by timeout
    // or process exit leaves the line empty or partial.
    while (!m_process.canReadLine() && m_process.waitForReadyRead(kServerWaitMs)) {
    }
    const QString listening = QString::fromUtf8(m_process.readLine()).trimmed();
    if (listening.startsWith("Listening on "))
        m_address = ParseHttpServerName(listening.mid(QStringLiteral("Listening on ").size()));
}

RunningServer::~RunningServer()
{
    m_process.kill();
    m_process.waitForFinished(kServerWaitMs);
}

QString RunningServer::LogIn(const QString& user, const QString& password) const
{
    HttpFacadeChannel channel(*m_address);
    return channel.Call("SessionFacade", "Login", {user, password, "QorClient", ServerVersion().section('.', 0, 1)})
        .at(0)
        .toString();
}

} // namespace qor::test
