/*
 * Runs a link against a message bus that has no integration server on it and checks what the user
 * is told when the server program is absent, cannot be executed or exits at once. A test puts a
 * program in its temporary folder or leaves it out, queues the dialog answer it expects and calls
 * StartLink, which hands back the connected state. The bus is shared by the whole suite, while
 * folder, host and scripted dialogs are new for each test.
 */
#include "INSConnect.h"

#include "LinkTestSupport.h"
#include "ScriptedDialogs.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace qor::test {
namespace {

constexpr auto kLinkConnection = "ins-connect-test";

// The link on a session bus of the suite's own, where no integration server runs.
class INSConnectTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_bus.emplace(); }
    static void TearDownTestSuite()
    {
        // Qt keeps a named connection registered until it is disconnected by that name, so it is
        // released before its bus ends.
        QDBusConnection::disconnectFromBus(QLatin1String(kLinkConnection));
        s_bus.reset();
    }
    void SetUp() override
    {
        if (s_bus->Address().isEmpty())
            GTEST_SKIP() << "dbus-daemon could not be started";
        ASSERT_TRUE(m_folder.isValid());
    }

    // Starts a link whose integration server program is the given path.
    bool StartLink(const QString& program)
    {
        // connectToBus returns the existing connection when the name is already registered, so the
        // tests share one connection while the link itself is new.
        TZVINSConnect link(QDBusConnection::connectToBus(s_bus->Address(), QLatin1String(kLinkConnection)), m_host, nullptr,
                           program);
        link.Start();
        return link.IsConnected();
    }

    // A file where the client looks for the integration server.
    QString WriteProgram(const QByteArray& content, bool executable)
    {
        const QString program = m_folder.filePath(QStringLiteral("qor-intsrv"));
        QFile file(program);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closed before the link tries to run it: Linux refuses to execute a file that is still
        // open for writing.
        file.close();
        if (executable) {
            EXPECT_TRUE(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
        }
        return program;
    }

    static inline std::optional<PrivateSessionBus> s_bus;
    QTemporaryDir m_folder;
    IdleLinkHost m_host;
    ScriptedDialogs m_dialogs;
};

TEST_F(INSConnectTest, WithoutTheProgramNothingIsShownAndTheLinkStaysDown)
{
    EXPECT_FALSE(StartLink(m_folder.filePath(QStringLiteral("qor-intsrv"))));
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(INSConnectTest, AProgramThatDoesNotComeUpIsReportedAsAnError)
{
    const QString program = WriteProgram("not a program", false);
    // The answer has to be queued first, because the message is raised inside StartLink.
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(StartLink(program));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Could not install the remote server"));
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtError);
}

TEST_F(INSConnectTest, AProgramThatEndsWithoutComingUpIsReportedAtOnce)
{
    const QString program = WriteProgram("#!/bin/sh\nexit 1\n", true);
    m_dialogs.AnswerMessage(mrOk);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(StartLink(program));
    EXPECT_LT(clock.elapsed(), 5000) << "only a program still starting is waited for";
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Could not install the remote server"));
}

} // namespace
} // namespace qor::test
