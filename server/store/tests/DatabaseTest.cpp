#include "Database.h"
#include "FileMode.h"
#include "SqlQuery.h"
#include "StoreTestBackend.h"
#include "Transaction.h"

#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace qor {
namespace {

using test::Backend;
using test::StoreBackendTest;

class DatabaseTest : public StoreBackendTest {};

TEST_P(DatabaseTest, KindFollowsTheUrl)
{
    EXPECT_EQ(Db().Kind(), IsPostgres() ? DatabaseKind::PostgreSQL : DatabaseKind::SQLite);
}

TEST_P(DatabaseTest, EachThreadHasItsOwnConnectionClosedWhenTheThreadEnds)
{
    Exec("CREATE TABLE visits (id INTEGER PRIMARY KEY)");
    const QString mine = Db().Connection().connectionName();
    EXPECT_EQ(Db().Connection().connectionName(), mine);

    QString theirs;
    test::OnAnotherThread([&] {
        theirs = Db().Connection().connectionName();
        Transaction transaction(Db());
        SqlQuery(Db(), "INSERT INTO visits (id) VALUES (1)").Exec();
        transaction.Commit();
    });

    EXPECT_NE(theirs, mine);
    EXPECT_FALSE(QSqlDatabase::contains(theirs));
    EXPECT_TRUE(QSqlDatabase::contains(mine));
    EXPECT_EQ(Count("FROM visits"), 1); // the same database, seen through this thread's connection
}

TEST_P(DatabaseTest, DestroyingTheDatabaseRemovesItsConnections)
{
    QString name;
    {
        Database second(Url());
        name = second.Connection().connectionName();
        EXPECT_TRUE(QSqlDatabase::contains(name));
    }
    EXPECT_FALSE(QSqlDatabase::contains(name));
}

TEST_P(DatabaseTest, InTransactionIsPerThread)
{
    Transaction transaction(Db());
    EXPECT_TRUE(Db().InTransaction());
    bool inWorker = true;
    test::OnAnotherThread([&] { inWorker = Db().InTransaction(); });
    EXPECT_FALSE(inWorker);
}

QOR_ALL_BACKENDS(DatabaseTest);

// ---- SQLite settings

class SqliteSettingsTest : public StoreBackendTest {};

TEST_P(SqliteSettingsTest, ConnectionsAreDurableAndCheckForeignKeys)
{
    EXPECT_EQ(Scalar("PRAGMA foreign_keys").toInt(), 1);
    EXPECT_EQ(Scalar("PRAGMA synchronous").toInt(), 2); // FULL
    EXPECT_EQ(Scalar("PRAGMA busy_timeout").toInt(), 10000);
    const char* journal = GetParam() == Backend::SQLiteFile ? "wal" : "memory";
    EXPECT_EQ(Scalar("PRAGMA journal_mode").toString(), journal);
}

// Counting would put every allocation of every connection under one lock of the process.
TEST_P(SqliteSettingsTest, ConnectionsDoNotCountTheirMemory)
{
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM sqlite_master").toInt(), 0);
    EXPECT_EQ(sqlite3_memory_used(), 0);
}

TEST_P(SqliteSettingsTest, CheckpointingInTheBackgroundTakesTheCopyOffTheCommitsOfAFile)
{
    Database database(Url());
    database.CheckpointInBackground();
    const int expected = GetParam() == Backend::SQLiteFile ? 0 : 1000; // a commit copies after 1000 pages
    EXPECT_EQ(SqlQuery(database, "PRAGMA wal_autocheckpoint").ExecScalar().toInt(), expected);
}

TEST(SqliteFileTest, ANewFileAndItsWriteAheadLogAreTheOwnersAloneAnExistingFileKeepsItsMode)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("new.db");
    {
        Database database("sqlite:" + path);
        Transaction transaction(database);
        SqlQuery(database, "CREATE TABLE visits (id INTEGER)").Exec();
        transaction.Commit();
        EXPECT_EQ(test::ModeOf(path), 0600u);
        EXPECT_EQ(test::ModeOf(path + "-wal"), 0600u);
    }
    const QString shared = folder.filePath("shared.db");
    QFile file(shared);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    Database database("sqlite:" + shared);
    EXPECT_EQ(SqlQuery(database, "SELECT 1").ExecScalar().toInt(), 1);
    EXPECT_EQ(test::ModeOf(shared), 0640u);
}

