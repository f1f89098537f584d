/*
 * Builds status table layouts from hand-made rows and values and checks in which cell each value
 * ends up, then what the printout makes of such a layout. No server or widget is involved.
 * Positions are grid positions: row 0 and column 0 hold no values, so the lung template's heading
 * is row 1, Breath sounds row 2 and Respiratory rate row 3, and the first date is column 1. ItemAt
 * takes the column before the row.
 */
#include "StatusTableLayout.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "ScopedDefaultLocale.h"
#include "StatusTablePrint.h"

#include <gtest/gtest.h>

namespace qor {

using statustable::TTSGroupRowRecord;
using statustable::TTSItemRec;

namespace {

constexpr int kLung = 10;
constexpr int kBreath = 11;
constexpr int kRate = 12;

// "Lung status" with its items Breath sounds and Respiratory rate.
std::vector<TTSGroupRowRecord> LungRows()
{
    // The heading row leaves TermID unset and sets IsGroup. The item rows carry the TermID that a
    // value's ItemID must equal to land on them.
    return {{.TemplateID = kLung, .Name = QStringLiteral("Lung status"), .IsGroup = true},
            {.TermID = kBreath, .TemplateID = kLung, .Name = QStringLiteral("Breath sounds"), .SortOrder = 0},
            {.TermID = kRate, .TemplateID = kLung, .Name = QStringLiteral("Respiratory rate"), .SortOrder = 1}};
}

// Members not named here keep their defaults, so Several stays as the record starts it until a
// layout sets it.
TTSItemRec Value(int dataRowId, const QDate& date, int itemId, const char* value)
{
    return {
        .ItemValue = QString::fromLatin1(value), .TemplateID = kLung, .ItemID = itemId, .DataDate = date, .DataRowID = dataRowId};
}

// The value shown in each cell of a row, empty for none, column 1 on.
QStringList RowValues(const TStatusTableLayout& layout, int row)
{
    QStringList values;
    for (int col = 1; col < layout.ColCount(); ++col) {
        // A cell without a value gives nullptr, shown here as an empty string so that whole rows
        // can be compared.
        const TTSItemRec* item = layout.ItemAt(col, row);
        values << (item ? item->ItemValue : QString());
    }
    return values;
}

const QDate kMay1(2026, 5, 1);
const QDate kMay9(2026, 5, 9);

TEST(StatusTableLayoutTest, ColumnsFollowTheViewAndEachItemFindsItsRow)
{
    // Check 5 was stored before check 7 but for the later day; check 6 falls on the day of 5.
    const std::vector<TTSItemRec> items = {Value(5, kMay9, kBreath, "Wheezing"), Value(5, kMay9, kRate, "18"),
                                           Value(7, kMay1, kBreath, "Normal"), Value(6, kMay9, kBreath, "Crackles")};
    struct Case {
        const char* what;
        TStatusTableView view;
        QList<QDate> dates;
        QStringList breath;
        QStringList rate;
    };
    // With one column per date, 9 May combines two checks: Breath sounds comes from check 6, the
    // higher id, while the rate "18" stays from check 5 because check 6 has none. With all
    // registrations each check has its own column in the order 5, 6, 7, which is neither rising
    // date nor the input order 5, 7, 6.
    const Case cases[] = {
        {"one per date", TStatusTableView::OnePerDate, {kMay1, kMay9}, {"Normal", "Crackles"}, {"", "18"}},
        {"all registrations",
         TStatusTableView::AllRegistrations,
         {kMay9, kMay9, kMay1},
         {"Wheezing", "Crackles", "Normal"},
         {"18", "", ""}},
    };
    for (const Case& c : cases) {
        const TStatusTableLayout layout(LungRows(), items, c.view);
        EXPECT_EQ(layout.ColumnDates(), c.dates) << c.what;
        // Four rows are the top row, one template heading and two items, whatever the view.
        EXPECT_EQ(layout.RowCount(), 4) << c.what;
        EXPECT_EQ(RowValues(layout, 1), QStringList(c.dates.size(), QString())) << c.what << ": the heading row";
        EXPECT_EQ(RowValues(layout, 2), c.breath) << c.what;
        EXPECT_EQ(RowValues(layout, 3), c.rate) << c.what;
    }
}

TEST(StatusTableLayoutTest, OfSeveralChecksOnOneDayTheNewestRowShowsMarkedAsOneOfSeveral)
{
    // Both input orders must give the same cell, which shows that data row 8 wins over 3 by its id
    // and not by its place in the list.
    for (const bool newerFirst : {true, false}) {
        std::vector<TTSItemRec> items = {Value(3, kMay1, kBreath, "Older"), Value(8, kMay1, kBreath, "Newer"),
                                         Value(3, kMay1, kRate, "16")};
        if (newerFirst)
            std::swap(items[0], items[1]);
        const TStatusTableLayout layout(LungRows(), items, TStatusTableView::OnePerDate);
        ASSERT_EQ(layout.ColCount(), 2);
        const TTSItemRec* breath = layout.ItemAt(1, 2);
        ASSERT_NE(breath, nullptr);
        EXPECT_EQ(breath->ItemValue, QStringLiteral("Newer")) << newerFirst;
        EXPECT_TRUE(breath->Several) << newerFirst;
        // Several belongs to the cell, not the column: the rate in the same column has check 3 as
        // its only source.
        EXPECT_FALSE(layout.ItemAt(1, 3)->Several) << "one check gave the rate that day";
    }
}

TEST(StatusTableLayoutTest, WithoutValuesThereAreRowsButNoDateColumns)
{
    const TStatusTableLayout rowsOnly(LungRows(), {}, TStatusTableView::OnePerDate);
    EXPECT_EQ(rowsOnly.ColCount(), 1);
    EXPECT_EQ(rowsOnly.RowCount(), 4);
    EXPECT_EQ(rowsOnly.RowAt(1)->Name, QStringLiteral("Lung status"));
    // Valid rows are 0 to 3, so this asks one past the end and gets nullptr, as does a column that
    // does not exist.
    EXPECT_EQ(rowsOnly.RowAt(4), nullptr);
    EXPECT_EQ(rowsOnly.ItemAt(1, 2), nullptr);

    // Even with neither rows nor values the layout keeps its top row and name column, so the
    // counts are 1 and not 0.
    const TStatusTableLayout nothing({}, {}, TStatusTableView::AllRegistrations);
    EXPECT_EQ(nothing.ColCount(), 1);
    EXPECT_EQ(nothing.RowCount(), 1);
}

// One record per value, column by column, with the column's whole date, also where the short
// date is longer than ten characters, and the template of its group.
TEST(StatusTableLayoutTest, ThePrintoutHasEachValueWithItsColumnsDateAndTemplate)
{
    // Set before the printout is made, so that its dates and the expected ones are formed under
    // the same locale.
    const test::ScopedDefaultLocale locale("C");
    const QDate kNov24(2026, 11, 24);
    const TStatusTableLayout layout(
        LungRows(), {Value(5, kNov24, kBreath, "Wheezing"), Value(5, kNov24, kRate, "18"), Value(7, kMay1, kBreath, "Normal")},
        TStatusTableView::OnePerDate);
    const std::unique_ptr<DataSet> print = StatusTablePrintRows(layout);
    QStringList records;
    for (print->First(); !print->Eof(); print->Next()) {
        records << QStringList{print->FieldByName(QStringLiteral("Date")).AsString(),
                               print->FieldByName(QStringLiteral("Template")).AsString(),
                               print->FieldByName(QStringLiteral("ItemValue")).AsString(),
                               print->FieldByName(QStringLiteral("RowID")).AsString()}
                       .join(u'|');
    }
    const QString may1 = DateToShortStr(kMay1);
    const QString nov24 = DateToShortStr(kNov24);
    // 1 May comes first although its value was passed last, and its missing rate gives no record.
    // RowID is the data row of the check, 7 or 5.
    EXPECT_EQ(records,
              QStringList({may1 + "|Lung status|Normal|7", nov24 + "|Lung status|Wheezing|5", nov24 + "|Lung status|18|5"}));
}

} // namespace
} // namespace qor
