#pragma once

#include "BenchDatabases.h"
#include "ZVFrameData.h"

#include <QTemporaryDir>
#include <memory>

namespace qor {
class Database;
class FacadeEndpoint;
} // namespace qor

namespace qor::bench {

// The embedded default of a new installation for a bench: the server library in process on a
// SQLite file with the demo data in a temporary folder, a connection of the bench's own to that
// file, and the demo user logged in in the frame data (with empty settings).
class EmbeddedSession {
public:
    explicit EmbeddedSession(const QString& loginName);
    // The same server on a bench database of PostgreSQL (MakePostgresBenchDatabase), migrated
    // and given the demo data, reached as "embedded" in process; the bench's connection is one
    // of its own to that schema.
    EmbeddedSession(const QString& loginName, std::unique_ptr<BenchDatabase> database);
    ~EmbeddedSession();

    Database& Db() const { return *m_database; }
    TZVFrameData& FrameData() { return m_frameData; }
    FacadeSession Session() const { return {m_frameData.ServerName(), m_frameData.Ticket(), m_frameData.UnitID()}; }
    // The server itself, for a bench that also serves it over HTTP.
    const std::shared_ptr<FacadeEndpoint>& Endpoint() const { return m_endpoint; }

private:
    void Login(const QString& loginName);

    QTemporaryDir m_folder;
    std::unique_ptr<BenchDatabase> m_serverDatabase;
    std::shared_ptr<FacadeEndpoint> m_endpoint;
    std::unique_ptr<Database> m_database;
    TZVFrameData m_frameData;
};

} // namespace qor::bench