TEST(SqliteMemoryTest, EachDatabaseObjectHasItsOwnMemory)
{
    Database first("sqlite::memory:");
    Database second("sqlite::memory:");
    SqlQuery(first, "CREATE TABLE only_here (id INTEGER)").Exec();
    EXPECT_THROW(SqlQuery(second, "SELECT COUNT(*) FROM only_here").Exec(), StoreError);
}

QOR_SQLITE_BACKENDS(SqliteSettingsTest);

// ---- failing to connect

struct UnreachableCase {
    const char* url;
};

class UnreachableDatabaseTest : public ::testing::TestWithParam<UnreachableCase> {};

TEST_P(UnreachableDatabaseTest, FirstUseIsAConnectionErrorWithoutThePassword)
{
    Database database(QString::fromUtf8(GetParam().url));
    EXPECT_FALSE(database.DisplayUrl().contains(u"hunter2"));
    try {
        database.Connection();
        FAIL() << "connected to " << GetParam().url;
    } catch (const StoreError& error) {
        EXPECT_EQ(error.Kind(), StoreErrorKind::Connection);
        EXPECT_FALSE(error.Message().contains(u"hunter2")) << error.what();
        EXPECT_TRUE(error.Message().contains(database.DisplayUrl())) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, UnreachableDatabaseTest,
                         ::testing::Values(UnreachableCase{"sqlite:/nonexistent-folder/store.db"},
                                           UnreachableCase{"postgresql://clinic:hunter2@127.0.0.1:1/records"}));

// ---- PostgreSQL sessions

class PostgresSessionTest : public StoreBackendTest {};

TEST_P(PostgresSessionTest, AWrongPasswordIsAConnectionError)
{
    QUrl url(Url());
    url.setPassword(QStringLiteral("hunter2"));
    Database database(url.toString(QUrl::FullyEncoded));
    try {
        database.Connection();
        FAIL() << "logged in with a wrong password";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.Kind(), StoreErrorKind::Connection);
        EXPECT_FALSE(error.Message().contains(u"hunter2")) << error.what();
    }
}

// Ends this test's session from another connection; its backend's process id.
qint64 TerminateSession(Database& database, const QString& url)
{
    const qint64 session = SqlQuery(database, "SELECT pg_backend_pid()").ExecScalar().toLongLong();
    Database other(url);
    EXPECT_TRUE(SqlQuery(other, "SELECT pg_terminate_backend(:pid, 10000)").Bind("pid", session).ExecScalar().toBool());
    return session;
}

TEST_P(PostgresSessionTest, AStatementOnItsOwnOrABeginMeetingADroppedConnectionRunsOnANewOne)
{
    qint64 dropped = TerminateSession(Db(), Url());
    EXPECT_NE(Scalar("SELECT pg_backend_pid()").toLongLong(), dropped);

    dropped = TerminateSession(Db(), Url());
    Transaction transaction(Db());
    EXPECT_NE(Scalar("SELECT pg_backend_pid()").toLongLong(), dropped);
}

TEST_P(PostgresSessionTest, ATransactionWhoseFirstStatementMetADroppedConnectionGoesOnInANewOne)
{
    Exec("CREATE TABLE notes (id INTEGER PRIMARY KEY)");
    const qint64 dropped = TerminateSession(Db(), Url());
    {
        Transaction transaction(Db());
        SqlQuery(Db(), "INSERT INTO notes (id) VALUES (:id)").Bind("id", 1).Exec();
        EXPECT_NE(Scalar("SELECT pg_backend_pid()").toLongLong(), dropped);
    }
    EXPECT_EQ(Count("FROM notes"), 0);
}

TEST_P(PostgresSessionTest, ADroppedConnectionInsideATransactionFailsItOnceAndThenReopens)
{
    qint64 session = 0;
    {
        Transaction transaction(Db());
        session = TerminateSession(Db(), Url());
        try {
            Scalar("SELECT 1");
            FAIL() << "the dropped connection still answered";
        } catch (const StoreError& error) {
            EXPECT_EQ(error.Kind(), StoreErrorKind::Connection) << error.what();
        }
    }
    EXPECT_NE(Scalar("SELECT pg_backend_pid()").toLongLong(), session);
}

QOR_POSTGRES_BACKEND(PostgresSessionTest);

} // namespace
} // namespace qor
