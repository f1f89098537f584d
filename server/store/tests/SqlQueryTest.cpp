#include "DataSetValue.h"
#include "SqlQuery.h"
#include "StoreTestBackend.h"
#include "Transaction.h"

#include <QDateTime>
#include <QUuid>
#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

class SqlQueryTest : public test::StoreBackendTest {
protected:
    void SetUp() override
    {
        StoreBackendTest::SetUp();
        if (IsSkipped())
            return;
        Exec("CREATE TABLE people (id INTEGER PRIMARY KEY, name VARCHAR(40) UNIQUE, city VARCHAR(40) NOT NULL, "
             "age INTEGER CHECK (age >= 0))");
        Exec("CREATE TABLE visits (id INTEGER PRIMARY KEY, person INTEGER NOT NULL REFERENCES people (id))");
        Exec("INSERT INTO people (id, name, city, age) VALUES (1, 'Anna', 'Oslo', 40), (2, 'Bert', 'Bergen', 30)");
    }
};

// ---- binding

struct BindingCase {
    const char* name;
    const char* statement;
    std::function<void(SqlQuery&)> bind;
};

TEST_P(SqlQueryTest, BindsByNameAndByPosition)
{
    const BindingCase cases[] = {
        {"by name", "INSERT INTO people (id, name, city) VALUES (:id, :name, :city)",
         [](SqlQuery& q) { q.Bind("city", "Tromsø").Bind("name", "Cleo").Bind("id", 3); }},
        {"by position", "INSERT INTO people (id, name, city) VALUES (?, ?, ?)",
         [](SqlQuery& q) { q.Bind(0, 3).Bind(1, "Cleo").Bind(2, "Tromsø"); }},
        {"named, by position", "INSERT INTO people (id, name, city) VALUES (:id, :name, :city)",
         [](SqlQuery& q) { q.Bind(0, 3).Bind(1, "Cleo").Bind(2, "Tromsø"); }},
    };
    for (const BindingCase& binding : cases) {
        SCOPED_TRACE(binding.name);
        SqlQuery insert(Db(), binding.statement);
        binding.bind(insert);
        insert.Exec();
        EXPECT_EQ(insert.RowsAffected(), 1);
        SqlQuery read(Db(), "SELECT name, city FROM people WHERE id = :id");
        read.Bind("id", 3).Exec();
        ASSERT_TRUE(read.Next());
        EXPECT_EQ(read.Value("name").toString(), "Cleo");
        EXPECT_EQ(read.Value(1).toString(), QString::fromUtf8("Tromsø"));
        EXPECT_FALSE(read.Next());
        Exec("DELETE FROM people WHERE id = 3");
    }
}

TEST_P(SqlQueryTest, ANameUsedTwiceTakesOneValue)
{
    SqlQuery query(Db(), "SELECT COUNT(*) FROM people WHERE name = :place OR city = :place");
    EXPECT_EQ(query.Bind("place", "Oslo").ExecScalar().toInt(), 1);
}

TEST_P(SqlQueryTest, ColonsAndQuestionMarksInQuotesCommentsOrCastsAreNoPlaceholders)
{
    SqlQuery query(Db(), "SELECT COUNT(*) AS \":x?\" FROM people WHERE city = :city AND name <> 'a:name?' "
                         "AND age >= :age");
    EXPECT_EQ(query.Bind("city", "Oslo").Bind("age", 40).ExecScalar().toInt(), 1);
    SqlQuery commented(Db(), "SELECT COUNT(*) FROM people -- by :city?\n"
                             "WHERE /* 'the :city, or ?' */ city = ? AND age >= ?");
    EXPECT_EQ(commented.Bind(0, "Oslo").Bind(1, 40).ExecScalar().toInt(), 1);
    if (IsPostgres()) {
        SqlQuery cast(Db(), "SELECT COUNT(*) FROM people WHERE age::text = :age");
        EXPECT_EQ(cast.Bind("age", "30").ExecScalar().toInt(), 1);
    }
}

TEST_P(SqlQueryTest, AStatementRunsAgainAfterItFailed)
{
    const auto insert = [this](int id, const char* name) {
        SqlQuery(Db(), "INSERT INTO people (id, name, city) VALUES (:id, :name, 'Oslo')")
            .Bind("id", id)
            .Bind("name", name)
            .Exec();
    };
    EXPECT_THROW(insert(1, "Cleo"), StoreError);
    {
        Transaction failed(Db());
        EXPECT_THROW(insert(2, "Dora"), StoreError);
    }
    insert(3, "Cleo");
    EXPECT_EQ(Count("FROM people WHERE name = 'Cleo'"), 1);
}

