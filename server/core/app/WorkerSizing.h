#pragma once

#include "DatabaseKind.h"

#include <optional>

namespace qor {

class Database;
struct ServerWorkerOptions;

// What a PostgreSQL server admits: max_connections, of which superuser_reserved_connections
// are kept for superusers.
struct ConnectionLimits {
    int maxConnections = 0;
    int reservedConnections = 0;
};

// The limits of the database's server; nullopt on SQLite, or when they cannot be read.
std::optional<ConnectionLimits> ConnectionLimitsOf(Database& database);

// The worker counts with those left at 0 sized: reading workers two a core, at least 8; writing
// workers one on SQLite, as many as the reading ones on PostgreSQL. On PostgreSQL the sized
// counts are lowered, when need be, so that the server's connections (these workers, the login
// and outside workers and the main thread) fit into half of what max_connections leaves after
// the reserved connections and a few for tools: two servers fit beside each other; when both
// are sized, the writers get a third of the workers' connections. Counts given are kept as
// they are.
ServerWorkerOptions SizedWorkers(const ServerWorkerOptions& asked, DatabaseKind kind, int cores,
                                 std::optional<ConnectionLimits> limits);

} // namespace qor
