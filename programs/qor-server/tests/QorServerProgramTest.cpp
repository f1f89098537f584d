#include "DataSet.h"
#include "Database.h"
#include "DemoPluginRows.h"
#include "FacadeErrors.h"
#include "FacadeWire.h"
#include "HttpFacadeChannel.h"
#include "FileMode.h"
#include "PostgresTests.h"
#include "QtPrinters.h"
#include "MessageClients.h"
#include "RunningServer.h"
#include "SecretSeal.h"
#include "ServerAssembly.h"
#include "ServerSettings.h"
#include "ServerTestDatabase.h"
#include "ServerVersion.h"
#include "SqlQuery.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QUrl>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <condition_variable>
#include <csignal>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/resource.h>
#include <thread>

namespace qor {
namespace {

using test::RunningServer;
constexpr int kWaitMs = test::kServerWaitMs;

struct Finished {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs with the environment changed by the pairs given (an empty value removes the variable).
Finished RunWithEnvironment(const QStringList& arguments, const QList<std::pair<QString, QString>>& changes = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : changes) {
        if (value.isEmpty())
            environment.remove(name);
        else
            environment.insert(name, value);
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QOR_SERVER_PROGRAM), arguments);
    if (!process.waitForFinished(kWaitMs))
        ADD_FAILURE() << "qor-server did not finish: " << arguments.join(' ').toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

class QorServerProgramTest : public ::testing::Test {
protected:
    QString DatabaseUrl() const { return "sqlite:" + m_dir.filePath("server.db"); }

    static Finished Run(const QStringList& arguments) { return RunWithEnvironment(arguments); }

    // The demo users and passwords an --init-demo run printed.
    static QMap<QString, QString> PrintedPasswords(const QString& out)
    {
        static const QRegularExpression line("^Demo user (\\S+) password (\\S+)$", QRegularExpression::MultilineOption);
        QMap<QString, QString> passwords;
        for (auto match = line.globalMatch(out); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            passwords.insert(found.captured(1), found.captured(2));
        }
        return passwords;
    }

