#include "DataError.h"
#include "DataSetValue.h"
#include "DeltaApply.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"
#include "StoreTestBackend.h"
#include "StoreTestData.h"
#include "Transaction.h"

#include <QUuid>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace qor {
namespace {

using test::WireRows;

const QList<FieldDef> kSampleFields = {
    {"id", FieldType::Integer}, {"s", FieldType::String, 20}, {"m", FieldType::Memo},     {"b", FieldType::Boolean},
    {"y", FieldType::Byte},     {"si", FieldType::SmallInt},  {"i", FieldType::Integer},  {"l", FieldType::LargeInt},
    {"f", FieldType::Float},    {"c", FieldType::Currency},   {"d", FieldType::DateTime}, {"bl", FieldType::Blob},
    {"g", FieldType::Guid},
};

const char* const kSelectSamples = "SELECT id, s, m, b, y, si, i, l, f, c, d, bl, g FROM samples ORDER BY id";

TableSpec SamplesTable()
{
    TableSpec table{"samples", {"id"}, {}, {}};
    for (const FieldDef& def : kSampleFields)
        table.columns.append({def.name, def.type});
    return table;
}

class QueryToDataSetTest : public test::StoreBackendTest {
protected:
    void SetUp() override
    {
        StoreBackendTest::SetUp();
        if (IsSkipped())
            return;
        Exec("CREATE TABLE samples (id INTEGER PRIMARY KEY, s VARCHAR(20), m TEXT, b BOOLEAN, y SMALLINT, "
             "si SMALLINT, i INTEGER, l BIGINT, f DOUBLE PRECISION, c BIGINT, d BIGINT, bl {blob}, g VARCHAR(38))");
    }

    std::unique_ptr<DataSet> Load(const QString& statement, const QList<FieldDef>& fields)
    {
        SqlQuery query(Db(), statement);
        query.Exec();
        return QueryToDataSet(query, fields);
    }
};

// ---- every type through a table

struct TypeCase {
    const char* name;
    const char* field;
    std::function<void(Field&)> set;
};

QByteArray EveryByteRepeated(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i * 7 % 256);
    return bytes;
}

QString LongMixedText()
{
    QString text;
    for (int i = 0; i < 20000; ++i)
        text += QString::fromUtf8(i % 2 ? "Ärzte " : "病歷🙂 ");
    return text;
}

template <typename T>
std::function<void(Field&)> Value(T value)
{
    return [value](Field& field) { field.SetValue(QVariant::fromValue(value)); };
}

std::function<void(Field&)> CurrencyRaw(qint64 raw)
{
    return [raw](Field& field) { field.SetAsCurrencyRaw(raw); };
}

const TypeCase kTypeCases[] = {
    {"non-ASCII text", "s", Value(QString::fromUtf8("Grüße, 東京 🙂"))},
    {"empty text", "s", Value(QString(""))},
    {"text of the full size", "s", Value(QString("abcdefghijklmnopqrst"))},
    {"quotes in text", "s", Value(QString("O'Brien \"x\" \\ ; --"))},
    {"long memo", "m", Value(LongMixedText())},
    {"true", "b", Value(true)},
    {"false", "b", Value(false)},
    {"byte 0", "y", Value(0)},
    {"byte 255", "y", Value(255)},
    {"smallint min", "si", Value(-32768)},
    {"smallint max", "si", Value(32767)},
    {"integer min", "i", Value(std::numeric_limits<qint32>::min())},
    {"integer max", "i", Value(std::numeric_limits<qint32>::max())},
    {"largeint min", "l", Value(std::numeric_limits<qint64>::min())},
    {"largeint max", "l", Value(std::numeric_limits<qint64>::max())},
    {"float sum", "f", Value(0.1 + 0.2)},
    {"float lowest", "f", Value(std::numeric_limits<double>::lowest())},
    {"float denormal", "f", Value(std::numeric_limits<double>::denorm_min())},
    {"float negative", "f", Value(-123.456e-7)},
    {"negative currency", "c", CurrencyRaw(-123456)},
    {"currency min", "c", CurrencyRaw(std::numeric_limits<qint64>::min())},
    {"currency max", "c", CurrencyRaw(std::numeric_limits<qint64>::max())},
    {"date time with ms", "d", Value(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999)))},
    {"first date time", "d", Value(QDateTime(QDate(1, 1, 1), QTime(0, 0)))},
    {"last date time", "d", Value(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)))},
    {"large blob", "bl", Value(EveryByteRepeated(5 * 1024 * 1024))},
    {"empty blob", "bl", Value(QByteArray(""))},
    {"guid", "g", Value(QUuid::fromString(u"{6f1d2b9e-3c4a-4b5d-9e8f-0a1b2c3d4e5f}"))},
    {"zero guid", "g", Value(QUuid())},
    {"all null", "s", [](Field& field) { field.Clear(); }},
};

