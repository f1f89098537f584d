#include "DataSetValue.h"
#include "ManualClock.h"
#include "Migrations.h"
#include "SqlDialect.h"
#include "SqlQuery.h"
#include "StoreTestBackend.h"
#include "Transaction.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <future>
#include <gtest/gtest.h>
#include <latch>
#include <optional>
#include <thread>

namespace qor {
namespace {

using Applied = QList<std::pair<QString, int>>;

class MigrationsTest : public test::StoreBackendTest {
protected:
    // notes 1-3 and tags 1, interleaved; notes 3 inserts a row through code.
    static QList<Migration> Schema()
    {
        return {
            {"notes", 1, "notes", {"CREATE TABLE notes (id {id}, body TEXT NOT NULL)"}, {}},
            {"tags", 1, "tags", {"CREATE TABLE tags (name VARCHAR(20) PRIMARY KEY)"}, {}},
            {"notes", 2, "attachments", {"ALTER TABLE notes ADD COLUMN attachment {blob}"}, {}},
            {"notes",
             3,
             "welcome note",
             {},
             [](Database& database) {
                 SqlQuery(database, "INSERT INTO notes (body) VALUES (:body)").Bind("body", "Welcome").Exec();
             }},
        };
    }

    Applied AppliedMigrations()
    {
        SqlQuery query(Db(), "SELECT area, version FROM schema_migrations ORDER BY area, version");
        query.Exec();
        Applied applied;
        while (query.Next())
            applied.append({query.Value(0).toString(), query.Value(1).toInt()});
        return applied;
    }

    bool TableExists(const QString& table)
    {
        try {
            Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table);
            return true;
        } catch (const StoreError&) {
            return false;
        }
    }
};

TEST_P(MigrationsTest, AppliesEveryMigrationInTheOrderOfTheListAndRecordsIt)
{
    const QDateTime now(QDate(2024, 6, 1), QTime(8, 0));
    test::ManualClock clock(now);
    QList<Migration> schema = Schema();
    QStringList order;
    for (Migration& migration : schema) {
        const QString name = QStringLiteral("%1 %2").arg(migration.area).arg(migration.version);
        migration.apply = [&order, name, inner = migration.apply](Database& database) {
            order.append(name);
            if (inner)
                inner(database);
        };
    }

    EXPECT_EQ(RunMigrations(Db(), schema), 4);
    EXPECT_EQ(order, QStringList({"notes 1", "tags 1", "notes 2", "notes 3"}));
    EXPECT_EQ(AppliedMigrations(), Applied({{"notes", 1}, {"notes", 2}, {"notes", 3}, {"tags", 1}}));
    EXPECT_EQ(Count(QStringLiteral("FROM schema_migrations WHERE applied_at = %1").arg(WallClockMs(now))), 4);
    EXPECT_EQ(Scalar("SELECT body FROM notes").toString(), "Welcome");
    SqlQuery(Db(), "INSERT INTO notes (body, attachment) VALUES ('x', :bytes)").Bind("bytes", QByteArray("\0\1", 2)).Exec();
    EXPECT_TRUE(TableExists("tags"));
}

TEST_P(MigrationsTest, NewMigrationsApplyOnTopOfTheRecordedOnes)
{
    EXPECT_EQ(RunMigrations(Db(), Schema().first(2)), 2);
    EXPECT_EQ(RunMigrations(Db(), Schema()), 2);
    EXPECT_EQ(Count("FROM schema_migrations"), 4);
    EXPECT_EQ(Count("FROM notes"), 1);
}

TEST_P(MigrationsTest, ASecondRunAppliesNothing)
{
    RunMigrations(Db(), Schema());
    EXPECT_EQ(RunMigrations(Db(), Schema()), 0);
    EXPECT_EQ(Count("FROM notes"), 1);
    EXPECT_EQ(Count("FROM schema_migrations"), 4);
}

TEST_P(MigrationsTest, RefusesADatabaseNewerThanTheProgram)
{
    RunMigrations(Db(), Schema());
    QList<Migration> older = Schema().first(2); // knows notes 1 only
    older.append({"audit", 1, "audit", {"CREATE TABLE audit (id INTEGER)"}, {}});
    try {
        RunMigrations(Db(), older);
        FAIL() << "ran on a newer schema";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.Kind(), StoreErrorKind::SchemaVersion);
        EXPECT_TRUE(error.Message().contains(u"'notes'")) << error.what();
    }
    EXPECT_FALSE(TableExists("audit"));
}

TEST_P(MigrationsTest, ListsWhoseVersionsDoNotIncreaseAreRefusedBeforeAnythingRuns)
{
    const Migration first{"notes", 1, "notes", {"CREATE TABLE notes (id INTEGER)"}, {}};
    const QList<QList<Migration>> lists = {
        {first, {"notes", 1, "again", {}, {}}},
        {first, {"notes", 3, "three", {}, {}}, {"notes", 2, "two", {}, {}}},
        {{"notes", 0, "zero", {}, {}}},
        {first, {"", 1, "no area", {}, {}}},
    };
    for (const QList<Migration>& list : lists) {
        SCOPED_TRACE(list.last().description.toStdString());
        EXPECT_THROW(RunMigrations(Db(), list), StoreError);
        EXPECT_FALSE(TableExists("notes"));
    }
}

