#include "DataError.h"
#include "DataSet.h"
#include "DataSetTestData.h"

#include <QDate>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::AppendRows;
using test::CurrentId;
using test::FillFivePeople;
using test::IdsInView;

class FivePeople {
protected:
    FivePeople() { FillFivePeople(m_people); }

    DataSet m_people;
};

// ---- sort

struct SortCase {
    const char* sort;
    QList<int> ids;
};

void PrintTo(const SortCase& c, std::ostream* os)
{
    *os << '"' << c.sort << '"';
}

class DataSetSortTest : public FivePeople, public ::testing::TestWithParam<SortCase> {};

TEST_P(DataSetSortTest, OrdersTheView)
{
    m_people.SetSort(QString::fromLatin1(GetParam().sort));
    EXPECT_EQ(IdsInView(m_people), GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DataSetSortTest,
    ::testing::Values(SortCase{"", {1, 2, 3, 4, 5}},
                      // null first; "Anna" and "anna" tie case-insensitively, then the exact comparison decides
                      SortCase{"Name", {4, 3, 1, 2, 5}}, SortCase{"Name DESC", {5, 2, 1, 3, 4}},
                      SortCase{"City, Name", {5, 4, 2, 1, 3}}, SortCase{"Balance DESC, ID", {1, 4, 2, 3, 5}},
                      // equal keys keep the natural order, in both directions
                      SortCase{"Born", {2, 3, 1, 5, 4}}, SortCase{"Born DESC", {4, 1, 5, 3, 2}},
                      SortCase{"born desc, id DESC", {4, 5, 1, 3, 2}}, SortCase{"  ID   DESC  ", {5, 4, 3, 2, 1}}));

class DataSetSortTextTest : public FivePeople, public ::testing::TestWithParam<const char*> {};

TEST_P(DataSetSortTextTest, RejectsAnythingButFieldNamesAndDirections)
{
    m_people.SetSort("ID DESC");
    EXPECT_THROW(m_people.SetSort(QString::fromLatin1(GetParam())), DataError);
    EXPECT_EQ(m_people.Sort(), "ID DESC");
    EXPECT_EQ(IdsInView(m_people), QList<int>({5, 4, 3, 2, 1}));
}

INSTANTIATE_TEST_SUITE_P(Table, DataSetSortTextTest,
                         ::testing::Values("Nope", "Name ASCENDING", "Name,", ", Name", "Name DESC ASC", "Name;City", "Name(1)",
                                           "Name + City"));

class DataSetSortStateTest : public FivePeople, public ::testing::Test {};

TEST_F(DataSetSortStateTest, SortGivesTheCanonicalText)
{
    m_people.SetSort("born desc, id asc");
    EXPECT_EQ(m_people.Sort(), "Born DESC, ID");
    m_people.SetSort(QList<SortKey>{{"name"}, {"CITY", SortOrder::Descending}});
    EXPECT_EQ(m_people.Sort(), "Name, City DESC");
    m_people.SetSort(QList<SortKey>{});
    EXPECT_EQ(m_people.Sort(), "");
    EXPECT_THROW(m_people.SetSort(QList<SortKey>{{"Nope"}}), DataError);
}

TEST_F(DataSetSortStateTest, CurrentRecordStaysWhenTheSortChanges)
{
    m_people.Locate("ID", 2);
    m_people.SetSort("ID DESC");
    EXPECT_EQ(CurrentId(m_people), 2);
    EXPECT_EQ(m_people.RecNo(), 4);
}

TEST_F(DataSetSortStateTest, PostedRowsMoveToTheirSortedPlace)
{
    m_people.SetSort("Balance, ID");
    AppendRows(m_people, {{6, "Eve", {}, {}, 5}});
    EXPECT_EQ(m_people.RecNo(), 4);
    m_people.First(); // 5: null balance
    m_people.Edit();
    m_people.FieldByName("Balance").SetValue(100);
    m_people.Post();
    EXPECT_EQ(CurrentId(m_people), 5);
    EXPECT_EQ(m_people.RecNo(), 6);
    EXPECT_EQ(IdsInView(m_people), QList<int>({3, 2, 6, 1, 4, 5}));
    m_people.SetSort("");
    EXPECT_EQ(IdsInView(m_people), QList<int>({1, 2, 3, 4, 5, 6}));
}

// ---- filter

class DataSetFilterTest : public FivePeople, public ::testing::Test {
protected:
    void FilterPositiveBalance()
    {
        m_people.SetFilter([](const Record& r) { return r["Balance"].AsCurrency() > 0; });
        m_people.SetFiltered(true);
    }
};

TEST_F(DataSetFilterTest, AppliesOnlyWhileFiltered)
{
    m_people.SetFilter([](const Record& r) { return r[0].AsInteger() % 2 == 1; });
    EXPECT_FALSE(m_people.Filtered());
    EXPECT_EQ(m_people.RecordCount(), 5);
    m_people.SetFiltered(true);
    EXPECT_TRUE(m_people.Filtered());
    EXPECT_EQ(IdsInView(m_people), QList<int>({1, 3, 5}));
    m_people.SetFiltered(false);
    EXPECT_EQ(m_people.RecordCount(), 5);
}

TEST_F(DataSetFilterTest, FilteredWithoutAFilterShowsEverything)
{
    m_people.SetFiltered(true);
    EXPECT_EQ(m_people.RecordCount(), 5);
}

TEST_F(DataSetFilterTest, RecordReadsNullsLikeFields)
{
    QStringList seen;
    m_people.SetFilter([&](const Record& r) {
        seen << r["name"].AsString() + "/" + QString::number(r["Balance"].AsCurrency()) + "/" +
                    (r["Born"].AsDateTime().isValid() ? "date" : "none");
        return true;
    });
    m_people.SetFiltered(true);
    EXPECT_EQ(seen, QStringList({"anna/10.5/date", "Bert/3/none", "Anna/-2/date", "/10.5/date", "carl/0/date"}));
}

TEST_F(DataSetFilterTest, RecordThrowsForAnUnknownField)
{
    m_people.SetFilter([](const Record& r) { return r["Nope"].IsNull(); });
    EXPECT_THROW(m_people.SetFiltered(true), DataError);
}

TEST_F(DataSetFilterTest, RowLeavesTheViewWhenAnEditNoLongerMatches)
{
    FilterPositiveBalance();
    EXPECT_EQ(IdsInView(m_people), QList<int>({1, 2, 4}));
    m_people.First();
    m_people.Edit();
    m_people.FieldByName("Balance").SetValue(-1);
    EXPECT_EQ(m_people.RecordCount(), 3); // not before the post
    m_people.Post();
    EXPECT_EQ(CurrentId(m_people), 2);
    EXPECT_EQ(IdsInView(m_people), QList<int>({2, 4}));
    m_people.SetFiltered(false);
    EXPECT_EQ(m_people.RecordCount(), 5);
}

TEST_F(DataSetFilterTest, InsertedRowThatDoesNotMatchStaysHidden)
{
    FilterPositiveBalance();
    m_people.Locate("ID", 2);
    AppendRows(m_people, {{6, "Eve", {}, {}, -5}});
    EXPECT_EQ(CurrentId(m_people), 2);
    EXPECT_EQ(m_people.RecordCount(), 3);
    AppendRows(m_people, {{7, "Fay", {}, {}, 5}});
    EXPECT_EQ(CurrentId(m_people), 7);
    EXPECT_EQ(IdsInView(m_people), QList<int>({1, 2, 4, 7}));
}

TEST_F(DataSetFilterTest, FilterChangeKeepsAVisibleCurrentRecordElseGoesFirst)
{
    m_people.Locate("ID", 4);
    FilterPositiveBalance();
    EXPECT_EQ(CurrentId(m_people), 4);
    m_people.SetFilter([](const Record& r) { return r["ID"].AsInteger() > 4; });
    EXPECT_EQ(CurrentId(m_people), 5);
    EXPECT_TRUE(m_people.Bof());
}

TEST_F(DataSetFilterTest, WorksTogetherWithTheSort)
{
    FilterPositiveBalance();
    m_people.SetSort("Balance, ID DESC");
    EXPECT_EQ(IdsInView(m_people), QList<int>({2, 4, 1}));
}

// ---- locate

struct LocateCase {
    const char* label;
    QString fields;
    QVariant values;
    LocateOptions options;
    int foundId; // 0: not found
};

void PrintTo(const LocateCase& c, std::ostream* os)
{
    *os << c.label;
}

class DataSetLocateTest : public FivePeople, public ::testing::TestWithParam<LocateCase> {};

TEST_P(DataSetLocateTest, FindsTheFirstMatchOrStaysPut)
{
    const LocateCase& c = GetParam();
    m_people.Last();
    EXPECT_EQ(m_people.Locate(c.fields, c.values, c.options), c.foundId != 0);
    EXPECT_EQ(CurrentId(m_people), c.foundId != 0 ? c.foundId : 5);
}

const LocateOptions kPartial = LocateOption::PartialKey;
const LocateOptions kAnyCase = LocateOption::CaseInsensitive;
const LocateOptions kPartialAnyCase = LocateOption::PartialKey | LocateOption::CaseInsensitive;

INSTANTIATE_TEST_SUITE_P(
    Table, DataSetLocateTest,
    ::testing::Values(
        LocateCase{"exact text", "Name", "Anna", {}, 3}, LocateCase{"exact text is case-sensitive", "Name", "ANNA", {}, 0},
        LocateCase{"case-insensitive finds the first", "Name", "ANNA", kAnyCase, 1},
        LocateCase{"partial prefix", "Name", "Be", kPartial, 2},
        LocateCase{"partial is case-sensitive", "Name", "AN", kPartial, 0},
        LocateCase{"partial and case-insensitive", "name", "AN", kPartialAnyCase, 1},
        LocateCase{"partial needs a prefix", "Name", "nna", kPartial, 0},
        LocateCase{"two keys", "Name;City", QVariantList{"Anna", "oslo"}, {}, 3},
        LocateCase{"two keys, one differs", "Name;City", QVariantList{"Anna", "Oslo"}, {}, 0},
        LocateCase{"two keys case-insensitive", "Name ; City", QVariantList{"ANNA", "OSLO"}, kAnyCase, 1},
        LocateCase{"null matches null", "Name", QVariant(), {}, 4},
        LocateCase{"null with a second key", "City;Born", QVariantList{"Bergen", QVariant()}, {}, 2},
        LocateCase{"text converted to integer", "ID", "3", {}, 3}, LocateCase{"value that does not convert", "ID", "abc", {}, 0},
        LocateCase{"currency from a double", "Balance", 10.5, {}, 1}, LocateCase{"currency from text", "Balance", "3", {}, 2},
        LocateCase{"datetime from a date", "Born", QDate(1990, 12, 31), {}, 4},
        LocateCase{"partial ignored for numbers", "ID", 1, kPartial, 1},
        LocateCase{"key longer than the field", "Name", "a name much longer than twenty", {}, 0},
        LocateCase{"single value in a list", "City", QVariantList{"Bergen"}, {}, 2}));

class DataSetLocateRulesTest : public FivePeople, public ::testing::Test {};

TEST_F(DataSetLocateRulesTest, TakesAListOfFieldNames)
{
    EXPECT_TRUE(m_people.Locate(QStringList{"City", "Name"}, QVariantList{"Bergen", QVariant()}));
    EXPECT_EQ(CurrentId(m_people), 4);
}

TEST_F(DataSetLocateRulesTest, SearchesTheViewOnly)
{
    m_people.SetSort("ID DESC");
    EXPECT_TRUE(m_people.Locate("Name", "anna", kAnyCase));
    EXPECT_EQ(CurrentId(m_people), 3);
    m_people.SetFilter([](const Record& r) { return r["ID"].AsInteger() != 3; });
    m_people.SetFiltered(true);
    EXPECT_TRUE(m_people.Locate("Name", "anna", kAnyCase));
    EXPECT_EQ(CurrentId(m_people), 1);
    EXPECT_FALSE(m_people.Locate("Name", "Anna"));
}

TEST_F(DataSetLocateRulesTest, UnknownFieldOrMismatchedValuesThrow)
{
    EXPECT_THROW(m_people.Locate("Nope", 1), DataError);
    EXPECT_THROW(m_people.Locate("ID;Name", 1), DataError);
    EXPECT_THROW(m_people.Locate(QStringList{"ID"}, QVariantList{1, 2}), DataError);
    EXPECT_THROW(m_people.Locate(QStringList{}, QVariantList{}), DataError);
}

} // namespace
} // namespace qor
