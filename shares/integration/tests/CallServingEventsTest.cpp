/*
 * Checks that a D-Bus call made from the test's thread gets its reply while that thread goes on
 * serving incoming calls. The fixture starts a peer-to-peer server on a second thread, connects to
 * it and registers an object at both ends. A test then sends a call to the responder and looks at
 * the type and content of the reply. A guard timer covers all the tests, and its flag shows
 * whether a wait was ended by the guard rather than by a reply.
 */
#include "IntegrationBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusServer>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace qor {
namespace {

constexpr auto kPath = "/responder";
// Must stay equal to the interface name in Responder's Q_CLASSINFO, because calls address the
// exported slots by it; the same holds for the caller's pair.
constexpr auto kInterface = "org.kavlen.Qor.Test.Responder";
constexpr auto kCallerPath = "/caller";
constexpr auto kCallerInterface = "org.kavlen.Qor.Test.Caller";

// The other program, on a thread of its own so it answers while the test's thread waits.
class Responder : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kavlen.Qor.Test.Responder")

public slots:
    QString Echo(const QString& text) { return text; }
    // Asks the caller back before it answers, as the runner asks the integration server.
    QString AskBack(const QString& text)
    {
        // The service name is empty because a peer-to-peer connection has no bus daemon that hands
        // out names.
        QDBusMessage question = QDBusMessage::createMethodCall(QString(), QLatin1String(kCallerPath),
                                                               QLatin1String(kCallerInterface), QStringLiteral("Answer"));
        question.setArguments({text});
        // Blocks the responder's thread until Caller has answered, so the test's thread has to
        // dispatch that call while its own is still open.
        return connection().call(question, QDBus::Block).arguments().value(0).toString();
    }
    // Never answers.
    void Hold() { setDelayedReply(true); }
};

// The test's own object the responder calls back.
class Caller : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kavlen.Qor.Test.Caller")

public slots:
    QString Answer(const QString& text) { return QStringLiteral("answered ") + text; }
};

// A peer-to-peer bus between the test's thread and a responder thread.
class CallServingEventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Functions invoked on m_context now run on the second thread. The blocking queued calls
        // below depend on that: made to an object of the calling thread they would deadlock.
        m_context.moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            &m_context,
            [this] {
                // Created inside the function so that the server and the responder belong to the
                // second thread and their events are handled there.
                m_server = new QDBusServer(QStringLiteral("unix:dir=") + m_folder.path());
                m_responder = new Responder;
                // With m_responder as context the handler runs on the second thread. The
                // connection is copied because registerObject is not const; the copy refers to the
                // same connection.
                QObject::connect(m_server, &QDBusServer::newConnection, m_responder, [this](const QDBusConnection& peer) {
                    QDBusConnection(peer).registerObject(QLatin1String(kPath), m_responder, QDBusConnection::ExportAllSlots);
                    m_registered.release();
                });
                m_address = m_server->address();
            },
            Qt::BlockingQueuedConnection);
        m_bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToPeer(m_address, QStringLiteral("responder-peer")));
        ASSERT_TRUE(m_bus->isConnected()) << m_bus->lastError().message().toStdString();
        // Waits until the responder is registered on the new connection; a call sent earlier could
        // find no object at its path.
        m_registered.acquire();
        m_bus->registerObject(QLatin1String(kCallerPath), &m_caller, QDBusConnection::ExportAllSlots);
        // Fails the test instead of letting a lost reply hang it.
        m_guard.setSingleShot(true);
        // The timer needs a running event loop on the test's thread to fire. Exit then ends that
        // loop, and the flag makes the test fail.
        QObject::connect(&m_guard, &QTimer::timeout, [this] {
            m_guardFired = true;
            QCoreApplication::exit(1);
        });
        m_guard.start(30000);
    }

    void TearDown() override
    {
        m_guard.stop();
        // The name must be the one given to connectToPeer in SetUp.
        QDBusConnection::disconnectFromPeer(QStringLiteral("responder-peer"));
        // Both objects are deleted on the thread they live in, while its event loop still runs;
        // after quit this blocking call would not return.
        QMetaObject::invokeMethod(
            &m_context,
            [this] {
                delete m_server;
                delete m_responder;
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        // A QThread must not be destroyed while it is running, so the fixture waits for its end.
        m_thread.wait();
    }

    static QDBusMessage Call(const char* member, const QVariantList& arguments = {})
    {
        QDBusMessage call = QDBusMessage::createMethodCall(QString(), QLatin1String(kPath), QLatin1String(kInterface),
                                                           QLatin1String(member));
        call.setArguments(arguments);
        return call;
    }

    // Holds the server's socket. Declared first, it is destroyed last, after the connection and
    // the thread members.
    QTemporaryDir m_folder;
    QThread m_thread;
    QObject m_context;
    QDBusServer* m_server = nullptr;
    Responder* m_responder = nullptr;
    QString m_address;
    QSemaphore m_registered;
    std::unique_ptr<QDBusConnection> m_bus;
    Caller m_caller;
    QTimer m_guard;
    bool m_guardFired = false;
};

// The reply is taken by the bus thread before the wait begins: the wait returns it at once.
TEST_F(CallServingEventsTest, AReplyThatArrivedBeforeTheWaitIsReturned)
{
    QDBusPendingCall pending = m_bus->asyncCall(Call("Echo", {QStringLiteral("early")}));
    // Blocks without running the event loop, so the reply is in before the call under test begins.
    pending.waitForFinished();
    ASSERT_TRUE(pending.isFinished());

    const QDBusMessage reply = WaitServingEvents(pending);

    EXPECT_FALSE(m_guardFired);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_EQ(reply.arguments().value(0).toString(), QStringLiteral("early"));
}

TEST_F(CallServingEventsTest, RepliesAndErrorsArrivingDuringTheWaitEndIt)
{
    // Repeated because the moment of the reply varies against the start of the wait; the round
    // number in the text shows that each reply belongs to its own call.
    for (int round = 0; round < 200; ++round) {
        const QDBusMessage reply = CallServingEvents(*m_bus, Call("Echo", {QString::number(round)}));
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << round;
        EXPECT_EQ(reply.arguments().value(0).toString(), QString::number(round));
    }
    const QDBusMessage error = CallServingEvents(*m_bus, Call("NoSuchMember"));
    EXPECT_EQ(error.type(), QDBusMessage::ErrorMessage);
    EXPECT_FALSE(m_guardFired);
}

// The responder calls back before it answers: the waiting thread serves that call meanwhile.
TEST_F(CallServingEventsTest, ACallComingBackDuringTheWaitIsServed)
{
    // "state" travels to AskBack, from there to Answer on this thread, and returns as "answered
    // state". A wait that served no calls would leave both threads waiting for each other.
    const QDBusMessage reply = CallServingEvents(*m_bus, Call("AskBack", {QStringLiteral("state")}));

    EXPECT_FALSE(m_guardFired);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_EQ(reply.arguments().value(0).toString(), QStringLiteral("answered state"));
}

TEST_F(CallServingEventsTest, ACallNeverAnsweredEndsWithAnErrorWhenItsTimeIsUp)
{
    // Hold marks its reply as delayed and sends none, so the limit of 20 has to end the wait
    // before the guard does.
    const QDBusMessage reply = CallServingEvents(*m_bus, Call("Hold"), 20);

    EXPECT_FALSE(m_guardFired);
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NoReply"));
}

} // namespace
} // namespace qor

#include "CallServingEventsTest.moc"
