#include "DataError.h"
#include "DataSet.h"
#include "DataSetTestData.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QDate>
#include <QDateTime>
#include <QUuid>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace qor {
namespace {

using test::AppendRows;
using test::CurrentId;
using test::FillFivePeople;
using test::IdsInView;

constexpr int kPeopleFields = 5;

// ---- the delta

class DataSetDeltaTest : public ::testing::Test {
protected:
    // Row 2 edited, row 3 deleted, row 6 new; rows 1, 4 and 5 unchanged.
    void SetUp() override
    {
        FillFivePeople(m_people);
        m_people.Locate("ID", 2);
        m_people.Edit();
        m_people.FieldByName("Name").SetValue("Bertram");
        m_people.FieldByName("Balance").SetValue(4);
        m_people.Post();
        m_people.Locate("ID", 3);
        m_people.Delete();
        AppendRows(m_people, {{6, "Dora"}});
        m_delta = m_people.ToCbor(MarshalOptions::ModifiedOnly);
    }

    DataSet m_people;
    QByteArray m_delta;
};

TEST_F(DataSetDeltaTest, CarriesOnlyTheChangedRowsWithTheirOriginals)
{
    const QCborArray rows = QCborValue::fromCbor(m_delta).toArray()[3].toArray();
    ASSERT_EQ(rows.size(), 3);

    const QCborArray modified = rows[0].toArray();
    ASSERT_EQ(modified.size(), 1 + 2 * kPeopleFields);
    EXPECT_EQ(modified[0].toInteger(), qint64(RowStatus::Modified));
    EXPECT_EQ(modified[1].toInteger(), 2);
    EXPECT_EQ(modified[2].toString(), "Bertram");
    EXPECT_EQ(modified[5].toInteger(), 40000);
    EXPECT_EQ(modified[1 + kPeopleFields].toInteger(), 2);
    EXPECT_EQ(modified[2 + kPeopleFields].toString(), "Bert");
    EXPECT_EQ(modified[5 + kPeopleFields].toInteger(), 30000);

    const QCborArray deleted = rows[1].toArray();
    ASSERT_EQ(deleted.size(), 1 + 2 * kPeopleFields);
    EXPECT_EQ(deleted[0].toInteger(), qint64(RowStatus::Deleted));
    EXPECT_EQ(deleted[1 + kPeopleFields].toInteger(), 3);
    EXPECT_EQ(deleted[2 + kPeopleFields].toString(), "Anna");

    const QCborArray added = rows[2].toArray();
    ASSERT_EQ(added.size(), 1 + kPeopleFields);
    EXPECT_EQ(added[0].toInteger(), qint64(RowStatus::New));
    EXPECT_EQ(added[1].toInteger(), 6);
    EXPECT_TRUE(added[3].isNull());
}

TEST_F(DataSetDeltaTest, ReadsBackWithTheSameStatusesAndOriginals)
{
    const auto delta = DataSet::FromCbor(m_delta);
    EXPECT_EQ(IdsInView(*delta), QList<int>({2, 6}));
    delta->First();
    EXPECT_EQ(delta->UpdateStatus(), RowStatus::Modified);
    EXPECT_EQ(delta->FieldByName("Name").AsString(), "Bertram");
    EXPECT_EQ(delta->FieldByName("Name").OldValue(), "Bert");
    EXPECT_EQ(delta->FieldByName("Balance").OldValue(), 3.0);
    delta->Next();
    EXPECT_EQ(delta->UpdateStatus(), RowStatus::New);
    EXPECT_FALSE(delta->FieldByName("ID").OldValue().isValid());
    // The deleted row came back too, with its originals: the delta encodes to the same bytes.
    EXPECT_EQ(delta->ToCbor(MarshalOptions::ModifiedOnly), m_delta);
}

TEST_F(DataSetDeltaTest, AllRecordsLeavesOutDeletedRowsAndKeepsStatuses)
{
    const auto all = DataSet::FromCbor(m_people.ToCbor(MarshalOptions::AllRecords));
    EXPECT_EQ(IdsInView(*all), QList<int>({1, 2, 4, 5, 6}));
    all->Locate("ID", 2);
    EXPECT_EQ(all->UpdateStatus(), RowStatus::Modified);
    EXPECT_EQ(all->FieldByName("Name").OldValue(), "Bert");
    all->Locate("ID", 1);
    EXPECT_EQ(all->UpdateStatus(), RowStatus::Unchanged);
    EXPECT_EQ(test::DeltaRows(*all).size(), 2);
}

TEST_F(DataSetDeltaTest, WritesTheSharedRowsWhateverTheViewShows)
{
    m_people.SetFilter([](const Record&) { return false; });
    m_people.SetFiltered(true);
    m_people.SetSort("ID DESC");
    EXPECT_EQ(m_people.ToCbor(MarshalOptions::ModifiedOnly), m_delta);
}

TEST_F(DataSetDeltaTest, PostsAPendingEditFirst)
{
    m_people.First();
    m_people.Edit();
    m_people.FieldByName("Name").SetValue("Anja");
    const QCborArray rows = QCborValue::fromCbor(m_people.ToCbor(MarshalOptions::ModifiedOnly)).toArray()[3].toArray();
    EXPECT_EQ(m_people.State(), DataSetState::Browse);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].toArray()[2].toString(), "Anja");
}

