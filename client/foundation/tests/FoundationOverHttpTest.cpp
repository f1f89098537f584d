/*
 * Starts the real server program as a child process and takes one client through a session over
 * HTTP: login, settings saved and read back, a facade call, logout. RunningServer prepares the
 * demo database, starts the server and learns its address from the first line it prints; the test
 * uses that name as the server in every call. Settings and facade data thus pass through the real
 * transport, while the local stores stay in a temporary folder.
 */
#include "DataSet.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "QtPrinters.h"
#include "RegItem.h"
#include "ScopedEnv.h"
#include "SessionFacade.h"
#include "ZVSettings.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The limit for each single wait on a process, in milliseconds, not for the whole test.
constexpr int kWaitMs = 60000;
constexpr auto kPassword = "over-http-pw";

// A qor-server process on a demo database of its own, listening on a free loopback port.
class RunningServer {
public:
    // Throws if any step fails. ~RunningServer does not run then, but m_process is already
    // constructed and its own destructor ends the child.
    explicit RunningServer(const QString& folder)
    {
        const QString db = QStringLiteral("sqlite:") + folder + QStringLiteral("/server.db");
        QProcess init;
        init.start(QStringLiteral(QOR_SERVER_PROGRAM), {"--db", db, "--init-demo", "--demo-password", kPassword});
        // The first process must be finished before the second opens the same database. A program
        // that cannot be started also makes waitForFinished return false.
        if (!init.waitForFinished(kWaitMs) || init.exitCode() != 0)
            throw Exception(QStringLiteral("--init-demo failed: ") + QString::fromUtf8(init.readAllStandardError()));
        // Port 0 lets the system choose a free port, so test runs side by side do not collide; the
        // chosen one is known only from the server's output.
        m_process.start(QStringLiteral(QOR_SERVER_PROGRAM), {"--db", db, "--listen", "127.0.0.1:0"});
        if (!m_process.waitForReadyRead(kWaitMs))
            throw Exception(QStringLiteral("qor-server did not start"));
        const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
        const QString prefix = QStringLiteral("Listening on ");
        if (!line.startsWith(prefix))
            throw Exception(QStringLiteral("Unexpected first line: ") + line);
        // What follows the prefix is used unchanged as the server name.
        m_name = line.mid(prefix.size());
    }
    // Waits after asking the process to stop, so it has normally let go of the database before the
    // temporary folder is removed.
    ~RunningServer()
    {
        m_process.terminate();
        m_process.waitForFinished(kWaitMs);
    }

    const QString& Name() const { return m_name; }

private:
    QProcess m_process;
    QString m_name;
};

class FoundationOverHttpTest : public ::testing::Test {
protected:
    QTemporaryDir m_dir;
    test::ScopedEnv m_home{"QOR_HOME", QFile::encodeName(m_dir.filePath("home"))};
    test::ScopedEnv m_data{"XDG_DATA_DIRS", QFile::encodeName(m_dir.filePath("share"))};
    test::ScopedEnv m_config{"XDG_CONFIG_DIRS", QFile::encodeName(m_dir.filePath("etc"))};
    // Declared last: it needs the path of m_dir when it starts and is destroyed first, while the
    // folder still exists.
    RunningServer m_server{m_dir.path()};
};

TEST_F(FoundationOverHttpTest, LogsInReadsAndWritesSettingsAndCallsAFacadeWithTheTicket)
{
    const LoginResult login = FacadeProxy::Call({m_server.Name()}, SessionFacade::Login, "anna", kPassword, "QorClient",
                                                QStringLiteral(QOR_VERSION), std::nullopt);
    ASSERT_FALSE(login.Ticket.isEmpty());

    TUserRec user;
    user.server = m_server.Name();
    user.ticket = login.Ticket;
    user.userDataId = login.UserDataID;
    user.unitId = login.UnitID;
    user.loginName = login.LoginName;

    TZVSettings settings;
    settings.SetUserRec(user);
    std::unique_ptr<TRegItem> tree = settings.LoadAll();
    bool create = true;
    // One value for the database, which travels to the server, and one for the User branch, which
    // is kept locally; a single SaveChanged must handle both.
    tree->FindOrAdd(QStringLiteral("dbUser\\Module\\miLab\\DefaultFocus"), create)->SetValue(QStringLiteral("Name"));
    tree->FindOrAdd(QStringLiteral("User\\LastServer"), create)->SetValue(m_server.Name());
    settings.SaveChanged(*tree);

    // A second object and a fresh tree, so the values compared below come from the stores.
    TZVSettings again;
    again.SetUserRec(user);
    const std::unique_ptr<TRegItem> reread = again.LoadAll();
    const TRegItem* focus = reread->Find(QStringLiteral("dbUser\\Module\\miLab\\DefaultFocus"));
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->GetValueText(), "Name");
    const TRegItem* lastServer = reread->Find(QStringLiteral("User\\LastServer"));
    ASSERT_NE(lastServer, nullptr);
    EXPECT_EQ(lastServer->GetValueText(), m_server.Name());

    const std::unique_ptr<DataSet> journalTypes = FacadeProxy::Call({m_server.Name(), login.Ticket},
                                                                    FrameSetFacade::GetJournalTypes, login.UnitID);
    EXPECT_GT(journalTypes->RecordCount(), 0);
    EXPECT_FALSE(journalTypes->FieldByName("Name").AsString().isEmpty());

    // The same ticket and the same call that worked a moment ago must now be refused, which shows
    // that logout ends the session on the server.
    FacadeProxy::Call({m_server.Name(), login.Ticket}, SessionFacade::Logout);
    try {
        FacadeProxy::Call({m_server.Name(), login.Ticket}, FrameSetFacade::GetJournalTypes, login.UnitID);
        FAIL() << "a call after logout succeeded";
    } catch (const EOleException& error) {
        EXPECT_EQ(FacadeErrorCode(error.ErrorCode()), 13);
    }
}

} // namespace
} // namespace qor
