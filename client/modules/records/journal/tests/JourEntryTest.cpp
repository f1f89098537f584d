/*
 * Checks how journal rows are grouped into entries and how filters thin those entries. ListOf()
 * builds a sorted row list, an iterator walks it entry by entry, and the CoJourFilter factories
 * wrap one iterator in another, so filters can be chained. Entries() runs any such iterator from
 * start to end and reduces it to row ids, which lets most expectations be written as nested lists.
 * Tests that need special rows change them through FindByID() before an iterator is made.
 */
#include "JourFilter.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Dates are given as offsets from this fixed day, so results do not depend on the day the tests
// run.
const QDate kDay(2026, 5, 15);

// The defaults put rows of the same day into one entry, so a test names just the fields in which
// its rows differ.
struct RowSpec {
    int id;
    QDateTime date;
    int owner = 1;
    int unit = 1;
    int module = 5;
};

TDataRowPtr MakeRow(const RowSpec& spec)
{
    TDataRowPtr row = TZVDataRow::Create();
    row->DataRowID = spec.id;
    row->DataDate = spec.date;
    row->OwnedBy = spec.owner;
    row->OwnedByName = QString("Owner %1").arg(spec.owner);
    row->UnitID = spec.unit;
    row->JournalTypeID = 1;
    row->ModuleID = spec.module;
    return row;
}

// The rows are sorted before the list is handed out, so an iterator meets them in the order of the
// comparison, not of the specs. The caller picks the comparison that suits the grouping it tests.
TDataRowListPtr ListOf(const QList<RowSpec>& specs, TDataRowCompare compare = CompareDateAsc)
{
    auto list = std::make_shared<TZVDataRowList>();
    for (const RowSpec& spec : specs)
        list->Add(MakeRow(spec));
    list->Sort(compare);
    return list;
}

// The entries as lists of their row ids.
QList<QList<int>> Entries(IJournalEntryIterator& iterator)
{
    QList<QList<int>> entries;
    // First() rewinds, so an iterator that has already been moved can be passed in as well.
    for (iterator.First(); !iterator.Eof(); iterator.Next()) {
        QList<int> ids;
        for (const TDataRowPtr& row : iterator.GetEntry().Rows())
            ids << row->DataRowID;
        entries << ids;
    }
    return entries;
}

QDateTime At(int dayOffset, int hour, int minute = 0)
{
    return QDateTime(kDay.addDays(dayOffset), QTime(hour, minute));
}

TEST(JourEntryIterator, AnEmptyListIsAtItsEndFromFirstOn)
{
    // Eof() must hold even before First() is called, and GetEntry() must still return an entry,
    // one without rows.
    TZVJournalEntryIterator iterator(std::make_shared<TZVDataRowList>(), false);
    EXPECT_TRUE(iterator.Eof());
    iterator.First();
    EXPECT_TRUE(iterator.Eof());
    EXPECT_EQ(iterator.GetEntry().RowCount(), 0);
}

TEST(JourEntryIterator, RowsGroupByDayUnitCasebookAndOwnerUnlessOwnersAreIgnored)
{
    // Row 5 at 23:59 joins rows 1 and 3, although row 4 of unit 2 lies between them in time. Row 6
    // comes two minutes after row 5 but falls on the next day, so it starts an entry of its own.
    const QList<RowSpec> specs = {{1, At(0, 9), 1},     {2, At(0, 10), 2},  {3, At(0, 11), 1},
                                  {4, At(0, 12), 1, 2}, {5, At(0, 23, 59)}, {6, At(1, 0, 1)}};
    TZVJournalEntryIterator byOwner(ListOf(specs), false);
    EXPECT_EQ(Entries(byOwner), QList<QList<int>>({{1, 3, 5}, {2}, {4}, {6}}));
    TZVJournalEntryIterator allOwners(ListOf(specs, CompareTimeAsc), true);
    EXPECT_EQ(Entries(allOwners), QList<QList<int>>({{1, 2, 3, 5}, {4}, {6}}));
}

TEST(JourEntryIterator, ProgressCountsPassedRowsAndNextAfterTheEndChangesNothing)
{
    // Four rows on four days make four entries. Standing on the first counts one row of four as
    // passed, hence 25.
    TZVJournalEntryIterator iterator(ListOf({{1, At(0, 9)}, {2, At(1, 9)}, {3, At(2, 9)}, {4, At(3, 9)}}), false);
    iterator.First();
    EXPECT_EQ(iterator.Progress(), 25);
    // Three steps reach the fourth entry and the fourth step passes the end. The further Next()
    // below must leave the last entry in place.
    for (int step = 0; step < 4; ++step)
        iterator.Next();
    EXPECT_TRUE(iterator.Eof());
    iterator.Next();
    EXPECT_TRUE(iterator.Eof());
    EXPECT_EQ(iterator.GetEntry().Row(0)->DataRowID, 4);
}

TJournalIteratorPtr Plain(const TDataRowListPtr& rows)
{
    // Owners are not ignored here. Each call gives an iterator over the same rows, so a test can
    // try several filters on one list.
    return TZVJournalEntryIterator::Create(rows, false);
}

