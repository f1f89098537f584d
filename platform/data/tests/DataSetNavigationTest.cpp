#include "DataSet.h"
#include "DataSetTestData.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::AppendRows;
using test::CurrentId;
using test::DefinePeople;
using test::FillFivePeople;
using test::IdsInView;

struct CursorState {
    bool bof;
    bool eof;
    int recNo;
};

void ExpectCursor(const DataSet& dataSet, CursorState expected)
{
    EXPECT_EQ(dataSet.Bof(), expected.bof);
    EXPECT_EQ(dataSet.Eof(), expected.eof);
    EXPECT_EQ(dataSet.RecNo(), expected.recNo);
}

TEST(DataSetCursorTest, EmptyDataSetIsBothBofAndEofWhateverMoves)
{
    DataSet empty;
    DefinePeople(empty);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.RecordCount(), 0);
    ExpectCursor(empty, {true, true, 0});
    empty.Next();
    ExpectCursor(empty, {true, true, 0});
    empty.Last();
    ExpectCursor(empty, {true, true, 0});
    EXPECT_EQ(empty.MoveBy(-3), 0);
    ExpectCursor(empty, {true, true, 0});
    EXPECT_TRUE(empty.FieldByName("Name").IsNull());
}

TEST(DataSetCursorTest, OneRowSetsBofAndEofAtEachEnd)
{
    DataSet one;
    DefinePeople(one);
    AppendRows(one, {{1}});
    one.First();
    ExpectCursor(one, {true, false, 1});
    one.Next();
    ExpectCursor(one, {false, true, 1});
    one.Prior();
    ExpectCursor(one, {true, false, 1});
    one.Last();
    ExpectCursor(one, {false, true, 1});
}

TEST(DataSetCursorTest, WalksAFilteredViewOnly)
{
    DataSet people;
    FillFivePeople(people);
    people.SetFilter([](const Record& r) { return r["City"].AsString() == "Bergen"; });
    people.SetFiltered(true);
    EXPECT_EQ(people.RecordCount(), 2);
    ExpectCursor(people, {true, false, 1});
    EXPECT_EQ(CurrentId(people), 2);
    people.Next();
    ExpectCursor(people, {false, false, 2});
    EXPECT_EQ(CurrentId(people), 4);
    people.Next();
    ExpectCursor(people, {false, true, 2});
    people.SetFiltered(false);
    EXPECT_EQ(people.RecordCount(), 5);
    EXPECT_EQ(people.RecNo(), 4); // the current record stays
}

TEST(DataSetCursorTest, FilterThatHidesEverythingGivesAnEmptyView)
{
    DataSet people;
    FillFivePeople(people);
    people.SetFilter([](const Record&) { return false; });
    people.SetFiltered(true);
    EXPECT_TRUE(people.IsEmpty());
    ExpectCursor(people, {true, true, 0});
    EXPECT_TRUE(people.FieldByName("ID").IsNull());
}

struct Move {
    int startRecNo;
    int distance;
    int moved;
    CursorState after;
};

class DataSetMoveByTest : public ::testing::TestWithParam<Move> {
protected:
    void SetUp() override { FillFivePeople(m_people); }

    DataSet m_people;
};

TEST_P(DataSetMoveByTest, MovesWithinTheViewAndFlagsTheEnds)
{
    const Move& c = GetParam();
    m_people.MoveBy(c.startRecNo - 1);
    EXPECT_EQ(m_people.MoveBy(c.distance), c.moved);
    ExpectCursor(m_people, c.after);
}

INSTANTIATE_TEST_SUITE_P(Table, DataSetMoveByTest,
                         ::testing::Values(Move{1, 2, 2, {false, false, 3}}, Move{1, 10, 4, {false, true, 5}},
                                           Move{4, 1, 1, {false, false, 5}}, Move{5, 1, 0, {false, true, 5}},
                                           Move{3, -2, -2, {false, false, 1}}, Move{3, -5, -2, {true, false, 1}},
                                           Move{1, -1, 0, {true, false, 1}}));

class DataSetScrollEventTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FillFivePeople(m_people);
        m_people.AfterScroll = [this](DataSet& d) { m_scrolledTo.append(d.RecNo()); };
    }

    DataSet m_people;
    QList<int> m_scrolledTo;
};

TEST_F(DataSetScrollEventTest, FiresOnlyWhenTheCurrentRecordChanges)
{
    m_people.First();            // already there
    m_people.Next();             // 2
    m_people.MoveBy(0);          // stays
    m_people.Last();             // 5
    m_people.Next();             // stays, Eof
    m_people.Locate("ID", 5);    // stays
    m_people.Locate("ID", 1);    // 1
    m_people.SetSort("ID DESC"); // same record, new place
    EXPECT_EQ(m_scrolledTo, QList<int>({2, 5, 1}));
}

TEST_F(DataSetScrollEventTest, FiresForInsertCancelAndDelete)
{
    m_people.Insert(); // the new record, which has no position yet
    m_people.Cancel(); // back on 1
    m_people.Delete(); // the former 2 is now first
    EXPECT_EQ(m_scrolledTo, QList<int>({0, 1, 1}));
    m_people.Edit();
    m_people.Post();
    EXPECT_EQ(m_scrolledTo.size(), 3);
}

TEST_F(DataSetScrollEventTest, FiresWhenAPostedEditLeavesTheFilter)
{
    m_people.SetFilter([](const Record& r) { return !r["Name"].IsNull(); });
    m_people.SetFiltered(true);
    m_scrolledTo.clear();
    m_people.Edit();
    m_people.FieldByName("Name").Clear();
    m_people.Post();
    EXPECT_EQ(m_scrolledTo, QList<int>({1}));
    EXPECT_EQ(CurrentId(m_people), 2);
    EXPECT_EQ(IdsInView(m_people), QList<int>({2, 3, 5}));
}

} // namespace
} // namespace qor
