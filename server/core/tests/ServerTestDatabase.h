#pragma once

#include "Migrations.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace qor {
class Database;
}

namespace qor::test {

// The databases the server tests run on. PostgreSQL needs QOR_TEST_PG_URL (a postgresql:// URL
// of a database the tests may create schemas in); without it those tests are skipped, or fail
// with QOR_TEST_REQUIRE_PG=1 (QOR_SKIP_WITHOUT_POSTGRES).
enum class TestBackend { SQLite, PostgreSQL };

std::vector<TestBackend> AllBackends();
std::string BackendName(TestBackend backend);
inline void PrintTo(TestBackend backend, std::ostream* os)
{
    *os << BackendName(backend);
}
// Why the backend cannot be used here; nullopt when it can.
std::optional<std::string> UnavailableReason(TestBackend backend);

// A fresh database with the migrations applied: SQLite in memory, or on PostgreSQL a schema of
// its own that is dropped afterwards.
class TestDatabase {
public:
    TestDatabase(TestBackend backend, const QList<Migration>& migrations);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const std::shared_ptr<Database>& Get() const { return m_database; }
    // The URL another process opens the same database with (PostgreSQL; a SQLite database in
    // memory is this process's own).
    const QString& Url() const { return m_url; }

private:
    std::unique_ptr<Database> m_admin; // PostgreSQL: owns the schema
    QString m_schema;
    QString m_url;
    std::shared_ptr<Database> m_database;
};

// Where reads go on beside an open write transaction: on SQLite a file of its own with the core
// schema (in memory, without a write-ahead log, a writer keeps readers out), on PostgreSQL the
// database given.
class ConcurrentDatabase {
public:
    explicit ConcurrentDatabase(const std::shared_ptr<Database>& testDatabase);
    const std::shared_ptr<Database>& Get() const { return m_database; }

private:
    QTemporaryDir m_dir;
    std::shared_ptr<Database> m_database;
};

// A test on every backend, with a database migrated with the core schema (or the list given
// by overriding Migrations()). Skipped for a backend that cannot be used.
class BackendTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual QList<Migration> Migrations() const;

    Database& Db() const { return *m_database->Get(); }
    const std::shared_ptr<Database>& SharedDb() const { return m_database->Get(); }

private:
    std::unique_ptr<TestDatabase> m_database;
};

// For INSTANTIATE_TEST_SUITE_P(..., ::testing::ValuesIn(AllBackends()), BackendParamName).
std::string BackendParamName(const ::testing::TestParamInfo<TestBackend>& info);

} // namespace qor::test
