/*
 * Checks the item texts on data sets built in memory, and the time and term functions on plain
 * values. ItemRows holds one item with its chosen values; Fill appends rows and clears nothing, so
 * each case takes a new instance. Many cases turn on blanks, empty fields and order, where the
 * overview and the mini differ or a term drops out.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "MeasurementFacade.h"
#include "MeasurementItemTexts.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MeasurementFacade;
using namespace MeasurementFacade::Fields;
using namespace MeasurementItemTexts;

// One row of input with the text expected from OverviewValue and from MiniValue. An empty
// termValue makes it a choice item, whose text comes from chosen.
struct ItemCase {
    const char* termValue;
    const char* unit;
    QStringList chosen;
    const char* overview;
    const char* mini;
};

// One item of row 7, version 2, with the chosen values; a value of another version of the row is
// never the item's.
struct ItemRows {
    // The fields must exist before a row is appended. They come from the facade's own definitions,
    // so the names match those the functions read.
    ItemRows()
    {
        for (const FieldDef& def : ItemFields())
            m_item.AddFieldDef(def);
        for (const FieldDef& def : ValueFields())
            m_values.AddFieldDef(def);
    }

    // Leaves the new item as the current record, which is where the functions read it. The
    // deviation field is not set and reads as false.
    void Fill(const ItemCase& c)
    {
        m_item.Append();
        m_item.FieldByName(kDataRowID).SetAsInteger(7);
        m_item.FieldByName(kVersion).SetAsInteger(2);
        m_item.FieldByName(kItemID).SetAsInteger(1);
        m_item.FieldByName(kTermName).SetAsString(QStringLiteral("Smell"));
        m_item.FieldByName(kTermValue).SetAsString(QString::fromUtf8(c.termValue));
        m_item.FieldByName(kUnit).SetAsString(QString::fromUtf8(c.unit));
        m_item.Post();
        // This value has version 1 and the item version 2. If versions were not compared, "Old"
        // would turn up in the text of every choice item.
        AddValue(1, QStringLiteral("Old"));
        for (const QString& name : c.chosen)
            AddValue(2, name);
    }

    void AddValue(int version, const QString& name)
    {
        // Row and item id are the same as the item's, so only the version tells the values apart.
        m_values.Append();
        m_values.FieldByName(kDataRowID).SetAsInteger(7);
        m_values.FieldByName(kVersion).SetAsInteger(version);
        m_values.FieldByName(kItemID).SetAsInteger(1);
        m_values.FieldByName(kTermName).SetAsString(name);
        m_values.Post();
    }

    DataSet m_item;
    DataSet m_values;
};

TEST(ItemTextsTest, ValuesCarryTheirUnitTheWayEachFrameShowsIt)
{
    // With a unit of two blanks the overview drops the unit, while the mini adds its separating
    // blank and then the unit, giving three blanks after 72. For chosen values the overview puts
    // the unit once after the whole list and the mini leaves it out. With nothing chosen, "pts"
    // alone is not shown by either.
    const ItemCase cases[] = {
        {"72", "kg", {}, "72 kg", "72 kg"},
        {"72", "", {}, "72", "72"},
        {"72", "  ", {}, "72", "72   "},
        {"72", " ", {}, "72", "72  "},
        {"", "", {QStringLiteral("Sweet"), QStringLiteral("Sour")}, "Sweet, Sour", "Sweet, Sour"},
        {"", "pts", {QStringLiteral("Sweet"), QStringLiteral("Sour")}, "Sweet, Sour pts", "Sweet, Sour"},
        {"", "pts", {}, "", ""},
    };
    for (const ItemCase& c : cases) {
        // A new fixture per case keeps the chosen values of earlier cases out of this one.
        ItemRows fixture;
        fixture.Fill(c);
        EXPECT_EQ(OverviewValue(fixture.m_item, fixture.m_values), QString::fromUtf8(c.overview)) << c.termValue << c.unit;
        EXPECT_EQ(MiniValue(fixture.m_item, fixture.m_values), QString::fromUtf8(c.mini)) << c.termValue << c.unit;
    }
}

TEST(ItemTextsTest, ADeviatingItemIsMarked)
{
    ItemRows rows;
    rows.Fill({"72", "kg", {}, "", ""});
    EXPECT_EQ(MarkedTermName(rows.m_item), QStringLiteral("Smell"));
    // The same record is changed in place, so the two expectations differ only by the deviation
    // flag.
    rows.m_item.Edit();
    rows.m_item.FieldByName(kDeviation).SetAsBoolean(true);
    rows.m_item.Post();
    EXPECT_EQ(MarkedTermName(rows.m_item), QStringLiteral("*Smell"));
}

TEST(ItemTimeTest, OnlyATimeOfWholeMinutesPastMidnightIsShown)
{
    const QDate day(2026, 5, 4);
    const struct {
        QTime time;
        bool shown;
    } cases[] = {{QTime(8, 0), true}, {QTime(0, 0), false}, {QTime(0, 0, 30), false}, {QTime(0, 1), true}};
    // The 30 seconds past midnight show that only hours and minutes decide.
    for (const auto& c : cases) {
        EXPECT_EQ(ShowsTime(QDateTime(day, c.time)), c.shown) << c.time.toString().toStdString();
        // The expected text comes from TimeToShortStr itself, so the test does not depend on how a
        // short time is written.
        EXPECT_EQ(ShortTimeOf(QDateTime(day, c.time)), c.shown ? TimeToShortStr(c.time) : QString());
    }
}

TEST(FromMeasTest, EveryTermOnceInTextOrderEachEndedByALineBreak)
{
    // The ids are compared as text, so "12" precedes "5" and "10" precedes "9". " 7 " is trimmed
    // before it is stored, and the second "12" disappears.
    const struct {
        QStringList ids;
        const char* text;
    } cases[] = {
        {{QStringLiteral("12"), QStringLiteral("5")}, "<i>12</i>\r\n<i>5</i>\r\n"},
        {{QStringLiteral("9"), QStringLiteral("10")}, "<i>10</i>\r\n<i>9</i>\r\n"},
        {{QStringLiteral("12"), QStringLiteral(" 7 "), QStringLiteral("12")}, "<i>12</i>\r\n<i>7</i>\r\n"},
        {{QStringLiteral(" "), QString()}, ""},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FromMeasTerms(c.ids), QString::fromUtf8(c.text)) << c.ids.join(u',').toStdString();
}

TEST(FromMeasTest, TheTimeSeriesCommandEscapesTheLineBreaksAndNeedsATerm)
{
    // The last term's line break is escaped too, so the command ends in ¤13¤10.
    EXPECT_EQ(TimeSerieCommand({QStringLiteral("12"), QStringLiteral("5")}),
              QStringLiteral("miTimeSerie;mcOverView;-1:FromMeas|<i>12</i>¤13¤10<i>5</i>¤13¤10"));
    // Without a term there is no command at all, not one with an empty parameter.
    EXPECT_EQ(TimeSerieCommand({}), QString());
}

} // namespace
} // namespace qor