TEST_P(SqlQueryTest, RunsAgainWithNewValues)
{
    SqlQuery insert(Db(), "INSERT INTO people (id, name, city) VALUES (:id, :name, 'Oslo')");
    for (int id = 10; id < 13; ++id)
        insert.Bind("id", id).Bind("name", QStringLiteral("P%1").arg(id)).Exec();
    SqlQuery names(Db(), "SELECT name FROM people WHERE id >= 10 ORDER BY id");
    names.Exec();
    QStringList read;
    while (names.Next())
        read.append(names.Value(0).toString());
    EXPECT_EQ(read, QStringList({"P10", "P11", "P12"}));
}

TEST_P(SqlQueryTest, QuotesAndCommentsInValuesStayValues)
{
    const QString hostile = QStringLiteral("x'); DROP TABLE people; -- \"; :city ?");
    SqlQuery(Db(), "UPDATE people SET name = :name WHERE id = 1").Bind("name", hostile).Exec();
    EXPECT_EQ(SqlQuery(Db(), "SELECT name FROM people WHERE id = 1").ExecScalar().toString(), hostile);
    EXPECT_EQ(Count("FROM people"), 2);
}

TEST_P(SqlQueryTest, RowsAffectedCountsTheChangedRows)
{
    SqlQuery update(Db(), "UPDATE people SET age = age + 1 WHERE age > :age");
    EXPECT_EQ(update.Bind("age", 0).Exec().RowsAffected(), 2);
    EXPECT_EQ(update.Bind("age", 35).Exec().RowsAffected(), 1);
    EXPECT_EQ(update.Bind("age", 99).Exec().RowsAffected(), 0);
}

TEST_P(SqlQueryTest, OtherStatementsMayRunWhileRowsAreWalked)
{
    SqlQuery people(Db(), "SELECT id, name FROM people ORDER BY id");
    people.Exec();
    QStringList visited;
    while (people.Next()) {
        SqlQuery(Db(), "INSERT INTO visits (id, person) VALUES (:id, :person)")
            .Bind("id", people.Value(0).toInt() + 100)
            .Bind("person", people.Value(0))
            .Exec();
        visited.append(people.Value(1).toString());
    }
    EXPECT_EQ(visited, QStringList({"Anna", "Bert"}));
    EXPECT_EQ(Count("FROM visits"), 2);
}

TEST_P(SqlQueryTest, ExecScalarIsNullWithoutARow)
{
    EXPECT_TRUE(SqlQuery(Db(), "SELECT name FROM people WHERE id = :id").Bind("id", 99).ExecScalar().isNull());
}

TEST_P(SqlQueryTest, ReadingAColumnTheResultLacksThrows)
{
    SqlQuery query(Db(), "SELECT name FROM people ORDER BY id");
    query.Exec();
    EXPECT_THROW(query.Value(0), StoreError); // before the first row
    ASSERT_TRUE(query.Next());
    EXPECT_THROW(query.Value("city"), StoreError);
    EXPECT_THROW(query.Value(1), StoreError);
    EXPECT_EQ(query.Value("NAME").toString(), "Anna");
}

TEST_P(SqlQueryTest, ARowIsReadWholeOnlyWhileOneIsCurrent)
{
    SqlQuery query(Db(), "SELECT id, name, city FROM people WHERE id = :id");
    query.Bind("id", 2).Exec();
    EXPECT_THROW(query.Row(), StoreError); // before the first row
    ASSERT_TRUE(query.Next());
    const QVariantList row = query.Row();
    ASSERT_EQ(row.size(), 3);
    EXPECT_EQ(row[0].toInt(), 2);
    EXPECT_EQ(row[1].toString(), "Bert");
    EXPECT_EQ(row[2].toString(), "Bergen");
    EXPECT_FALSE(query.Next());
    EXPECT_THROW(query.Row(), StoreError); // after the last one
}

// ---- values in their portable form

struct ParameterCase {
    const char* name;
    QVariant value;
    QString bound; // as text; a null string for NULL
};

