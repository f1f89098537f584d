#include "ServerTestDatabase.h"

#include "CoreSchema.h"
#include "Database.h"
#include "PostgresTests.h"
#include "SqlQuery.h"

#include <QRandomGenerator>

namespace qor::test {

namespace {

QString RandomSchemaName()
{
    return QStringLiteral("qor_test_%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

// The URL with the schema first on the search path of every connection.
QString UrlInSchema(const QString& url, const QString& schema)
{
    const QLatin1Char separator(url.contains(QLatin1Char('?')) ? '&' : '?');
    return url + separator + QStringLiteral("options=-csearch_path%3D") + schema;
}

} // namespace

std::vector<TestBackend> AllBackends()
{
    return {TestBackend::SQLite, TestBackend::PostgreSQL};
}

std::string BackendName(TestBackend backend)
{
    return backend == TestBackend::SQLite ? "SQLite" : "PostgreSQL";
}

std::optional<std::string> UnavailableReason(TestBackend backend)
{
    if (backend == TestBackend::PostgreSQL && PostgresTestUrl().isEmpty())
        return "QOR_TEST_PG_URL is not set, so the PostgreSQL run is skipped";
    return std::nullopt;
}

TestDatabase::TestDatabase(TestBackend backend, const QList<Migration>& migrations)
{
    if (backend == TestBackend::SQLite) {
        m_url = QStringLiteral("sqlite::memory:");
    } else {
        m_admin = std::make_unique<Database>(PostgresTestUrl());
        m_schema = RandomSchemaName();
        SqlQuery(*m_admin, QStringLiteral("CREATE SCHEMA %1").arg(m_schema)).Exec();
        m_url = UrlInSchema(PostgresTestUrl(), m_schema);
    }
    m_database = std::make_shared<Database>(m_url);
    RunMigrations(*m_database, migrations);
}

TestDatabase::~TestDatabase()
{
    m_database.reset();
    if (!m_admin)
        return;
    try {
        SqlQuery(*m_admin, QStringLiteral("DROP SCHEMA %1 CASCADE").arg(m_schema)).Exec();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "The test schema was not dropped: " << error.what();
    }
}

ConcurrentDatabase::ConcurrentDatabase(const std::shared_ptr<Database>& testDatabase)
{
    if (testDatabase->Kind() == DatabaseKind::PostgreSQL) {
        m_database = testDatabase;
        return;
    }
    m_database = std::make_shared<Database>(QStringLiteral("sqlite:") + m_dir.filePath(QStringLiteral("concurrent.db")));
    RunMigrations(*m_database, CoreMigrations());
}

void BackendTest::SetUp()
{
    if (const std::optional<std::string> reason = UnavailableReason(GetParam()))
        QOR_SKIP_WITHOUT_POSTGRES(*reason);
    m_database = std::make_unique<TestDatabase>(GetParam(), Migrations());
}

void BackendTest::TearDown()
{
    m_database.reset();
}

QList<Migration> BackendTest::Migrations() const
{
    return CoreMigrations();
}

std::string BackendParamName(const ::testing::TestParamInfo<TestBackend>& info)
{
    return BackendName(info.param);
}

} // namespace qor::test