TEST(JourFilter, DateFiltersCompareDaysNotTimes)
{
    // Rows 1 and 3 miss kDay by ten minutes on either side. Row 2 at 23:50 must pass an upper
    // bound of kDay, which it would not if the bound were taken as midnight at the day's start.
    const TDataRowListPtr rows = ListOf({{1, At(-1, 23, 50)}, {2, At(0, 23, 50)}, {3, At(1, 0, 10)}});
    auto interval = CoJourFilter::CreateToDate(CoJourFilter::CreateFromDate(Plain(rows), kDay), kDay);
    EXPECT_EQ(Entries(*interval), QList<QList<int>>({{2}}));
    // The lower bound lies a day after the upper one, so no day meets both.
    auto empty = CoJourFilter::CreateToDate(CoJourFilter::CreateFromDate(Plain(rows), kDay.addDays(1)), kDay);
    EXPECT_TRUE(Entries(*empty).isEmpty());
}

TEST(JourFilter, RowFiltersThinEntriesUnderTheirHeadingAndSkipEmptiedOnes)
{
    const TDataRowListPtr rows = ListOf({{1, At(0, 9), 2, 1, 3},
                                         {2, At(0, 10), 2, 1, 5},
                                         {3, At(0, 11), 2, 1, 104},
                                         {4, At(1, 9), 1, 1, 5},
                                         {5, At(2, 9), 1, 1, 104}});
    // Of the first entry's modules 3, 5 and 104, row 2 fails because 5 is not listed and row 3
    // fails although 104 is. The heading must remain that of the unfiltered entry.
    auto filter = CoJourFilter::CreateModule(Plain(rows), {3, 104});
    filter->First();
    ASSERT_FALSE(filter->Eof());
    EXPECT_EQ(filter->GetEntry().RowCount(), 1) << "module 104 never passes";
    EXPECT_EQ(filter->GetEntry().OwnedByName, "Owner 2");
    EXPECT_EQ(filter->GetEntry().Date, At(0, 9));
    filter->Next();
    EXPECT_TRUE(filter->Eof()) << "the entries of days 1 and 2 lost every row";
}

TEST(JourFilter, DeletedRowsStayWhenOnceSigned)
{
    const TDataRowListPtr rows = ListOf({{1, At(0, 9)}, {2, At(0, 10)}, {3, At(0, 11)}});
    rows->FindByID(1)->SetDeleted(true);
    rows->FindByID(2)->SetDeleted(true);
    // Row 1 is deleted without ever being signed and goes; row 2 is deleted too, but a first
    // signed version keeps it.
    rows->FindByID(2)->FirstSignedVersion = 3;
    EXPECT_EQ(Entries(*CoJourFilter::CreateNoDeleted(Plain(rows))), QList<QList<int>>({{2, 3}}));
}

TEST(JourFilter, ContentFiltersReadKeywordsAndTextIgnoringCase)
{
    const TDataRowListPtr rows = ListOf({{1, At(0, 9)}, {2, At(1, 9)}, {3, At(2, 9)}});
    // The items are supplied by a callback, so the content filters have to get them loaded before
    // they can compare anything.
    rows->FindByID(1)->SetOnLoadItems([](IDataRow& row) {
        row.AddTextItem("Casebook note", 0, "");
        row.AddTextItem("Status", 1, "xx ABC yy");
    });
    rows->FindByID(2)->SetOnLoadItems([](IDataRow& row) { row.AddTextItem("Allergy", 3, "penicillin"); });
    rows->FindByID(3)->SetOnLoadItems([](IDataRow& row) { row.AddTextItem("Note abc", 0, ""); });
    // Row 1 matches by its text "xx ABC yy", row 3 by its keyword "Note abc".
    EXPECT_EQ(Entries(*CoJourFilter::CreateText(Plain(rows), "abc")), QList<QList<int>>({{1}, {3}}));
    // An empty search text lets nothing through, rather than everything.
    EXPECT_TRUE(Entries(*CoJourFilter::CreateText(Plain(rows), "")).isEmpty());
    // Two spellings of one keyword must not make row 2 appear twice.
    EXPECT_EQ(Entries(*CoJourFilter::CreateKeyword(Plain(rows), {"allergy", "ALLERGY", "status"})),
              QList<QList<int>>({{1}, {2}}));
}

TEST(JourFilter, CasebookAndPrivacyFiltersCompareTheRowsFields)
{
    const TDataRowListPtr rows = ListOf({{1, At(0, 9)}, {2, At(1, 9)}});
    rows->FindByID(2)->JournalTypeID = 2;
    rows->FindByID(2)->Private = true;
    EXPECT_EQ(Entries(*CoJourFilter::CreateJournalType(Plain(rows), 2)), QList<QList<int>>({{2}}));
    // The flag is a value to compare with: false keeps the rows that are not private, it does not
    // switch the filter off.
    EXPECT_EQ(Entries(*CoJourFilter::CreatePrivate(Plain(rows), false)), QList<QList<int>>({{1}}));
    // Type 1 leaves row 1, which is not private, so the second filter empties the result.
    auto chained = CoJourFilter::CreatePrivate(CoJourFilter::CreateJournalType(Plain(rows), 1), true);
    EXPECT_TRUE(Entries(*chained).isEmpty());
}

TEST(JourFilter, TrimmedKeywordDropsLevelTabsAndBlanks)
{
    EXPECT_EQ(TrimmedKeyword("\t\t Allergy \r\n"), "Allergy");
    EXPECT_EQ(TrimmedKeyword("\t"), "");
}

} // namespace
} // namespace qor
