/*
 * Checks how the counts of reader and writer threads are worked out when the options leave them
 * open. A table of cases drives SizedWorkers alone, with cores and connection limits given as
 * plain numbers. A second test, run on the backends of test::AllBackends(), reads the real limits
 * of its database and compares the pools of a started service with what SizedWorkers gives for the
 * same input. The first test thus pins the arithmetic, the second the wiring.
 */
#include "Database.h"
#include "Dispatcher.h"
#include "ServerEndpoint.h"
#include "ServerFacadeService.h"
#include "ServerTestDatabase.h"
#include "SqlQuery.h"
#include "WorkerSizing.h"

#include <QThread>
#include <gtest/gtest.h>

namespace qor {
namespace {

// A count of 0 in asked is one left open; limits without a value stand for a database whose limits
// are unknown.
struct SizingCase {
    const char* what;
    ServerWorkerOptions asked;
    DatabaseKind kind;
    int cores;
    std::optional<ConnectionLimits> limits;
    int readers;
    int writers;
};

TEST(WorkerSizingTest, SizesTheCountsLeftOpenFromCoresAndConnections)
{
    // With the login (2) and outside (8) workers and the main thread, a server of the defaults
    // holds workers + writers + 11 connections; (100 - 3 - 5) / 2 = 46 are its share of 100.
    const ConnectionLimits debian{100, 3};
    // With 100 connections, 46 - 11 = 35 remain for both pools. A third, 35 / 3 = 11, goes to the
    // writers and 24 to the readers, fewer than the 32 that 16 cores ask for. 20 given readers
    // leave 15 writers; 4 given writers leave 31 readers. With 20 connections the share is (20 - 3
    // - 5) / 2 = 6, less than the 11 already held, so both counts stop at 1.
    const SizingCase cases[] = {
        {"SQLite: two a core, one writer", {}, DatabaseKind::SQLite, 16, std::nullopt, 32, 1},
        {"at least 8 on a small machine", {}, DatabaseKind::SQLite, 2, std::nullopt, 8, 1},
        {"no core count known", {}, DatabaseKind::SQLite, 0, std::nullopt, 8, 1},
        {"PostgreSQL without known limits", {}, DatabaseKind::PostgreSQL, 16, std::nullopt, 32, 32},
        {"PostgreSQL within max_connections, a third writing", {}, DatabaseKind::PostgreSQL, 16, debian, 24, 11},
        {"PostgreSQL: no more writers than readers", {}, DatabaseKind::PostgreSQL, 2, ConnectionLimits{200, 3}, 8, 8},
        {"PostgreSQL with room to spare", {}, DatabaseKind::PostgreSQL, 4, ConnectionLimits{400, 3}, 8, 8},
        {"given readers kept, writers fill the rest", {20, 0}, DatabaseKind::PostgreSQL, 16, debian, 20, 15},
        {"given writers kept, readers fill the rest", {0, 4}, DatabaseKind::PostgreSQL, 16, debian, 31, 4},
        {"both given: kept beyond the limits", {60, 50}, DatabaseKind::PostgreSQL, 16, debian, 60, 50},
        {"given readers on SQLite: one writer", {3, 0}, DatabaseKind::SQLite, 16, std::nullopt, 3, 1},
        {"a tiny max_connections leaves one each", {}, DatabaseKind::PostgreSQL, 16, ConnectionLimits{20, 3}, 1, 1},
    };
    for (const SizingCase& sizing : cases) {
        SCOPED_TRACE(sizing.what);
        const ServerWorkerOptions sized = SizedWorkers(sizing.asked, sizing.kind, sizing.cores, sizing.limits);
        EXPECT_EQ(sized.databaseWorkers, sizing.readers);
        EXPECT_EQ(sized.writeWorkers, sizing.writers);
        // The login and outside counts are not sized: they must come back as they were asked.
        EXPECT_EQ(sized.loginWorkers, sizing.asked.loginWorkers);
        EXPECT_EQ(sized.outsideWorkers, sizing.asked.outsideWorkers);
    }
}

using WorkerSizingOnDatabaseTest = test::BackendTest;

// The service sizes its pools from the limits the database it runs on reports.
TEST_P(WorkerSizingOnDatabaseTest, TheServiceSizesItsPoolsFromItsDatabase)
{
    const std::optional<ConnectionLimits> limits = ConnectionLimitsOf(Db());
    if (Db().Kind() == DatabaseKind::SQLite) {
        EXPECT_FALSE(limits.has_value());
    } else {
        // Stops the test here if there are no limits, since the next lines dereference them.
        ASSERT_TRUE(limits.has_value());
        EXPECT_EQ(limits->maxConnections, SqlQuery(Db(), QStringLiteral("SHOW max_connections")).ExecScalar().toInt());
        EXPECT_EQ(limits->reservedConnections,
                  SqlQuery(Db(), QStringLiteral("SHOW superuser_reserved_connections")).ExecScalar().toInt());
    }
    // The thread count must come from the same source as in the service, or the two results differ
    // from machine to machine.
    const ServerWorkerOptions expected = SizedWorkers({}, Db().Kind(), QThread::idealThreadCount(), limits);
    const ServerFacadeService service(std::make_shared<ServerEndpoint>(SharedDb(), Dispatcher()), {});
    EXPECT_EQ(service.Workers().databaseWorkers, expected.databaseWorkers);
    EXPECT_EQ(service.Workers().writeWorkers, expected.writeWorkers);
    EXPECT_GE(service.Workers().databaseWorkers, 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, WorkerSizingOnDatabaseTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