    QTemporaryDir m_dir;
};

TEST_F(QorServerProgramTest, InitDemoPrintsGeneratedPasswordsOnceAndASecondRunAddsNothing)
{
    const Finished first = Run({"--db", DatabaseUrl(), "--init-demo"});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const QMap<QString, QString> passwords = PrintedPasswords(first.out);
    EXPECT_EQ(passwords.keys(), (QStringList{"admin", "anna", "mads"})) << first.out.toStdString();
    EXPECT_EQ(passwords.size(), QSet<QString>(passwords.cbegin(), passwords.cend()).size());
    EXPECT_TRUE(first.out.contains("Demo data: 35 rows added")) << first.out.toStdString();

    const Finished second = Run({"--db", DatabaseUrl(), "--init-demo"});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_TRUE(PrintedPasswords(second.out).isEmpty()) << second.out.toStdString();
    EXPECT_EQ(second.out.trimmed(), "Demo data: 0 rows added");
    for (const QString& password : passwords)
        EXPECT_FALSE(second.out.contains(password) || second.err.contains(password));
}

// The program registers our demo plug-ins with the areas that keep them; without the registration
// their rows are silently left out.
TEST_F(QorServerProgramTest, TheDemoKeepsOurDemoPluginsWithTheirSignedLibraries)
{
    const Finished run = Run({"--db", DatabaseUrl(), "--init-demo"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    Database database(DatabaseUrl());
    EXPECT_EQ(test::MissingDemoPluginRows(database), QStringList());
}

TEST_F(QorServerProgramTest, AGivenDemoPasswordIsNotPrinted)
{
    const Finished run = Run({"--db", DatabaseUrl(), "--init-demo", "--demo-password", "chosen-pw"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("Demo user anna created")) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains("chosen-pw"));
}

TEST_F(QorServerProgramTest, MigrateAppliesTheSchemaOnce)
{
    const Finished first = Run({"--db", DatabaseUrl(), "--migrate"});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const QString applied = QStringLiteral(": %1 migrations applied").arg(ServerMigrations().size());
    EXPECT_TRUE(first.out.contains(applied)) << first.out.toStdString();
    const Finished second = Run({"--db", DatabaseUrl(), "--migrate"});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_TRUE(second.out.contains(": 0 migrations applied")) << second.out.toStdString();
}

TEST_F(QorServerProgramTest, SetSettingWritesTheServerSettingWithItsLinesAndReplacesIt)
{
    const Finished first = Run(
        {"--db", DatabaseUrl(), "--set-setting", "DrugDatabaseURLs=http://127.0.0.1:8080/a\\nhttp://127.0.0.1:8081/b"});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains("Server setting DrugDatabaseURLs written")) << first.out.toStdString();
    {
        Database database(DatabaseUrl());
        EXPECT_EQ(ServerSetting(database, QStringLiteral("DrugDatabaseURLs")),
                  QStringLiteral("http://127.0.0.1:8080/a\nhttp://127.0.0.1:8081/b"));
    }
    ASSERT_EQ(Run({"--db", DatabaseUrl(), "--set-setting", "DrugDatabaseURLs="}).exitCode, 0);
    Database database(DatabaseUrl());
    EXPECT_EQ(ServerSetting(database, QStringLiteral("DrugDatabaseURLs")), QString());
}

TEST_F(QorServerProgramTest, TheMigrationSealsKeysKeptInTheClearWithTheNamedKeyFile)
{
    const QString keyFile = m_dir.filePath("keys/secrets.key");
    ASSERT_EQ(Run({"--db", DatabaseUrl(), "--migrate"}).exitCode, 0);
    {
        // A client stored in the clear by a server of the time before the sealing.
        Database database(DatabaseUrl());
        SqlQuery(database, QStringLiteral("INSERT INTO message_clients (ean, priv_key, sec_pass) "
                                          "VALUES ('7350000000505', 'PRIVATE KEY BLOCK', 'pass phrase')"))
            .Exec();
        SqlQuery(database, QStringLiteral("DELETE FROM schema_migrations WHERE area = 'address' AND version = :version"))
            .Bind(QStringLiteral("version"), kMessageClientSecretsMigrationVersion)
            .Exec();
    }
    const Finished migrated = Run({"--db", DatabaseUrl(), "--secret-key-file", keyFile, "--migrate"});
    ASSERT_EQ(migrated.exitCode, 0) << migrated.err.toStdString();
    EXPECT_TRUE(migrated.out.contains(": 1 migrations applied")) << migrated.out.toStdString();
    EXPECT_EQ(test::ModeOf(keyFile), mode_t(0600));
    EXPECT_EQ(test::ModeOf(m_dir.filePath("secrets.key")), mode_t(0)) << "the named file is the key, not the default";

    Database database(DatabaseUrl());
    SqlQuery stored(database, QStringLiteral("SELECT priv_key, sec_pass FROM message_clients WHERE ean = '7350000000505'"));
    ASSERT_TRUE(stored.Exec().Next());
    EXPECT_FALSE(stored.Value(0).toString().contains("PRIVATE") || stored.Value(1).toString().contains("phrase"));
    SetSecretKeyFile(keyFile);
    EXPECT_EQ(OpenSecret(stored.Value(0).toString()), "PRIVATE KEY BLOCK");
    EXPECT_EQ(OpenSecret(stored.Value(1).toString()), "pass phrase");
    SetSecretKeyFile({});
}

TEST_F(QorServerProgramTest, AReceivedMessageFileLandsInTheInboxOfTheUnitWithTheEid)
{
    ASSERT_EQ(Run({"--db", DatabaseUrl(), "--init-demo", "--demo-password", "pw-1234567890"}).exitCode, 0);
    const auto write = [&](const QString& name, const QByteArray& content) {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    };
    const QString readable = write("document.xml", "<QorMessage><Envelope><Message Type=\"QorDocument\"/></Envelope>"
                                                   "<Body><QorDocument/></Body></QorMessage>");
    const Finished received = Run({"--db", DatabaseUrl(), "--receive-message", readable, "--to-eid", "7350000000017"});
    ASSERT_EQ(received.exitCode, 0) << received.err.toStdString();
    EXPECT_TRUE(received.out.contains(QStringLiteral("Received message "))) << received.out.toStdString();
    {
        Database database(DatabaseUrl());
        EXPECT_EQ(SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM in_messages m JOIN unit_addresses a "
                                                    "ON a.unit_id = m.unit_id WHERE a.eid = '7350000000017' "
                                                    "AND m.msg_type = 'QorDocument' AND m.status = 'U'"))
                      .ExecScalar()
                      .toInt(),
                  3)
            << "the demo inbox's document, its document cut short and the received one";
    }

