#include "DatabaseUrl.h"
#include "StoreError.h"
#include "StoreTestBackend.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// ---- reading URLs

struct UrlCase {
    const char* url;
    DatabaseUrl expected;
};

DatabaseUrl SqliteFile(const char* path)
{
    DatabaseUrl url;
    url.path = QString::fromUtf8(path);
    return url;
}

DatabaseUrl Postgres(const char* host, int port, const char* user, const char* password, const char* database,
                     QStringList options = {})
{
    DatabaseUrl url;
    url.kind = DatabaseKind::PostgreSQL;
    url.host = QString::fromUtf8(host);
    url.port = port;
    url.user = QString::fromUtf8(user);
    url.password = QString::fromUtf8(password);
    url.database = QString::fromUtf8(database);
    url.options = std::move(options);
    return url;
}

DatabaseUrl Memory()
{
    DatabaseUrl url;
    url.memory = true;
    return url;
}

class DatabaseUrlParseTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(DatabaseUrlParseTest, ReadsEveryPart)
{
    const DatabaseUrl parsed = ParseDatabaseUrl(QString::fromUtf8(GetParam().url));
    const DatabaseUrl& expected = GetParam().expected;
    EXPECT_EQ(parsed.kind, expected.kind);
    EXPECT_EQ(parsed.path, expected.path);
    EXPECT_EQ(parsed.memory, expected.memory);
    EXPECT_EQ(parsed.host, expected.host);
    EXPECT_EQ(parsed.port, expected.port);
    EXPECT_EQ(parsed.user, expected.user);
    EXPECT_EQ(parsed.password, expected.password);
    EXPECT_EQ(parsed.database, expected.database);
    EXPECT_EQ(parsed.options, expected.options);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DatabaseUrlParseTest,
    ::testing::Values(UrlCase{"sqlite:/var/lib/qor/clinic.db", SqliteFile("/var/lib/qor/clinic.db")},
                      UrlCase{"sqlite:clinic.db", SqliteFile("clinic.db")}, UrlCase{"sqlite::memory:", Memory()},
                      UrlCase{"postgresql://clinic:s3cret@db.example:5433/records",
                              Postgres("db.example", 5433, "clinic", "s3cret", "records")},
                      UrlCase{"postgres://clinic@db.example/records", Postgres("db.example", -1, "clinic", "", "records")},
                      UrlCase{"postgresql:///records?host=/run/postgresql", Postgres("/run/postgresql", -1, "", "", "records")},
                      UrlCase{"postgresql://cl%40nic:p%2Fw%3Ad%40@[::1]:6000/rec%20ords",
                              Postgres("::1", 6000, "cl@nic", "p/w:d@", "rec ords")},
                      UrlCase{"postgresql://u@h/db?port=7000&sslmode=require&application_name=it's%20a%5Ctest",
                              Postgres("h", 7000, "u", "", "db", {"sslmode='require'", "application_name='it\\'s a\\\\test'"})}));

// ---- refusals

class DatabaseUrlRefusalTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DatabaseUrlRefusalTest, IsAConnectionErrorThatHidesThePassword)
{
    try {
        ParseDatabaseUrl(QString::fromUtf8(GetParam()));
        FAIL() << "accepted " << GetParam();
    } catch (const StoreError& error) {
        EXPECT_EQ(error.Kind(), StoreErrorKind::Connection);
        EXPECT_FALSE(error.Message().contains(u"hunter2")) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DatabaseUrlRefusalTest,
                         ::testing::Values("mysql://u:hunter2@h/db", "sqlite:", "postgresql://u:hunter2@h/db/extra",
                                           "postgresql://u:hunter2@h/db?port=0", "postgresql://u:hunter2@h/db?port=abc",
                                           "postgresql://u:hunter2@h:99999/db", "postgresql://u:hunter2@h/db?Bad-Key=1",
                                           "postgresql://u:hunter2@h/db?options=a%3Bb"));

// ---- redaction

struct RedactionCase {
    const char* url;
    const char* redacted;
};

class DatabaseUrlRedactionTest : public ::testing::TestWithParam<RedactionCase> {};

TEST_P(DatabaseUrlRedactionTest, ReplacesOnlyThePassword)
{
    EXPECT_EQ(RedactedUrl(QString::fromUtf8(GetParam().url)), QString::fromUtf8(GetParam().redacted));
}

INSTANTIATE_TEST_SUITE_P(Table, DatabaseUrlRedactionTest,
                         ::testing::Values(RedactionCase{"postgresql://u:hunter2@h:5432/db", "postgresql://u:***@h:5432/db"},
                                           RedactionCase{"postgresql://u:hun@ter/2@h/db?sslmode=require",
                                                         "postgresql://u:***@h/db?sslmode=require"},
                                           RedactionCase{"postgresql://u@h/db?password=hunter2&sslmode=require",
                                                         "postgresql://u@h/db?password=***&sslmode=require"},
                                           RedactionCase{"postgresql://u@h:5432/db", "postgresql://u@h:5432/db"},
                                           RedactionCase{"postgresql:///db?host=/run/x", "postgresql:///db?host=/run/x"},
                                           RedactionCase{"sqlite:/data/a@b:c.db", "sqlite:/data/a@b:c.db"}));

} // namespace
} // namespace qor