TEST_P(SqlQueryTest, ParametersTakeThePortableForm)
{
    const QDateTime time(QDate(2023, 5, 6), QTime(7, 8, 9, 10));
    const QUuid id = QUuid::fromString(u"{6f1d2b9e-3c4a-4b5d-9e8f-0a1b2c3d4e5f}");
    const ParameterCase cases[] = {
        {"date time", time, QString::number(WallClockMs(time))},
        {"date", QDate(2023, 5, 6), QString::number(QDate(2023, 5, 6).toJulianDay() * 86400000)},
        {"guid", QVariant::fromValue(id), "{6F1D2B9E-3C4A-4B5D-9E8F-0A1B2C3D4E5F}"},
        {"invalid date time", QDateTime(), QString()},
        {"null", QVariant(), QString()},
    };
    for (const ParameterCase& parameter : cases) {
        SCOPED_TRACE(parameter.name);
        SqlQuery(Db(), "UPDATE people SET name = :value WHERE id = 1").Bind("value", parameter.value).Exec();
        const QVariant stored = Scalar("SELECT name FROM people WHERE id = 1");
        EXPECT_EQ(stored.isNull(), parameter.bound.isNull());
        if (!parameter.bound.isNull()) {
            EXPECT_EQ(stored.toString(), parameter.bound);
        }
    }
}

TEST_P(SqlQueryTest, EmptyTextAndBytesAreNotNull)
{
    Exec("CREATE TABLE cells (id INTEGER PRIMARY KEY, text TEXT, bytes {blob})");
    SqlQuery(Db(), "INSERT INTO cells (id, text, bytes) VALUES (1, :text, :bytes)")
        .Bind("text", QString())
        .Bind("bytes", QByteArray())
        .Exec();
    EXPECT_EQ(Count("FROM cells WHERE text IS NULL OR bytes IS NULL"), 0);
}

// ---- errors

struct ErrorCase {
    const char* name;
    const char* statement;
    QList<std::pair<const char*, QVariant>> bindings;
    StoreErrorKind kind;
};

void ExpectFailureWithoutValues(SqlQuery& query, StoreErrorKind kind)
{
    try {
        query.Exec();
        ADD_FAILURE() << "the statement ran";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.Kind(), kind) << error.what();
        EXPECT_FALSE(error.Message().contains(u"Patient-Secret")) << error.what();
        EXPECT_FALSE(error.Message().contains(u"4242")) << error.what();
        EXPECT_TRUE(error.Message().contains(query.Statement().left(20))) << error.what();
    }
}

TEST_P(SqlQueryTest, ErrorsTellTheirKindAndNeverTheValues)
{
    const QVariant secret = QStringLiteral("Patient-Secret");
    const ErrorCase cases[] = {
        {"unique column",
         "INSERT INTO people (id, name, city) VALUES (:id, 'Anna', :city)",
         {{"id", 4242}, {"city", secret}},
         StoreErrorKind::Unique},
        {"primary key",
         "INSERT INTO people (id, name, city) VALUES (1, :name, 'Oslo')",
         {{"name", secret}},
         StoreErrorKind::Unique},
        {"not null",
         "INSERT INTO people (id, name, city) VALUES (:id, :name, NULL)",
         {{"id", 4242}, {"name", secret}},
         StoreErrorKind::Constraint},
        {"check",
         "INSERT INTO people (id, name, city, age) VALUES (:id, :name, 'Oslo', -1)",
         {{"id", 4242}, {"name", secret}},
         StoreErrorKind::Constraint},
        {"foreign key", "INSERT INTO visits (id, person) VALUES (:id, 99)", {{"id", 4242}}, StoreErrorKind::Constraint},
        {"syntax", "SELEC name FROM people", {}, StoreErrorKind::Other},
        {"no such table", "SELECT name FROM nobody WHERE id = :id", {{"id", 4242}}, StoreErrorKind::Other},
    };
    for (const ErrorCase& failing : cases) {
        SCOPED_TRACE(failing.name);
        SqlQuery query(Db(), failing.statement);
        for (const auto& [name, value] : failing.bindings)
            query.Bind(name, value);
        ExpectFailureWithoutValues(query, failing.kind);
    }
}

// PostgreSQL quotes the offending value in the first line of a data exception.
class PostgresErrorTest : public SqlQueryTest {};

TEST_P(PostgresErrorTest, ADataExceptionHidesTheQuotedValue)
{
    SqlQuery query(Db(), "UPDATE people SET age = CAST(:age AS INTEGER) WHERE id = 1");
    query.Bind("age", "Patient-Secret");
    ExpectFailureWithoutValues(query, StoreErrorKind::Other);
}

QOR_POSTGRES_BACKEND(PostgresErrorTest);

QOR_ALL_BACKENDS(SqlQueryTest);

} // namespace
} // namespace qor
