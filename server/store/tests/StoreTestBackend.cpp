#include "StoreTestBackend.h"

#include "SqlDialect.h"
#include "PostgresTests.h"
#include "SqlQuery.h"

#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>
#include <thread>

namespace qor::test {

std::string BackendName(const ::testing::TestParamInfo<Backend>& info)
{
    switch (info.param) {
    case Backend::SQLiteMemory:
        return "SQLiteMemory";
    case Backend::SQLiteFile:
        return "SQLiteFile";
    case Backend::PostgreSQL:
        return "PostgreSQL";
    }
    return "Unknown";
}

void OnAnotherThread(const std::function<void()>& work)
{
    std::thread thread([&work] {
        try {
            work();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "on another thread: " << error.what();
        }
    });
    thread.join();
}

namespace {

// The server URL with every connection's search_path set to the schema.
QString UrlInSchema(const QString& serverUrl, const QString& schema)
{
    QUrl url(serverUrl);
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("options"), QStringLiteral("-c search_path=%1").arg(schema));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

void StoreBackendTest::SetUp()
{
    switch (GetParam()) {
    case Backend::SQLiteMemory:
        m_url = QStringLiteral("sqlite::memory:");
        break;
    case Backend::SQLiteFile:
        ASSERT_TRUE(m_folder.isValid());
        m_url = QStringLiteral("sqlite:") + m_folder.filePath(QStringLiteral("store.db"));
        break;
    case Backend::PostgreSQL: {
        const QString server = PostgresTestUrl();
        if (server.isEmpty())
            QOR_SKIP_WITHOUT_POSTGRES(
                "QOR_TEST_PG_URL is not set: run the tests through scripts/pg-test-server to include PostgreSQL");
        m_schema = QStringLiteral("qor_test_%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        m_server = std::make_unique<Database>(server);
        SqlQuery(*m_server, QStringLiteral("CREATE SCHEMA ") + m_schema).Exec();
        m_url = UrlInSchema(server, m_schema);
        break;
    }
    }
    m_database = std::make_unique<Database>(m_url);
}

void StoreBackendTest::TearDown()
{
    m_database.reset();
    if (m_server && !m_schema.isEmpty())
        SqlQuery(*m_server, QStringLiteral("DROP SCHEMA %1 CASCADE").arg(m_schema)).Exec();
    m_server.reset();
}

void StoreBackendTest::Exec(const QString& statement)
{
    SqlQuery(Db(), ExpandDialect(Db().Kind(), statement)).Exec();
}

QVariant StoreBackendTest::Scalar(const QString& statement)
{
    return SqlQuery(Db(), statement).ExecScalar();
}

qint64 StoreBackendTest::Count(const QString& fromWhere)
{
    return Scalar(QStringLiteral("SELECT COUNT(*) ") + fromWhere).toLongLong();
}

} // namespace qor::test
