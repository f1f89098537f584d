/*
 * Checks what the time series grid makes of its values: which of them share a cell, and the graph
 * data, print dataset and hints that come out of a laid-out grid. The builders Value and Record
 * feed Grid, which adds the header, the two item rows and the values before it calls LayOut, since
 * the tests read the finished layout. In cell addresses column 0 belongs to the row names and row
 * 1 is the header "Blood", so Hb is row 2 and CRP row 3. The last tests need no grid and turn
 * facade recordsets into value records and source texts.
 */
#include "DataSet.h"
#include "DateUtils.h"
#include "FieldDefBuilders.h"
#include "TSGraphDataXml.h"
#include "TimeSerieFacade.h"
#include "TimeSerieGridData.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace TimeSerieFacade::Fields;
using Mode = TZVTimeSerieSettings::TColMode;

const QDate kDay(2024, 3, 1);

// The item and type are the same for each value; the row id, not the item, places it in the grid,
// so a value for row 2 lands in the CRP row although it is labelled Hb.
TTSItemRec Value(int rowId, const QDateTime& when, const QString& text, int dataRowId)
{
    TTSItemRec value;
    value.Item = QStringLiteral("Hb");
    value.GroupId = 7;
    value.RowId = rowId;
    value.ItemDate = when;
    value.Value = text;
    value.DataRowId = dataRowId;
    value.Type = int(TimeSerieFacade::TimeSerieValueType::Lab);
    return value;
}

TTSGroupRowRecord Record(int rowId, const QString& name, bool header = false)
{
    TTSGroupRowRecord record;
    record.GroupId = 7;
    record.RowId = rowId;
    record.RowName = name;
    record.IsHeader = header;
    return record;
}

// A template "Blood" with the rows Hb (1) and CRP (2) and the values given, laid out.
TTimeSerieGridData Grid(const QList<TTSItemRec>& values, Mode mode)
{
    TTimeSerieGridData grid;
    grid.AddRecord(Record(0, QStringLiteral("Blood"), true));
    grid.AddRecord(Record(1, QStringLiteral("Hb")));
    grid.AddRecord(Record(2, QStringLiteral("CRP")));
    for (const TTSItemRec& value : values)
        grid.AddValue(value);
    grid.LayOut(mode);
    return grid;
}

TEST(TimeSerieGridDataTest, TheColumnModeDecidesWhichValuesShareACell)
{
    // The values are not in time order, so 128 from 8:30 can stand in the first column only if the
    // layout sorts them.
    const QList<TTSItemRec> values = {Value(1, QDateTime(kDay, QTime(14, 0)), QStringLiteral("131"), 11),
                                      Value(1, QDateTime(kDay, QTime(8, 30)), QStringLiteral("128"), 10),
                                      Value(1, QDateTime(kDay, QTime(14, 0)), QStringLiteral("133"), 12),
                                      Value(2, QDateTime(kDay.addDays(1), QTime()), QStringLiteral("5"), 13)};
    // Per value there are four columns. Per day the three Hb values of 1 March share one cell,
    // which shows 133 and is marked as holding several. Per point in time the two values of 14:00
    // share one, which leaves 8:30, 14:00 and the next day.
    const struct {
        Mode mode;
        int valueColumns;
        const char* shownInFirstColumn;
        bool several;
    } cases[] = {
        {Mode::cmAll, 4, "128", false},
        {Mode::cmDate, 2, "133", true},
        {Mode::cmTime, 3, "128", false},
    };
    for (const auto& c : cases) {
        const TTimeSerieGridData grid = Grid(values, c.mode);
        EXPECT_EQ(grid.ColCount(), c.valueColumns + 1) << c.mode;
        ASSERT_NE(grid.ValueAt(1, 2), nullptr) << c.mode;
        EXPECT_EQ(grid.ValueAt(1, 2)->Value, QString::fromLatin1(c.shownInFirstColumn)) << c.mode;
        EXPECT_EQ(grid.ValueAt(1, 2)->Several, c.several) << c.mode;
        // The CRP value is the latest, so it stands in the last column in each mode; its row is
        // empty in the first column, which ValueAt reports as null.
        EXPECT_EQ(grid.ValueAt(c.valueColumns, 3)->Value, QStringLiteral("5")) << c.mode;
        EXPECT_EQ(grid.ValueAt(1, 3), nullptr) << c.mode;
    }
}

