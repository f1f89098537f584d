#include "DataError.h"
#include "DataSet.h"
#include "DataSetHelpers.h"
#include "DataSetTestData.h"

#include <gtest/gtest.h>
#include <limits>

namespace qor {
namespace {

using test::CurrentId;
using test::FillFivePeople;
using test::IdsInView;

TEST(CopyFieldDefsTest, CopiesTypeAndSizeOfTheNamedFieldsInOrder)
{
    DataSet source;
    FillFivePeople(source);
    DataSet dest;
    CopyFieldDefs(dest, source, {"balance", "Name"});
    ASSERT_EQ(dest.FieldCount(), 2);
    EXPECT_EQ(dest.FieldDefs()[0].name, "Balance");
    EXPECT_EQ(dest.FieldDefs()[0].type, FieldType::Currency);
    EXPECT_EQ(dest.FieldDefs()[1].name, "Name");
    EXPECT_EQ(dest.FieldDefs()[1].type, FieldType::String);
    EXPECT_EQ(dest.FieldDefs()[1].size, 20);
    EXPECT_FALSE(dest.FieldDefs()[1].required);
    EXPECT_THROW(CopyFieldDefs(dest, source, {"Nope"}), DataError);
}

class CopyFieldValuesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FillFivePeople(m_source);
        CopyFieldDefs(m_dest, m_source, {"ID", "Name", "City", "Balance"});
    }

    DataSet m_source;
    DataSet m_dest;
};

TEST_F(CopyFieldValuesTest, CopiesTheCurrentRecordKeepingNulls)
{
    m_source.Locate("ID", 5); // City null
    m_dest.Append();
    m_dest.FieldByName("City").SetValue("preset");
    CopyFieldValues(m_dest, m_source, {"ID", "Name", "City"});
    EXPECT_EQ(m_dest.FieldByName("ID").AsInteger(), 5);
    EXPECT_EQ(m_dest.FieldByName("Name").AsString(), "carl");
    EXPECT_TRUE(m_dest.FieldByName("City").IsNull());
}

TEST_F(CopyFieldValuesTest, CurrencyStaysExact)
{
    m_source.Edit();
    m_source.FieldByName("Balance").SetAsCurrencyRaw(std::numeric_limits<qint64>::max());
    m_dest.Append();
    CopyFieldValues(m_dest, m_source, {"Balance"});
    EXPECT_EQ(m_dest.FieldByName("Balance").AsCurrencyRaw(), std::numeric_limits<qint64>::max());
}

TEST_F(CopyFieldValuesTest, NeedsTheDestinationInEditOrInsertState)
{
    EXPECT_THROW(CopyFieldValues(m_dest, m_source, {"ID"}), DataError);
}

TEST(DeleteAllRecordsTest, DeletesTheViewFromTheLastRecordBackwards)
{
    DataSet people;
    FillFivePeople(people);
    QList<int> deleted;
    people.BeforeDelete = [&](DataSet& d) { deleted.append(CurrentId(d)); };
    people.SetFilter([](const Record& r) { return r["ID"].AsInteger() != 3; });
    people.SetFiltered(true);
    DeleteAllRecords(people);
    EXPECT_TRUE(people.IsEmpty());
    EXPECT_EQ(deleted, QList<int>({5, 4, 2, 1}));
    people.SetFiltered(false);
    EXPECT_EQ(IdsInView(people), QList<int>({3}));
}

TEST(DeleteAllRecordsTest, DoesNothingOnAnEmptyDataSet)
{
    DataSet empty;
    empty.AddFieldDef({"ID", FieldType::Integer});
    DeleteAllRecords(empty);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(DeleteFirstRecordTest, DeletesOnlyTheFirstRecordOfTheView)
{
    DataSet people;
    FillFivePeople(people);
    people.SetFilter([](const Record& r) { return r["ID"].AsInteger() != 1; });
    people.SetFiltered(true);
    people.Last();
    EXPECT_TRUE(DeleteFirstRecord(people));
    EXPECT_EQ(IdsInView(people), QList<int>({3, 4, 5}));
    people.SetFiltered(false);
    EXPECT_EQ(IdsInView(people), QList<int>({1, 3, 4, 5}));

    DataSet empty;
    empty.AddFieldDef({"ID", FieldType::Integer});
    EXPECT_FALSE(DeleteFirstRecord(empty));
}

struct TextCase {
    QString text;
    bool nullIfEmpty;
    QVariant expected;
};

class SetFieldAsStringTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(SetFieldAsStringTest, StoresTheTextOrNull)
{
    DataSet dataSet;
    dataSet.AddFieldDef({"Name", FieldType::String});
    dataSet.Append();
    Field& name = dataSet.FieldByName("Name");
    name.SetValue("before");
    SetFieldAsString(name, GetParam().text, GetParam().nullIfEmpty);
    EXPECT_EQ(name.Value(), GetParam().expected);
    EXPECT_EQ(name.IsNull(), !GetParam().expected.isValid());
}

INSTANTIATE_TEST_SUITE_P(Table, SetFieldAsStringTest,
                         ::testing::Values(TextCase{"", true, QVariant()}, TextCase{"", false, QString("")},
                                           TextCase{"x", true, QString("x")}, TextCase{" ", true, QString(" ")}));

TEST(SetFieldValueOrNullTest, StoresTheValueUnlessNull)
{
    DataSet dataSet;
    dataSet.AddFieldDef({"Count", FieldType::Integer});
    dataSet.Append();
    Field& count = dataSet.FieldByName("Count");
    SetFieldValueOrNull(count, "7", false);
    EXPECT_EQ(count.Value(), 7);
    SetFieldValueOrNull(count, 8, true);
    EXPECT_TRUE(count.IsNull());
    EXPECT_THROW(SetFieldValueOrNull(count, "x", false), DataError);
}

} // namespace
} // namespace qor