// ---- reading the delta's rows

void ExpectSameDeltaRows(const QList<DeltaRow>& actual, const QList<DeltaRow>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].status, expected[i].status);
        EXPECT_EQ(actual[i].values, expected[i].values);
        EXPECT_EQ(actual[i].originals, expected[i].originals);
    }
}

TEST_F(DataSetDeltaTest, DeltaRowsGiveStatusesStoredValuesAndOriginals)
{
    const QVariant null;
    const QVariant born = qlonglong(QDate(1975, 1, 1).toJulianDay()) * 86400000; // wall-clock ms
    const QList<DeltaRow> expected = {
        {RowStatus::Modified, {2, "Bertram", "Bergen", null, qlonglong(40000)}, {2, "Bert", "Bergen", null, qlonglong(30000)}},
        {RowStatus::Deleted, {3, "Anna", "oslo", born, qlonglong(-20000)}, {3, "Anna", "oslo", born, qlonglong(-20000)}},
        {RowStatus::New, {6, "Dora", null, null, null}, {}},
    };
    ExpectSameDeltaRows(m_people.DeltaRows(), expected);
}

TEST_F(DataSetDeltaTest, DeltaRowsOfTheDecodedDeltaMatchTheSource)
{
    ExpectSameDeltaRows(DataSet::FromCbor(m_delta)->DeltaRows(), m_people.DeltaRows());
}

TEST_F(DataSetDeltaTest, ADeletedRowKeepsItsEditedValuesAndItsLoadedOriginals)
{
    m_people.Locate("ID", 2);
    m_people.Delete();
    const QList<DeltaRow> rows = m_people.DeltaRows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].status, RowStatus::Deleted);
    EXPECT_EQ(rows[0].values[1], "Bertram");
    EXPECT_EQ(rows[0].originals[1], "Bert");
}

TEST_F(DataSetDeltaTest, DeltaRowsLeaveOutAPendingEditAndIgnoreTheView)
{
    const QList<DeltaRow> before = m_people.DeltaRows();
    m_people.Locate("ID", 4);
    m_people.Edit();
    m_people.FieldByName("Name").SetValue("Zoe");
    ExpectSameDeltaRows(m_people.DeltaRows(), before);
    EXPECT_EQ(m_people.State(), DataSetState::Edit);

    m_people.Cancel();
    m_people.SetFilter([](const Record&) { return false; });
    m_people.SetFiltered(true);
    m_people.SetSort("ID DESC");
    ExpectSameDeltaRows(m_people.DeltaRows(), before);
}

TEST(DataSetDeltaRowsTest, AnAcceptedDataSetHasNone)
{
    DataSet people;
    FillFivePeople(people);
    EXPECT_TRUE(people.DeltaRows().isEmpty());
}

// ---- every type

class DataSetWireValuesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const FieldType types[] = {FieldType::String,   FieldType::Memo,     FieldType::Boolean,  FieldType::Byte,
                                   FieldType::SmallInt, FieldType::Integer,  FieldType::LargeInt, FieldType::Float,
                                   FieldType::Currency, FieldType::DateTime, FieldType::Blob,     FieldType::Guid};
        for (const FieldType type : types)
            m_all.AddFieldDef(
                {"F" + QString::number(int(type)), type, type == FieldType::String ? 8 : 0, type == FieldType::Integer});
        AppendRows(m_all, {
                              {"Åse", QString(1000, QChar(0x263A)), true, 255, -32768, std::numeric_limits<qint32>::min(),
                               qlonglong(std::numeric_limits<qint64>::max()), -0.125, "-922337203685477.5808",
                               QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999)), QByteArray("\0\1\2", 3),
                               QVariant::fromValue(m_guid)},
                              {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), 0, QVariant(), QVariant(), QVariant(),
                               QVariant(), QVariant(), QVariant()},
                          });
    }

    const QUuid m_guid = QUuid::fromString(u"{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    DataSet m_all;
};

TEST_F(DataSetWireValuesTest, RoundTripKeepsDefinitionsValuesAndNulls)
{
    const auto copy = DataSet::FromCbor(m_all.ToCbor(MarshalOptions::AllRecords));
    ASSERT_EQ(copy->FieldCount(), m_all.FieldCount());
    for (int i = 0; i < m_all.FieldCount(); ++i) {
        EXPECT_EQ(copy->FieldDefs()[i].name, m_all.FieldDefs()[i].name);
        EXPECT_EQ(copy->FieldDefs()[i].type, m_all.FieldDefs()[i].type);
        EXPECT_EQ(copy->FieldDefs()[i].size, m_all.FieldDefs()[i].size);
        EXPECT_EQ(copy->FieldDefs()[i].required, m_all.FieldDefs()[i].required);
    }
    ASSERT_EQ(copy->RecordCount(), 2);
    for (m_all.First(), copy->First(); !m_all.Eof(); m_all.Next(), copy->Next()) {
        for (int i = 0; i < m_all.FieldCount(); ++i) {
            SCOPED_TRACE(m_all.FieldDefs()[i].name.toStdString());
            EXPECT_EQ(copy->FieldByIndex(i).Value(), m_all.FieldByIndex(i).Value());
            EXPECT_EQ(copy->FieldByIndex(i).IsNull(), m_all.FieldByIndex(i).IsNull());
        }
        EXPECT_EQ(copy->UpdateStatus(), RowStatus::New);
    }
}