    const Finished unknownUnit = Run({"--db", DatabaseUrl(), "--receive-message", readable, "--to-eid", "1"});
    EXPECT_EQ(unknownUnit.exitCode, 1);
    EXPECT_TRUE(unknownUnit.err.contains(QStringLiteral("No unit has the receiver's EID"))) << unknownUnit.err.toStdString();
    EXPECT_EQ(Run({"--db", DatabaseUrl(), "--receive-message", readable}).exitCode, 2) << "--to-eid is needed";
}

TEST_F(QorServerProgramTest, AWrongCommandLineExitsWithTwo)
{
    const QString db = DatabaseUrl();
    const QStringList wrong[] = {
        {},
        {"--db", db, "--listen", "localhost"},
        {"--db", db, "--listen", "0.0.0.0:0"},
        {"--db", db, "--listen", "192.0.2.10:7400", "--migrate"},
        {"--db", db, "--tls-cert", "cert.pem"},
        {"--db", db, "--migrate", "--init-demo"},
        {"--db", db, "--demo-password", "pw"},
        {"--db", db, "--session-timeout", "0"},
        {"--db", db, "--workers", "0"},
        {"--db", db, "--write-workers", "-1"},
        {"--db", db, "--login-workers", "many"},
        {"--db", db, "--request-deadline", "0"},
        {"--db", db, "--idle-timeout", ""},
        {"--db", db, "--max-connections", "0"},
        {"--db", db, "--max-connections-per-address", "-1"},
        {"--db", db, "--no-such-option"},
        {"--db", db, "serve"},
        {"--db", db, "--set-setting", "=http://127.0.0.1:8080"},
        {"--db", db, "--set-setting", "DrugDatabaseURLs"},
        {"--db", db, "--set-setting", "Drug Database=x"},
        {"--db", db, "--set-setting", "A=1", "--migrate"},
    };
    for (const QStringList& arguments : wrong) {
        const Finished run = Run(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("qor-server: ")) << run.err.toStdString();
    }
}

TEST_F(QorServerProgramTest, PlainHttpBeyondLoopbackNeedsToBeAskedFor)
{
    for (const char* listen : {"127.0.0.1:0", "[::1]:0", "localhost:0"})
        EXPECT_EQ(Run({"--db", DatabaseUrl(), "--listen", listen, "--migrate"}).exitCode, 0) << listen;
    const Finished refused = Run({"--db", DatabaseUrl(), "--listen", "0.0.0.0:7400", "--migrate"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("--listen 0.0.0.0:7400 is not a loopback address")) << refused.err.toStdString();
    EXPECT_EQ(Run({"--db", DatabaseUrl(), "--listen", "0.0.0.0:7400", "--allow-plain-http", "--migrate"}).exitCode, 0);
}

// A line of libpq's password file for any database of the user.
QByteArray PasswordFileLine(const QUrl& url)
{
    QString password = url.password();
    password.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char(':'), QStringLiteral("\\:"));
    return QStringLiteral("*:*:*:%1:%2\n").arg(url.userName(), password).toUtf8();
}

TEST_F(QorServerProgramTest, ThePostgreSqlPasswordComesFromLibpqsPasswordFileNotTheCommandLine)
{
    if (const auto reason = test::UnavailableReason(test::TestBackend::PostgreSQL))
        QOR_SKIP_WITHOUT_POSTGRES(*reason);
    const test::TestDatabase database(test::TestBackend::PostgreSQL, ServerMigrations());
    const Finished inUrl = Run({"--db", database.Url(), "--migrate"});
    EXPECT_EQ(inUrl.exitCode, 0) << inUrl.err.toStdString();
    EXPECT_TRUE(inUrl.err.contains("warning: the database password in --db is visible")) << inUrl.err.toStdString();

    QUrl withoutPassword(database.Url());
    const QByteArray line = PasswordFileLine(withoutPassword);
    withoutPassword.setPassword(QString());
    const QString passwordFile = m_dir.filePath("pgpass");
    QFile file(passwordFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(line);
    file.close();
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QStringList migrate{"--db", withoutPassword.toString(), "--migrate"};
    const QList<std::pair<QString, QString>> noPassword{{"PGPASSWORD", {}}, {"HOME", m_dir.path()}};

    const Finished fromFile = RunWithEnvironment(migrate,
                                                 noPassword + QList<std::pair<QString, QString>>{{"PGPASSFILE", passwordFile}});
    EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err.toStdString();
    EXPECT_FALSE(fromFile.err.contains("warning")) << fromFile.err.toStdString();
    EXPECT_EQ(RunWithEnvironment(migrate, noPassword + QList<std::pair<QString, QString>>{{"PGPASSFILE", {}}}).exitCode, 1);
}

TEST_F(QorServerProgramTest, AFailureOfTheDatabaseOrTheListenerExitsWithOne)
{
    const Finished noFolder = Run({"--db", "sqlite:" + m_dir.filePath("missing/folder/server.db"), "--migrate"});
    EXPECT_EQ(noFolder.exitCode, 1) << noFolder.out.toStdString();
    const Finished badUrl = Run({"--db", "mysql://host/db", "--migrate"});
    EXPECT_EQ(badUrl.exitCode, 1);
    const Finished noCertificate = Run({"--db", DatabaseUrl(), "--listen", "127.0.0.1:0", "--tls-cert",
                                        m_dir.filePath("none.pem"), "--tls-key", m_dir.filePath("none.key")});
    EXPECT_EQ(noCertificate.exitCode, 1);
    EXPECT_TRUE(noCertificate.err.contains("cannot be loaded")) << noCertificate.err.toStdString();
}

TEST_F(QorServerProgramTest, HelpDocumentsTheDatabaseDefaultsAndExitCodes)
{
    const Finished help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* text : {"--db <URL>", "--listen <host:port>", "127.0.0.1:7400", "--init-demo", "--demo-password",
                             "--tls-cert", "--tls-key", "--migrate", "postgresql://", "sqlite:", "Exit codes", "--workers <N>",
                             "--write-workers <N>", "--login-workers <N>", "--request-deadline <SECONDS>",
                             "--idle-timeout <SECONDS>", "--max-connections <N>", "--max-connections-per-address <N>"})
        EXPECT_TRUE(help.out.contains(text)) << text;
}

class QorServerSignalTest : public QorServerProgramTest, public ::testing::WithParamInterface<int> {};

// Starts the server of the database on a free loopback port; the first line it prints.
QString StartServing(QProcess& server, const QString& databaseUrl)
{
    server.start(QStringLiteral(QOR_SERVER_PROGRAM), {"--db", databaseUrl, "--listen", "127.0.0.1:0"});
    if (!server.waitForStarted(kWaitMs))
        return {};
    while (!server.canReadLine() && server.waitForReadyRead(kWaitMs)) {
    }
    return QString::fromUtf8(server.readLine()).trimmed();
}

TEST_F(QorServerProgramTest, ServingRaisesTheLimitOfOpenFilesToTheHardLimit)
{
    ASSERT_EQ(Run({"--db", DatabaseUrl(), "--migrate"}).exitCode, 0);
    rlimit own{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &own), 0);
    QProcess server;
    server.setChildProcessModifier([hard = own.rlim_max] {
        const rlimit lowered{std::min<rlim_t>(hard, 256), hard};
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    });
    const QString listening = StartServing(server, DatabaseUrl());
    ASSERT_TRUE(listening.startsWith("Listening on 127.0.0.1:")) << listening.toStdString();
    rlimit served{};
    ASSERT_EQ(::prlimit(pid_t(server.processId()), RLIMIT_NOFILE, nullptr, &served), 0);
    EXPECT_EQ(served.rlim_cur, own.rlim_max);
    ASSERT_EQ(::kill(pid_t(server.processId()), SIGTERM), 0);
    EXPECT_TRUE(server.waitForFinished(kWaitMs));
}

