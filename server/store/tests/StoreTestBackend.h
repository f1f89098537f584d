#pragma once

#include "Database.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

QT_BEGIN_NAMESPACE
// Readable QString in test failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace qor::test {

enum class Backend { SQLiteMemory, SQLiteFile, PostgreSQL };

std::string BackendName(const ::testing::TestParamInfo<Backend>& info);

// A fresh, empty database for every test: SQLite in memory or in a file of a temporary folder,
// or PostgreSQL in a schema of its own on the server QOR_TEST_PG_URL names. Without that
// variable the PostgreSQL cases are skipped (failed with QOR_TEST_REQUIRE_PG=1).
class StoreBackendTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override;
    void TearDown() override;

    Database& Db() { return *m_database; }
    bool IsPostgres() const { return GetParam() == Backend::PostgreSQL; }
    // The test database's URL: another Database on it sees the same data (not so for memory).
    const QString& Url() const { return m_url; }

    // Statements of the test itself (tables, fixtures), expanded by ExpandDialect.
    void Exec(const QString& statement);
    QVariant Scalar(const QString& statement);
    qint64 Count(const QString& fromWhere); // SELECT COUNT(*) <fromWhere>

private:
    QTemporaryDir m_folder;
    QString m_url;
    QString m_schema;
    std::unique_ptr<Database> m_server; // PostgreSQL: where the schema is made and dropped
    std::unique_ptr<Database> m_database;
};

// Runs the work on a thread of its own (so on connections of its own) and waits for it; an
// exception it throws becomes a test failure.
void OnAnotherThread(const std::function<void()>& work);

} // namespace qor::test

#define QOR_ALL_BACKENDS(Suite) \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, \
                             ::testing::Values(::qor::test::Backend::SQLiteMemory, ::qor::test::Backend::SQLiteFile, \
                                               ::qor::test::Backend::PostgreSQL), \
                             ::qor::test::BackendName)

#define QOR_SQLITE_BACKENDS(Suite) \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, \
                             ::testing::Values(::qor::test::Backend::SQLiteMemory, ::qor::test::Backend::SQLiteFile), \
                             ::qor::test::BackendName)

#define QOR_POSTGRES_BACKEND(Suite) \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::Values(::qor::test::Backend::PostgreSQL), ::qor::test::BackendName)