TEST_P(MigrationsTest, AFailingMigrationKeepsTheEarlierOnesAndNothingOfItself)
{
    QList<Migration> schema = {
        {"notes", 1, "notes", {"CREATE TABLE notes (id INTEGER PRIMARY KEY)"}, {}},
        {"notes", 2, "broken", {"CREATE TABLE drafts (id INTEGER)", "INSERT INTO nowhere (id) VALUES (1)"}, {}},
    };
    try {
        RunMigrations(Db(), schema);
        FAIL() << "the broken migration ran";
    } catch (const StoreError& error) {
        EXPECT_TRUE(error.Message().contains(u"Migration 2 of area 'notes' (broken)")) << error.what();
    }
    EXPECT_TRUE(TableExists("notes"));
    EXPECT_FALSE(TableExists("drafts"));
    EXPECT_EQ(AppliedMigrations(), Applied({{"notes", 1}}));

    schema[1].statements = {"CREATE TABLE drafts (id INTEGER)"};
    EXPECT_EQ(RunMigrations(Db(), schema), 1);
    EXPECT_TRUE(TableExists("drafts"));
}

TEST_P(MigrationsTest, GeneratedIdsIncreaseAndAreNeverReused)
{
    RunMigrations(Db(), Schema().first(1));
    Exec("INSERT INTO notes (body) VALUES ('a')");
    Exec("INSERT INTO notes (body) VALUES ('b')");
    Exec("DELETE FROM notes WHERE body = 'b'");
    Exec("INSERT INTO notes (body) VALUES ('c')");
    EXPECT_EQ(Scalar("SELECT id FROM notes WHERE body = 'a'").toLongLong(), 1);
    EXPECT_EQ(Scalar("SELECT id FROM notes WHERE body = 'c'").toLongLong(), 3);
}

TEST_P(MigrationsTest, TwoProgramsStartingTogetherApplyEachMigrationOnce)
{
    QList<Migration> schema = {{"log", 1, "log", {"CREATE TABLE log (version INTEGER NOT NULL)"}, {}}};
    for (int version = 2; version <= 12; ++version) {
        schema.append({"log",
                       version,
                       QStringLiteral("entry %1").arg(version),
                       {QStringLiteral("INSERT INTO log (version) VALUES (%1)").arg(version)},
                       {}});
    }
    std::latch start(2);
    int applied[2] = {0, 0};
    QString failures[2];
    const auto run = [&](int program) {
        start.arrive_and_wait();
        try {
            applied[program] = RunMigrations(Db(), schema);
        } catch (const std::exception& error) {
            failures[program] = QString::fromUtf8(error.what());
        }
    };
    std::thread first(run, 0);
    std::thread second(run, 1);
    first.join();
    second.join();

    EXPECT_EQ(failures[0], QString());
    EXPECT_EQ(failures[1], QString());
    EXPECT_EQ(applied[0] + applied[1], 12);
    EXPECT_EQ(Count("FROM log"), 11);
    EXPECT_EQ(Scalar("SELECT COUNT(DISTINCT version) FROM log").toInt(), 11);
    EXPECT_EQ(Count("FROM schema_migrations"), 12);
}

QOR_ALL_BACKENDS(MigrationsTest);

class MigrationLockTest : public MigrationsTest {};

TEST_P(MigrationLockTest, AMigrationOfAnotherSchemaOnTheSameDatabaseDoesNotWait)
{
    // Schema "gated" migrates a step that waits for a table this test holds locked.
    const QString schema = Scalar("SELECT current_schema()").toString();
    const QString gated = schema + QStringLiteral("_gated");
    Exec(QStringLiteral("CREATE SCHEMA %1").arg(gated));
    Exec(QStringLiteral("CREATE TABLE %1.gate (id INTEGER)").arg(gated));
    Database gatedDatabase(QString(Url()).replace(schema, gated));
    Database ownDatabase(Url());
    std::optional<Transaction> gateHeld(std::in_place, Db());
    Exec(QStringLiteral("LOCK TABLE %1.gate IN ACCESS EXCLUSIVE MODE").arg(gated));

    const QList<Migration> waiting = {{"gate", 1, "read the gate", {"SELECT COUNT(*) FROM gate"}, {}}};
    std::future<int> gatedRun = std::async(std::launch::async, [&] { return RunMigrations(gatedDatabase, waiting); });
    // Whatever fails below, the gate opens before the runs are waited for.
    const auto openGate = qScopeGuard([&] { gateHeld.reset(); });
    QElapsedTimer clock;
    clock.start();
    while (Count("FROM pg_locks WHERE NOT granted") == 0 && clock.elapsed() < 30000)
        std::this_thread::yield();
    ASSERT_GT(Count("FROM pg_locks WHERE NOT granted"), 0) << "the gated migration waits for the gate";

    std::future<int> ownRun = std::async(std::launch::async, [&] { return RunMigrations(ownDatabase, Schema()); });
    const bool ownDone = ownRun.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    gateHeld.reset();
    EXPECT_TRUE(ownDone) << "the migration of this schema waited for the other schema's";
    EXPECT_EQ(ownRun.get(), 4);
    EXPECT_EQ(gatedRun.get(), 1);
    Exec(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(gated));
}

QOR_POSTGRES_BACKEND(MigrationLockTest);

// ---- the dialect

struct DialectCase {
    DatabaseKind kind;
    const char* expanded;
};

class DialectTest : public ::testing::TestWithParam<DialectCase> {};

TEST_P(DialectTest, ExpandsThePlaceholders)
{
    EXPECT_EQ(ExpandDialect(GetParam().kind, "CREATE TABLE t (id {id}, data {blob}, note TEXT DEFAULT '{}')"),
              QString::fromUtf8(GetParam().expanded));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DialectTest,
    ::testing::Values(
        DialectCase{DatabaseKind::SQLite,
                    "CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, data BLOB, note TEXT DEFAULT '{}')"},
        DialectCase{
            DatabaseKind::PostgreSQL,
            "CREATE TABLE t (id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, data BYTEA, note TEXT DEFAULT '{}')"}));

} // namespace
} // namespace qor