TEST_P(QorServerSignalTest, ServesOverHttpAndStopsCleanlyOnTheSignal)
{
    ASSERT_EQ(Run({"--db", DatabaseUrl(), "--init-demo", "--demo-password", "pw-demo"}).exitCode, 0);

    QProcess server;
    const QString listening = StartServing(server, DatabaseUrl());
    ASSERT_TRUE(listening.startsWith("Listening on 127.0.0.1:")) << listening.toStdString();

    QCborArray login;
    {
        // Closed before the signal: an idle kept-alive connection would hold the stop for its timeout.
        HttpFacadeChannel channel(*ParseHttpServerName(listening.mid(QStringLiteral("Listening on ").size())));
        login = channel.Call("SessionFacade", "Login", {"mads", "pw-demo", "QorClient", ServerVersion().section('.', 0, 1)});
    }
    EXPECT_EQ(login.at(5), "mads");

    ASSERT_EQ(::kill(pid_t(server.processId()), GetParam()), 0);
    ASSERT_TRUE(server.waitForFinished(kWaitMs));
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0);
    EXPECT_TRUE(server.readAllStandardOutput().contains("Stopped"));
    const QString log = QString::fromUtf8(server.readAllStandardError());
    EXPECT_TRUE(log.contains("SessionFacade.Login user=")) << log.toStdString();
    EXPECT_FALSE(log.contains("pw-demo") || log.contains(login.at(0).toString())) << log.toStdString();
}