TEST_P(QueryToDataSetTest, EveryTypeComesBackExactly)
{
    DataSet sent;
    for (const FieldDef& def : kSampleFields)
        sent.AddFieldDef(def);
    int id = 0;
    for (const TypeCase& value : kTypeCases) {
        sent.Append();
        sent.FieldByName("id").SetValue(++id);
        value.set(sent.FieldByName(value.field));
        sent.Post();
    }
    {
        Transaction transaction(Db());
        ApplyDelta(Db(), SamplesTable(), sent);
        transaction.Commit();
    }

    const auto read = Load(kSelectSamples, kSampleFields);
    EXPECT_TRUE(read->DeltaRows().isEmpty()); // loaded rows are Unchanged
    const QCborArray sentRows = WireRows(sent);
    const QCborArray readRows = WireRows(*read);
    ASSERT_EQ(readRows.size(), sentRows.size());
    for (qsizetype row = 0; row < readRows.size(); ++row) {
        SCOPED_TRACE(kTypeCases[row].name);
        const QCborArray sentCells = sentRows[row].toArray();
        const QCborArray readCells = readRows[row].toArray();
        ASSERT_EQ(readCells.size(), sentCells.size());
        EXPECT_EQ(readCells[0].toInteger(), qint64(RowStatus::Unchanged));
        for (qsizetype cell = 1; cell < readCells.size(); ++cell)
            EXPECT_EQ(readCells[cell], sentCells[cell]) << "field " << kSampleFields[cell - 1].name.toStdString();
    }
}

TEST_P(QueryToDataSetTest, AWallClockTimeInADaylightSavingGapReadsBackUnchanged)
{
    const QDate day(2024, 3, 31);
    const QTime inTheGap(2, 30);
    const QDateTime local(day, inTheGap);
    if (local.isValid() && local.time() == inTheGap)
        GTEST_SKIP() << "needs a local zone that skips 02:30 on 2024-03-31 (TZ=Europe/Berlin, as ctest sets)";
    const qlonglong wallClock = day.toJulianDay() * 86400000 + inTheGap.msecsSinceStartOfDay();
    SqlQuery(Db(), "INSERT INTO samples (id, d) VALUES (1, :d)").Bind("d", wallClock).Exec();

    const auto read = Load("SELECT d FROM samples", {{"d", FieldType::DateTime}});
    const QCborArray rows = WireRows(*read);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toArray()[1].toInteger(), wallClock);
}

TEST_P(QueryToDataSetTest, LooseResultValuesReadAsTheFieldTypes)
{
    const qlonglong beyondDoubles = (qlonglong(1) << 53) + 1;
    SqlQuery insert(Db(), "INSERT INTO samples (id, s, c) VALUES (:id, :s, :c)");
    insert.Bind("id", 1).Bind("s", "Anna").Bind("c", beyondDoubles).Exec();
    insert.Bind("id", 2).Bind("s", "Bert").Bind("c", 0).Exec();

    const auto read = Load("SELECT 1 AS flag, COUNT(*) AS n, SUM(c) AS total, MAX(s) AS name FROM samples",
                           {{"Flag", FieldType::Boolean},
                            {"N", FieldType::Integer},
                            {"Total", FieldType::Currency},
                            {"NAME", FieldType::String, 10}});
    ASSERT_EQ(read->RecordCount(), 1);
    EXPECT_TRUE(read->FieldByName("Flag").AsBoolean());
    EXPECT_EQ(read->FieldByName("N").AsInteger(), 2);
    EXPECT_EQ(read->FieldByName("Total").AsCurrencyRaw(), beyondDoubles);
    EXPECT_EQ(read->FieldByName("NAME").AsString(), "Bert");
}

struct RefusalCase {
    const char* name;
    const char* statement;
    FieldDef field;
    const char* hidden; // the value, which the message must not show
};

TEST_P(QueryToDataSetTest, ValuesTheFieldCannotTakeAreRefused)
{
    const RefusalCase cases[] = {
        {"byte out of range", "SELECT 300 AS probe", {"probe", FieldType::Byte}, "300"},
        {"text for a number", "SELECT 'abc' AS probe", {"probe", FieldType::Integer}, "abc"},
        {"text too long", "SELECT 'abcdefgh' AS probe", {"probe", FieldType::String, 5}, "abcdefgh"},
        {"fraction for currency", "SELECT 1.5 AS probe", {"probe", FieldType::Currency}, "1.5"},
        {"date time before year 1", "SELECT 5 AS probe", {"probe", FieldType::DateTime}, "5"},
        {"not a guid", "SELECT 'nope' AS probe", {"probe", FieldType::Guid}, "nope"},
        {"no such column", "SELECT 1 AS probe", {"absent", FieldType::Integer}, "1"},
    };
    for (const RefusalCase& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        try {
            Load(refusal.statement, {refusal.field});
            ADD_FAILURE() << "the value was taken";
        } catch (const StoreError& error) {
            EXPECT_TRUE(error.Message().contains(refusal.field.name)) << error.what();
            EXPECT_FALSE(error.Message().contains(QString::fromUtf8(refusal.hidden))) << error.what();
        }
    }
}

TEST_P(QueryToDataSetTest, InvalidFieldDefinitionsAreADataError)
{
    EXPECT_THROW(Load("SELECT 1 AS v", {{"v", FieldType::Integer}, {"V", FieldType::String}}), DataError);
}

QOR_ALL_BACKENDS(QueryToDataSetTest);

} // namespace
} // namespace qor
