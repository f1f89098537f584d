/*
 * Runs ShutDownIntegrationServer() against a private session bus, so the outcome does not depend
 * on what is registered on the user's own bus. The fixture starts a dbus-daemon, reads the address
 * it prints and opens two named connections to it. The test exports a fake object on the first and
 * makes the call through the second.
 */
#include "IntegrationBus.h"
#include "MSGTest_IntServer.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QProcess>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The integration server's main object as far as shutting down goes.
class FakeMainServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kavlen.Qor.IQorMainServer")

public:
    int shutDowns = 0;

public slots:
    void ShutDown() { ++shutDowns; }
};

// A private session bus with a server side and a client side connection.
class IntServerShutDownTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The class info of the fake repeats the interface name as a literal, so this check fails
        // first if the shared constant ever moves away from it.
        ASSERT_STREQ(intbus::kMainServerInterface, "org.kavlen.Qor.IQorMainServer");
        // With --nofork the daemon stays the process that m_daemon started, so terminate() reaches
        // it. The address goes to standard output, where readLine() picks it up.
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        ASSERT_TRUE(m_daemon.waitForStarted(5000) && m_daemon.waitForReadyRead(5000)) << "dbus-daemon does not start";
        const QString address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        m_server = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, QStringLiteral("bench-server")));
        m_client = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, QStringLiteral("bench-client")));
        ASSERT_TRUE(m_server->isConnected() && m_client->isConnected());
    }

    void TearDown() override
    {
        // The connection objects go before disconnectFromBus(), because Qt keeps a connection open
        // as long as a QDBusConnection still refers to it.
        m_server.reset();
        m_client.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("bench-server"));
        QDBusConnection::disconnectFromBus(QStringLiteral("bench-client"));
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

    QProcess m_daemon;
    std::unique_ptr<QDBusConnection> m_server;
    std::unique_ptr<QDBusConnection> m_client;
};

TEST_F(IntServerShutDownTest, TheRegisteredServerIsAskedToShutDownAndAMissingOneIsNoError)
{
    FakeMainServer server;
    EXPECT_FALSE(ShutDownIntegrationServer(*m_client)) << "no server is registered yet";
    // A QDBusConnection built from an unknown name is valid to hold but not connected, which is
    // the second way to get false.
    EXPECT_FALSE(ShutDownIntegrationServer(QDBusConnection(QStringLiteral("no-such-connection"))));

    // The object is exported before the name is claimed, so whoever sees the service also finds
    // the object behind it.
    ASSERT_TRUE(m_server->registerObject(QLatin1String(intbus::kMainServerPath), &server, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(m_server->registerService(QLatin1String(intbus::kIntSrvService)));
    EXPECT_TRUE(ShutDownIntegrationServer(*m_client));
    // The slot runs from this thread's event loop, so the count stays 0 until events are processed
    // here.
    const QDeadlineTimer deadline(5000);
    while (server.shutDowns == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(server.shutDowns, 1);
}

} // namespace
} // namespace qor

#include "TestBenchIntServerTest.moc"