TEST(TimeSerieGridDataTest, TheGraphOfARowTakesItsNumericCellsLeftToRight)
{
    const QDateTime first(kDay, QTime(8, 30));
    // The number is written in the default locale's form, so the test holds with a decimal comma
    // as well as with a point.
    const TTimeSerieGridData grid = Grid({Value(1, first, QLocale().toString(12.5), 1),
                                          Value(1, first.addDays(1), QStringLiteral("haemolysed"), 2),
                                          Value(1, first.addDays(2), QStringLiteral("14"), 3)},
                                         Mode::cmDate);
    IXMLGraphData document = LoadGraphData(grid.GraphDataText(2));
    EXPECT_EQ(document.Root().Title(), QStringLiteral("Title"));
    TXMLSerie serie = document.Root().Serie().Items(0);
    EXPECT_EQ(serie.Title(), QStringLiteral("Hb"));
    // The text "haemolysed" is no number and gives no point, so the third value becomes the second
    // one.
    ASSERT_EQ(serie.GraphItem().Count(), 2);
    EXPECT_DOUBLE_EQ(serie.GraphItem().Items(0).XAxis(), DateTimeToOleDate(first));
    EXPECT_DOUBLE_EQ(serie.GraphItem().Items(0).YAxis(), 12.5);
    EXPECT_DOUBLE_EQ(serie.GraphItem().Items(1).YAxis(), 14);
    // A row without values still gives a serie, though one without points, while the header row
    // and a row past the end give no text at all.
    EXPECT_EQ(LoadGraphData(grid.GraphDataText(3)).Root().Serie().Items(0).GraphItem().Count(), 0);
    EXPECT_TRUE(grid.GraphDataText(1).isEmpty());
    EXPECT_TRUE(grid.GraphDataText(9).isEmpty());
}

TEST(TimeSerieGridDataTest, PrintingTwelveColumnsInPortraitGivesThreeBlocks)
{
    QList<TTSItemRec> values;
    // Day 0 is at 9:00 and the others are at midnight, which prints as a date without a time.
    for (int day = 0; day < 12; ++day)
        values << Value(1, QDateTime(kDay.addDays(day), QTime(day == 0 ? 9 : 0, 0)), QString::number(100 + day), day);
    // Five value columns to a block split the twelve days into columns 1 to 5, 6 to 10 and 11 to
    // 12; with two item rows in each block that makes six records.
    const std::unique_ptr<DataSet> print = Grid(values, Mode::cmDate).PrintDataSet(5);
    ASSERT_EQ(print->RecordCount(), 6);
    QStringList pages;
    for (print->First(); !print->Eof(); print->Next())
        pages << print->FieldByName(QStringLiteral("Page")).AsString() + u':' + print->FieldByName(kItem).AsString();
    // Page holds the number of the block's first value column, not a running count.
    EXPECT_EQ(pages, QStringList({"1:Hb", "1:CRP", "6:Hb", "6:CRP", "11:Hb", "11:CRP"}));
    print->First();
    EXPECT_EQ(print->FieldByName(QStringLiteral("Value1")).AsString(), QStringLiteral("100"));
    EXPECT_EQ(print->FieldByName(QStringLiteral("Time1")).AsString(), TimeToShortStr(QTime(9, 0)));
    EXPECT_EQ(print->FieldByName(QStringLiteral("Time2")).AsString(), QString());
    EXPECT_EQ(print->FieldByName(QStringLiteral("GroupRowName")).AsString(), QStringLiteral("Blood"));
    EXPECT_EQ(print->FieldByName(kGroupId).AsInteger(), 1);
    print->Last();
    // One back from the last record is 11:Hb. Its block holds columns 11 and 12, so Value2 is 100
    // + 11 and the third place stays empty.
    print->Prior();
    EXPECT_EQ(print->FieldByName(QStringLiteral("Value2")).AsString(), QStringLiteral("111"));
    EXPECT_EQ(print->FieldByName(QStringLiteral("Date3")).AsString(), QString());
    EXPECT_EQ(print->FieldByName(QStringLiteral("Value3")).AsString(), QString());
}

TEST(TimeSerieGridDataTest, HintsNameTheValueItsUnitRangeMarksDateAndKind)
{
    // A valid date with an invalid time becomes midnight, so the hint carries the date alone.
    TTSItemRec value = Value(1, QDateTime(kDay, QTime()), QStringLiteral("131"), 1);
    value.Unit = QStringLiteral("g/L");
    value.Range = QStringLiteral("117-153");
    value.Pathological = true;
    const TTimeSerieGridData grid = Grid({value}, Mode::cmDate);
    EXPECT_EQ(grid.HintOf(1, 2), QStringLiteral("Item: Hb\nValue: 131 g/L, (117-153)\nPathological\nDate: ") +
                                     DateToShortStr(kDay) + QStringLiteral("\nType: Lab"));
    // In column 0 the hint is the row's name; an empty cell has none.
    EXPECT_EQ(grid.HintOf(0, 1), QStringLiteral("Blood"));
    EXPECT_EQ(grid.HintOf(1, 3), QString());
}

