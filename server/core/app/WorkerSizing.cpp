/*
 * Works out how many reading and writing workers a server runs, from the cores and, on PostgreSQL,
 * from the connections the database server admits. Counts above 0 are taken over unchanged; only
 * the others are computed and lowered to fit.
 */
#include "WorkerSizing.h"

#include "Database.h"
#include "ServerFacadeService.h"
#include "SqlQuery.h"
#include "StoreError.h"

#include <algorithm>

namespace qor {

namespace {

constexpr int kLeastReadingWorkers = 8;
constexpr int kReadingWorkersPerCore = 2;
// Connections left for psql, pg_dump and the like.
constexpr int kToolConnections = 5;
// Servers the sized counts leave room for on one database.
constexpr int kServersSharingDatabase = 2;
constexpr int kWriterShare = 3;

// The connections one server may hold for its reading and writing workers.
int WorkerConnections(const ConnectionLimits& limits, const ServerWorkerOptions& asked)
{
    // With 100 connections, 3 of them reserved, (100 - 3 - 5) / 2 = 46 are left for this server; 2
    // login workers, 8 outside workers and the main thread take 11, so 35 remain. The floor of 2
    // leaves one for a reader and one for a writer.
    const int forServer = (limits.maxConnections - limits.reservedConnections - kToolConnections) / kServersSharingDatabase;
    const int otherThreads = asked.loginWorkers + asked.outsideWorkers + 1; // the main thread
    return std::max(2, forServer - otherThreads);
}

} // namespace

std::optional<ConnectionLimits> ConnectionLimitsOf(Database& database)
{
    if (database.Kind() != DatabaseKind::PostgreSQL)
        return std::nullopt;
    try {
        SqlQuery query(database, QStringLiteral("SELECT CAST(current_setting('max_connections') AS INTEGER), "
                                                "CAST(current_setting('superuser_reserved_connections') AS INTEGER)"));
        query.Exec();
        if (!query.Next())
            return std::nullopt;
        return ConnectionLimits{query.Value(0).toInt(), query.Value(1).toInt()};
    } catch (const StoreError&) {
        // A failed query must not keep the server from starting: the counts then follow the cores
        // alone.
        return std::nullopt;
    }
}

ServerWorkerOptions SizedWorkers(const ServerWorkerOptions& asked, DatabaseKind kind, int cores,
                                 std::optional<ConnectionLimits> limits)
{
    ServerWorkerOptions sized = asked;
    const bool readersSized = asked.databaseWorkers <= 0;
    const bool writersSized = asked.writeWorkers <= 0;
    if (readersSized)
        sized.databaseWorkers = std::max(kLeastReadingWorkers, kReadingWorkersPerCore * std::max(1, cores));
    if (kind == DatabaseKind::SQLite) {
        if (writersSized)
            sized.writeWorkers = 1;
        return sized;
    }
    if (writersSized)
        sized.writeWorkers = sized.databaseWorkers;
    if (!limits)
        return sized;
    const int connections = WorkerConnections(*limits, asked);
    // With 35 connections and 32 cores, the readers start at 64, the writers get min(64, 35 / 3) =
    // 11 and the readers min(64, 24) = 24. With 8 cores, the readers stay at 16.
    if (readersSized && writersSized) {
        // Most calls read: the writers get a third of the connections.
        sized.writeWorkers = std::min(sized.databaseWorkers, std::max(1, connections / kWriterShare));
        sized.databaseWorkers = std::min(sized.databaseWorkers, connections - sized.writeWorkers);
    } else if (readersSized) {
        // The given count is subtracted as it is, even if it uses up the connections; the sized
        // one still gets at least one worker.
        sized.databaseWorkers = std::clamp(connections - sized.writeWorkers, 1, sized.databaseWorkers);
    } else if (writersSized) {
        sized.writeWorkers = std::clamp(connections - sized.databaseWorkers, 1, sized.writeWorkers);
    }
    return sized;
}

} // namespace qor