// The successful saves of a burst, as the client saw them.
class SaveLog {
public:
    void Succeeded(int save)
    {
        const std::lock_guard lock(m_mutex);
        m_succeeded << save;
        m_changed.notify_all();
    }
    void Ended()
    {
        const std::lock_guard lock(m_mutex);
        m_ended = true;
        m_changed.notify_all();
    }
    // Waits until `count` saves succeeded; false when the burst ended first.
    bool WaitFor(int count)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_ended || m_succeeded.size() >= count; });
        return m_succeeded.size() >= count;
    }
    QList<int> Succeeded() const
    {
        const std::lock_guard lock(m_mutex);
        return m_succeeded;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QList<int> m_succeeded;
    bool m_ended = false;
};

QString KeyOf(int save)
{
    return QStringLiteral("burst%1").arg(save, 5, 10, QLatin1Char('0'));
}

// Long enough that a torn write would show.
QString SubstituteOf(int save)
{
    return QStringLiteral("Substitute of save %1; ").arg(save).repeated(400);
}

// One new autocorrection of the user, as the client sends it.
QCborValue NewAutoCorrection(int userId, int save)
{
    DataSet rows;
    rows.AddFieldDef({"UserID", FieldType::Integer, 0, true});
    rows.AddFieldDef({"KeySequence", FieldType::String, 100, true});
    rows.AddFieldDef({"Substitute", FieldType::Memo});
    rows.Append();
    rows.FieldByName("UserID").SetAsInteger(userId);
    rows.FieldByName("KeySequence").SetAsString(KeyOf(save));
    rows.FieldByName("Substitute").SetAsString(SubstituteOf(save));
    rows.Post();
    return FacadeValue::FromDataSet(rows, MarshalOptions::ModifiedOnly);
}