// A value recordset of the facade with one row per (type, value, unit).
std::unique_ptr<DataSet> ValueSet(const QList<std::tuple<int, QString, QVariant>>& rows)
{
    auto set = std::make_unique<DataSet>();
    for (const FieldDef& def : TimeSerieFacade::ValueFields())
        set->AddFieldDef(def);
    for (const auto& [type, value, unit] : rows) {
        set->Append();
        set->FieldByName(kType).SetValue(type);
        set->FieldByName(kValue).SetValue(value);
        set->FieldByName(kUnit).SetValue(unit);
        set->FieldByName(kItemDate).SetValue(QDateTime(kDay, QTime()));
        set->Post();
    }
    return set;
}

TEST(TimeSerieGridDataTest, GrowthValuesAreNumbersAgainWithTheUnitOfTheirKind)
{
    const QString decimal = QLocale().decimalPoint();
    // The stored texts carry a point or a comma. As numbers they lose trailing zeros and are
    // rounded to two decimals: "104.50" becomes 104.5 and "18.4567" becomes 18.46.
    const std::unique_ptr<DataSet> growth = ValueSet({{3, QStringLiteral("104.50"), QVariant()},
                                                      {4, QStringLiteral("17,0"), QVariant()},
                                                      {6, QStringLiteral("18.4567"), QVariant()},
                                                      {1, QStringLiteral("4.20"), QStringLiteral("mmol/L")}});
    const QList<TTSItemRec> items = ItemRecsFrom(*growth, true);
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0].Value, QStringLiteral("104") + decimal + QStringLiteral("5"));
    EXPECT_EQ(items[0].Unit, QStringLiteral("cm"));
    EXPECT_EQ(items[1].Value, QStringLiteral("17"));
    EXPECT_EQ(items[1].Unit, QStringLiteral("kg"));
    EXPECT_EQ(items[2].Value, QStringLiteral("18") + decimal + QStringLiteral("46"));
    EXPECT_EQ(items[2].Unit, QStringLiteral("kg/m2"));
    // Without the conversion "4.20" keeps its zero; the decimal sign is still the locale's, and
    // the unit is the row's own.
    const QList<TTSItemRec> lab = ItemRecsFrom(*growth, false);
    EXPECT_EQ(lab[3].Value, QStringLiteral("4") + decimal + QStringLiteral("20"));
    EXPECT_EQ(lab[3].Unit, QStringLiteral("mmol/L"));
}

TEST(TimeSerieGridDataTest, TheSourcesOfARowAreListedOneALine)
{
    DataSet sources;
    for (const FieldDef& def : TimeSerieFacade::RowSourceFields())
        sources.AddFieldDef(def);
    // Each source row fills a single name field, which decides the label of its line; the growth
    // code W is written out as Weight.
    const std::tuple<int, const char*, const char*, const char*, const char*> rows[] = {
        {5, "", "", "Body weight", ""}, {5, "", "", "", "W"}, {5, "", "Weight", "", ""}, {6, "Hb", "", "", ""}};
    for (const auto& [rowId, analysis, measurement, keyword, growth] : rows) {
        sources.Append();
        sources.FieldByName(kRowId).SetValue(rowId);
        sources.FieldByName(kAnalysis).SetValue(QString::fromLatin1(analysis));
        sources.FieldByName(kMeasurementItemName).SetValue(QString::fromLatin1(measurement));
        sources.FieldByName(kKeywordName).SetValue(QString::fromLatin1(keyword));
        sources.FieldByName(kGrowth).SetValue(QString::fromLatin1(growth));
        sources.Post();
    }
    // The lines follow the order of the source rows, and a row id without sources gives an empty
    // text.
    EXPECT_EQ(SourcesText(sources, 5), QStringLiteral("Keyword: Body weight\nGrowth: Weight\nMeasurement: Weight"));
    EXPECT_EQ(SourcesText(sources, 6), QStringLiteral("Lab: Hb"));
    EXPECT_EQ(SourcesText(sources, 7), QString());
}

} // namespace
} // namespace qor
