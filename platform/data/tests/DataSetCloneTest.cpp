#include "DataError.h"
#include "DataSet.h"
#include "DataSetTestData.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::AppendRows;
using test::CurrentId;
using test::FillFivePeople;
using test::IdsInView;

class DataSetCloneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FillFivePeople(m_people);
        m_clone = m_people.Clone();
    }

    DataSet m_people;
    std::unique_ptr<DataSet> m_clone;
};

TEST_F(DataSetCloneTest, StartsOnTheFirstRecordWithNoFilterSortOrEvents)
{
    int scrolls = 0;
    m_people.AfterScroll = [&](DataSet&) { ++scrolls; };
    m_people.SetSort("ID DESC");
    m_people.SetFilter([](const Record& r) { return r["ID"].AsInteger() > 2; });
    m_people.SetFiltered(true);
    const auto clone = m_people.Clone();
    EXPECT_EQ(clone->Sort(), "");
    EXPECT_FALSE(clone->Filtered());
    EXPECT_TRUE(clone->Bof());
    scrolls = 0;
    EXPECT_EQ(IdsInView(*clone), QList<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(scrolls, 0);
}

TEST_F(DataSetCloneTest, SeesWhatTheOriginalPostsAndTheOtherWayRound)
{
    m_people.Locate("ID", 2);
    m_clone->Locate("ID", 2);
    m_people.Edit();
    m_people.FieldByName("Name").SetValue("Bertram");
    EXPECT_EQ(m_clone->FieldByName("Name").AsString(), "Bert"); // not before the post
    m_people.Post();
    EXPECT_EQ(m_clone->FieldByName("Name").AsString(), "Bertram");
    EXPECT_EQ(m_clone->UpdateStatus(), RowStatus::Modified);
    EXPECT_EQ(m_clone->FieldByName("Name").OldValue(), "Bert");

    AppendRows(*m_clone, {{6, "Dora"}});
    m_clone->First();
    m_clone->Delete();
    EXPECT_EQ(IdsInView(m_people), QList<int>({2, 3, 4, 5, 6}));
}

TEST_F(DataSetCloneTest, KeepsItsCursorWhenTheOtherChangesTheRows)
{
    m_clone->Locate("ID", 3);
    m_people.First();
    m_people.Delete();
    EXPECT_EQ(CurrentId(*m_clone), 3);
    EXPECT_EQ(m_clone->RecNo(), 2);
    m_people.Locate("ID", 3);
    m_people.Delete();
    EXPECT_EQ(CurrentId(*m_clone), 4); // its record is gone: the next one takes its place
}

TEST_F(DataSetCloneTest, HasItsOwnSortAndFilter)
{
    m_clone->SetSort("ID DESC");
    m_clone->SetFilter([](const Record& r) { return r["ID"].AsInteger() != 3; });
    m_clone->SetFiltered(true);
    EXPECT_EQ(IdsInView(*m_clone), QList<int>({5, 4, 2, 1}));
    EXPECT_EQ(IdsInView(m_people), QList<int>({1, 2, 3, 4, 5}));
}

TEST_F(DataSetCloneTest, OutlivesTheOriginal)
{
    auto original = std::make_unique<DataSet>();
    FillFivePeople(*original);
    const auto clone = original->Clone();
    original.reset();
    EXPECT_EQ(IdsInView(*clone), QList<int>({1, 2, 3, 4, 5}));
    AppendRows(*clone, {{6}});
    EXPECT_EQ(clone->RecordCount(), 6);
}

TEST_F(DataSetCloneTest, DefinitionsAddedThroughOneAreFieldsOfTheOther)
{
    DataSet empty;
    const auto clone = empty.Clone();
    empty.AddFieldDef({"Code", FieldType::String, 4});
    ASSERT_NE(clone->FindField("code"), nullptr);
    AppendRows(*clone, {{"AB"}});
    EXPECT_EQ(empty.FieldByName("Code").AsString(), "AB");
}

TEST_F(DataSetCloneTest, PostOfARecordDeletedMeanwhileThrows)
{
    m_clone->Edit();
    m_clone->FieldByName("Name").SetValue("Late");
    m_people.Delete();
    EXPECT_THROW(m_clone->Post(), DataError);
    EXPECT_EQ(m_clone->State(), DataSetState::Browse);
    EXPECT_EQ(CurrentId(*m_clone), 2);
    EXPECT_EQ(m_clone->RecordCount(), 4);
}

TEST_F(DataSetCloneTest, PendingInsertIsInvisibleToOtherClones)
{
    m_clone->Append();
    m_clone->FieldByName("ID").SetValue(6);
    EXPECT_EQ(m_people.RecordCount(), 5);
    m_clone->Post();
    EXPECT_EQ(m_people.RecordCount(), 6);
}

// ---- bookmarks

class DataSetBookmarkTest : public DataSetCloneTest {};

TEST_F(DataSetBookmarkTest, WorksAcrossClones)
{
    m_people.Locate("ID", 4);
    const Bookmark mark = m_people.GetBookmark();
    m_people.First();
    m_clone->SetSort("ID DESC");
    EXPECT_TRUE(m_clone->BookmarkValid(mark));
    m_clone->GotoBookmark(mark);
    EXPECT_EQ(CurrentId(*m_clone), 4);
    EXPECT_EQ(m_clone->RecNo(), 2);
    m_people.GotoBookmark(mark);
    EXPECT_EQ(CurrentId(m_people), 4);
}

TEST_F(DataSetBookmarkTest, SurvivesInsertsAndSortChanges)
{
    m_people.Locate("ID", 3);
    const Bookmark mark = m_people.GetBookmark();
    m_people.First();
    m_people.Insert();
    m_people.FieldByName("ID").SetValue(0);
    m_people.Post();
    m_people.SetSort("Name DESC");
    m_people.GotoBookmark(mark);
    EXPECT_EQ(CurrentId(m_people), 3);
}

TEST_F(DataSetBookmarkTest, IsInvalidOnceItsRecordIsDeleted)
{
    m_people.Locate("ID", 2);
    const Bookmark mark = m_people.GetBookmark();
    m_clone->GotoBookmark(mark);
    m_clone->Delete();
    EXPECT_FALSE(m_people.BookmarkValid(mark));
    EXPECT_THROW(m_people.GotoBookmark(mark), DataError);
    EXPECT_THROW(m_clone->GotoBookmark(mark), DataError);
    m_people.AcceptChanges();
    EXPECT_FALSE(m_people.BookmarkValid(mark));
}

TEST_F(DataSetBookmarkTest, OfADroppedNewRecordDoesNotNameARecordThatReusedItsPlace)
{
    AppendRows(m_people, {{6}});
    const Bookmark mark = m_people.GetBookmark();
    m_people.Delete();
    AppendRows(m_people, {{7}});
    EXPECT_FALSE(m_people.BookmarkValid(mark));
    EXPECT_NE(m_people.GetBookmark(), mark);
}

TEST_F(DataSetBookmarkTest, OfARecordHiddenByTheFilterIsInvalidInThatViewOnly)
{
    m_people.Locate("ID", 3);
    const Bookmark mark = m_people.GetBookmark();
    m_clone->SetFilter([](const Record& r) { return r["ID"].AsInteger() != 3; });
    m_clone->SetFiltered(true);
    EXPECT_FALSE(m_clone->BookmarkValid(mark));
    EXPECT_THROW(m_clone->GotoBookmark(mark), DataError);
    EXPECT_TRUE(m_people.BookmarkValid(mark));
}

TEST_F(DataSetBookmarkTest, DefaultBookmarkNamesNoRecord)
{
    EXPECT_FALSE(m_people.BookmarkValid(Bookmark()));
    DataSet empty;
    EXPECT_EQ(empty.GetBookmark(), Bookmark());
}

} // namespace
} // namespace qor