TEST_F(DataSetWireValuesTest, EncodesValuesInTheirWireForm)
{
    const QCborArray document = QCborValue::fromCbor(m_all.ToCbor(MarshalOptions::AllRecords)).toArray();
    EXPECT_EQ(document[0].toString(), "qor-dataset");
    EXPECT_EQ(document[1].toInteger(), 1);
    EXPECT_EQ(document[2].toArray()[9].toArray()[1].toInteger(), qint64(FieldType::DateTime));
    const QCborArray row = document[3].toArray()[0].toArray();
    EXPECT_EQ(row[0].toInteger(), qint64(RowStatus::New));
    EXPECT_EQ(row[1].toString(), "Åse");
    EXPECT_TRUE(row[3].isTrue());
    EXPECT_EQ(row[7].toInteger(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(row[8].toDouble(), -0.125);
    EXPECT_EQ(row[9].toInteger(), std::numeric_limits<qint64>::min());
    EXPECT_EQ(row[10].toInteger(), QDate(2024, 2, 29).toJulianDay() * 86400000 + 86399999);
    EXPECT_EQ(row[11].toByteArray(), QByteArray("\0\1\2", 3));
    EXPECT_EQ(row[12].toByteArray(), m_guid.toRfc4122());
    const QCborArray nulls = document[3].toArray()[1].toArray();
    EXPECT_TRUE(nulls[1].isNull());
    EXPECT_TRUE(nulls[12].isNull());
}

TEST(DataSetWireEmptyTest, DefinitionsWithoutRowsRoundTrip)
{
    DataSet empty;
    empty.AddFieldDef({"Code", FieldType::String, 3, true});
    const auto copy = DataSet::FromCbor(empty.ToCbor(MarshalOptions::AllRecords));
    EXPECT_TRUE(copy->IsEmpty());
    EXPECT_EQ(copy->FieldByName("code").Size(), 3);
    EXPECT_TRUE(copy->FieldByName("code").Required());
}

// ---- malformed input

QCborArray ValidDocument()
{
    return {QStringLiteral("qor-dataset"), 1,
            QCborArray{QCborArray{QStringLiteral("ID"), 6, 0, true}, QCborArray{QStringLiteral("Name"), 1, 5, false}},
            QCborArray{QCborArray{0, 1, QStringLiteral("Ann")}}};
}

QByteArray Encode(const QCborArray& document)
{
    return QCborValue(document).toCbor();
}

using Change = std::function<void(QCborArray& defs, QCborArray& rows, QCborArray& document)>;

QByteArray Changed(const Change& change)
{
    QCborArray document = ValidDocument();
    QCborArray defs = document[2].toArray();
    QCborArray rows = document[3].toArray();
    change(defs, rows, document);
    if (document.size() > 2 && document[2].isArray())
        document[2] = defs;
    if (document.size() > 3 && document[3].isArray())
        document[3] = rows;
    return Encode(document);
}

// Sets the ID field's type and the first row's ID value.
Change IdAs(FieldType type, QCborValue value)
{
    return [type, value](QCborArray& defs, QCborArray& rows, QCborArray&) {
        QCborArray def = defs[0].toArray();
        def[1] = qint64(type);
        defs[0] = def;
        QCborArray row = rows[0].toArray();
        row[1] = value;
        rows[0] = row;
    };
}

Change FirstRowIs(QCborArray row)
{
    return [row](QCborArray&, QCborArray& rows, QCborArray&) { rows[0] = row; };
}

Change FirstDefIs(QCborValue def)
{
    return [def](QCborArray& defs, QCborArray&, QCborArray&) { defs[0] = def; };
}

// A document whose text or byte string declares far more bytes than the input holds.
QByteArray WithHugeDeclaredLength(bool bytesValue)
{
    const QByteArray huge = QByteArray::fromHex("0000010000000000"); // 2^40
    if (!bytesValue)
        return QByteArray::fromHex("847b") + huge;
    QByteArray document = QByteArray::fromHex("846b") + "qor-dataset" + QByteArray::fromHex("01");
    document += QByteArray::fromHex("8184624944") + QByteArray::fromHex("0b00f4"); // ID, Blob, 0, false
    document += QByteArray::fromHex("8182005b") + huge;
    return document;
}

struct Malformed {
    const char* label;
    std::function<QByteArray()> bytes;
};

void PrintTo(const Malformed& c, std::ostream* os)
{
    *os << c.label;
}

class DataSetMalformedTest : public ::testing::TestWithParam<Malformed> {};

TEST(DataSetMalformedBaseTest, TheUnchangedDocumentReads)
{
    const auto dataSet = DataSet::FromCbor(Encode(ValidDocument()));
    EXPECT_EQ(CurrentId(*dataSet), 1);
    EXPECT_EQ(dataSet->FieldByName("Name").AsString(), "Ann");
}

TEST_P(DataSetMalformedTest, IsRefused)
{
    try {
        DataSet::FromCbor(GetParam().bytes());
        FAIL() << "accepted";
    } catch (const DataError& error) {
        EXPECT_TRUE(error.Message().startsWith("Malformed dataset data: ")) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DataSetMalformedTest,
    ::testing::Values(
        Malformed{"empty input", [] { return QByteArray(); }}, Malformed{"an integer", [] { return QCborValue(42).toCbor(); }},
        Malformed{"a map",
                  [] {
                      return QCborValue(QCborMap{{1, 2}}).toCbor();
                  }},
        Malformed{"wrong format tag", [] { return Changed([](auto&, auto&, auto& d) { d[0] = QStringLiteral("other"); }); }},
        Malformed{"format tag not text", [] { return Changed([](auto&, auto&, auto& d) { d[0] = 5; }); }},
        Malformed{"newer version", [] { return Changed([](auto&, auto&, auto& d) { d[1] = 2; }); }},
        Malformed{"no rows", [] { return Changed([](auto&, auto&, auto& d) { d.removeLast(); }); }},
        Malformed{"extra top-level item", [] { return Changed([](auto&, auto&, auto& d) { d.append(1); }); }},
        Malformed{"rows not an array", [] { return Changed([](auto&, auto&, auto& d) { d[3] = 5; }); }},
        Malformed{"text longer than the input", [] { return WithHugeDeclaredLength(false); }},
        Malformed{"byte string longer than the input", [] { return WithHugeDeclaredLength(true); }},
        Malformed{"trailing bytes", [] { return Encode(ValidDocument()) + QByteArray(1, '\0'); }},
        Malformed{"unknown type code",
                  [] {
                      return Changed(FirstDefIs(QCborArray{QStringLiteral("ID"), 99, 0, true}));
                  }},
        Malformed{"type code zero",
                  [] {
                      return Changed(FirstDefIs(QCborArray{QStringLiteral("ID"), 0, 0, true}));
                  }},
        Malformed{"negative size",
                  [] {
                      return Changed(FirstDefIs(QCborArray{QStringLiteral("ID"), 6, -1, true}));
                  }},
        Malformed{"name not text",
                  [] {
                      return Changed(FirstDefIs(QCborArray{7, 6, 0, true}));
                  }},
        Malformed{"empty name",
                  [] {
                      return Changed(FirstDefIs(QCborArray{QString(), 6, 0, true}));
                  }},
        Malformed{"required not a boolean",
                  [] {
                      return Changed(FirstDefIs(QCborArray{QStringLiteral("ID"), 6, 0, 1}));
                  }},
        Malformed{"short definition",
                  [] {
                      return Changed(FirstDefIs(QCborArray{QStringLiteral("ID"), 6, 0}));
                  }},
        Malformed{"definition not an array", [] { return Changed(FirstDefIs(QStringLiteral("ID"))); }},
        Malformed{"duplicate field name",
                  [] {
                      return Changed(FirstDefIs(QCborArray{QStringLiteral("name"), 1, 0, false}));
                  }},
        Malformed{"unknown row status",
                  [] {
                      return Changed(FirstRowIs({7, 1, QStringLiteral("Ann")}));
                  }},
        Malformed{"row too short",
                  [] {
                      return Changed(FirstRowIs({0, 1}));
                  }},
        Malformed{"row too long",
                  [] {
                      return Changed(FirstRowIs({0, 1, QStringLiteral("Ann"), QStringLiteral("x")}));
                  }},
        Malformed{"modified row without originals",
                  [] {
                      return Changed(FirstRowIs({2, 1, QStringLiteral("Ann")}));
                  }},
        Malformed{"unchanged row with originals",
                  [] {
                      return Changed(FirstRowIs({0, 1, QStringLiteral("Ann"), 1, QStringLiteral("Ann")}));
                  }},
        Malformed{"row not an array", [] { return Changed([](auto&, QCborArray& rows, auto&) { rows[0] = 5; }); }},
        Malformed{"text in an integer field",
                  [] {
                      return Changed(FirstRowIs({0, QStringLiteral("1"), QStringLiteral("Ann")}));
                  }},
        Malformed{"integer in a text field",
                  [] {
                      return Changed(FirstRowIs({0, 1, 5}));
                  }},
        Malformed{"double in an integer field",
                  [] {
                      return Changed(FirstRowIs({0, 1.0, QStringLiteral("Ann")}));
                  }},
        Malformed{"text longer than the size",
                  [] {
                      return Changed(FirstRowIs({0, 1, QStringLiteral("Annabel")}));
                  }},
        Malformed{"integer beyond 32 bits",
                  [] {
                      return Changed(FirstRowIs({0, qint64(1) << 40, QStringLiteral("Ann")}));
                  }},
        Malformed{"byte out of range", [] { return Changed(IdAs(FieldType::Byte, 300)); }},
        Malformed{"smallint out of range", [] { return Changed(IdAs(FieldType::SmallInt, -40000)); }},
        Malformed{"integer in a float field", [] { return Changed(IdAs(FieldType::Float, 1)); }},
        Malformed{"nan in a float field", [] { return Changed(IdAs(FieldType::Float, std::nan(""))); }},
        Malformed{"guid of 15 bytes", [] { return Changed(IdAs(FieldType::Guid, QByteArray(15, 'x'))); }},
        Malformed{"guid as text",
                  [] { return Changed(IdAs(FieldType::Guid, QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}"))); }},
        Malformed{"datetime out of range", [] { return Changed(IdAs(FieldType::DateTime, std::numeric_limits<qint64>::max())); }},
        Malformed{"blob as text", [] { return Changed(IdAs(FieldType::Blob, QStringLiteral("abc"))); }},
        Malformed{"boolean as integer", [] { return Changed(IdAs(FieldType::Boolean, 1)); }},
        Malformed{"currency as double", [] { return Changed(IdAs(FieldType::Currency, 1.5)); }},
        Malformed{"tagged value", [] { return Changed(IdAs(FieldType::LargeInt, QCborValue(QCborKnownTags::UnixTime_t, 5))); }},
        Malformed{"undefined value", [] { return Changed(IdAs(FieldType::Integer, QCborValue(QCborValue::Undefined))); }}));

TEST(DataSetMalformedPrefixTest, EveryTruncationOfAValidEncodingIsRefused)
{
    DataSet people;
    FillFivePeople(people);
    people.Edit();
    people.FieldByName("Name").SetValue("Anja");
    people.Post();
    const QByteArray bytes = people.ToCbor(MarshalOptions::AllRecords);
    for (qsizetype length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(DataSet::FromCbor(bytes.left(length)), DataError) << "length " << length;
}

// ---- limits: a small input that announces much is refused before it is built

// A CBOR array head of a definite length.
QByteArray ArrayHead(quint32 length)
{
    QByteArray head(1, char(0x9a));
    for (int shift = 24; shift >= 0; shift -= 8)
        head.append(char((length >> shift) & 0xff));
    return head;
}

// A document of `fields` Boolean fields and `rows` Unchanged rows of nulls, written raw.
QByteArray NullRows(int fields, qint64 rows)
{
    QByteArray document = QByteArray::fromHex("846b") + "qor-dataset" + QByteArray::fromHex("01") + ArrayHead(quint32(fields));
    for (int i = 0; i < fields; ++i)
        document += QCborValue(QCborArray{QStringLiteral("F%1").arg(i), 3, 0, false}).toCbor();
    document += ArrayHead(quint32(rows));
    const QByteArray row = ArrayHead(quint32(1 + fields)) + QByteArray(1, '\0') + QByteArray(fields, char(0xf6));
    document.reserve(document.size() + row.size() * rows);
    for (qint64 i = 0; i < rows; ++i)
        document += row;
    return document;
}

TEST(DataSetWireLimitsTest, MoreFieldsRowsOrCellsThanTheLimitsAreRefused)
{
    const struct {
        const char* label;
        QByteArray bytes;
        const char* problem;
    } cases[] = {
        {"fields", NullRows(kMaxWireFields + 1, 0), "fields"},
        {"rows", NullRows(0, kMaxWireRows + 1), "rows"},
        {"cells", NullRows(1000, kMaxWireCells / 1000 + 1), "cells"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.label);
        try {
            DataSet::FromCbor(item.bytes);
            FAIL() << "accepted";
        } catch (const DataError& error) {
            EXPECT_TRUE(error.Message().contains(item.problem)) << error.what();
        }
    }
}

TEST(DataSetWireLimitsTest, DataSetsUpToTheLimitsRead)
{
    EXPECT_EQ(DataSet::FromCbor(NullRows(kMaxWireFields, 1))->FieldCount(), kMaxWireFields);
    EXPECT_EQ(DataSet::FromCbor(NullRows(1000, kMaxWireCells / 1000))->RecordCount(), kMaxWireCells / 1000);
}

} // namespace
} // namespace qor