TEST_F(QorServerProgramTest, SavesTheClientSawSucceedOutliveAKillInTheMiddleOfABurst)
{
    constexpr int kSavesBeforeKill = 25;
    constexpr int kBurst = 100000; // never reached: the kill ends the burst
    ASSERT_EQ(Run({"--db", DatabaseUrl(), "--init-demo", "--demo-password", "pw-demo"}).exitCode, 0);

    int lastAttempt = -1;
    SaveLog log;
    {
        RunningServer server(DatabaseUrl());
        ASSERT_TRUE(server.Listening());
        HttpFacadeChannel loginChannel(server.Address());
        const QCborArray login = loginChannel.Call("SessionFacade", "Login",
                                                   {"mads", "pw-demo", "QorClient", ServerVersion().section('.', 0, 1)});
        const QString ticket = login.at(0).toString();
        const int userId = int(login.at(1).toInteger());
        std::thread burst([&] {
            HttpFacadeChannel channel(server.Address());
            try {
                for (int save = 0; save < kBurst; ++save) {
                    lastAttempt = save;
                    channel.Call("FrameSet", "SaveAutoCorrections", {ticket, NewAutoCorrection(userId, save)});
                    log.Succeeded(save);
                }
            } catch (const EOleException&) {
            }
            log.Ended();
        });
        const bool reached = log.WaitFor(kSavesBeforeKill);
        ::kill(pid_t(server.Process().processId()), SIGKILL);
        burst.join();
        ASSERT_TRUE(reached) << "the burst ended before the kill";
        ASSERT_TRUE(server.Process().waitForFinished(kWaitMs));
        EXPECT_EQ(server.Process().exitStatus(), QProcess::CrashExit);
    }
    const QList<int> succeeded = log.Succeeded();
    ASSERT_GE(succeeded.size(), kSavesBeforeKill);
    EXPECT_LT(succeeded.size(), kBurst);

    RunningServer restarted(DatabaseUrl());
    ASSERT_TRUE(restarted.Listening());
    HttpFacadeChannel channel(restarted.Address());
    const QString ticket = restarted.LogIn("mads", "pw-demo");
    const std::unique_ptr<DataSet> stored = ArgDataSet(channel.Call("FrameSet", "GetAutoCorrections", {ticket}), 0);

    // Each save stored whole or not at all, and only the last one attempted may be missing.
    QList<int> storedSaves;
    for (stored->First(); !stored->Eof(); stored->Next()) {
        const QString key = stored->FieldByName("KeySequence").AsString();
        const int save = key.mid(QStringLiteral("burst").size()).toInt();
        ASSERT_EQ(key, KeyOf(save));
        EXPECT_EQ(stored->FieldByName("Substitute").AsString(), SubstituteOf(save)) << key.toStdString();
        storedSaves << save;
    }
    for (int save : succeeded)
        EXPECT_TRUE(storedSaves.contains(save)) << "save " << save << " succeeded and is lost";
    for (int save : storedSaves)
        EXPECT_TRUE(succeeded.contains(save) || save == lastAttempt) << "save " << save << " was never made";

    Database database(DatabaseUrl());
    EXPECT_EQ(SqlQuery(database, "PRAGMA integrity_check").ExecScalar().toString(), "ok");
}

INSTANTIATE_TEST_SUITE_P(Signals, QorServerSignalTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT"); });

} // namespace
} // namespace qor
