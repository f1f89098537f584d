/*
 * Checks, without a frame or a backend, how a patient, the parents' record and growth rows are
 * turned into the named values and visits of a chart. The data sets are built in memory and passed
 * to LoadGrowthChart with a recording chart, whose patient values and visits are then read back.
 * The points it returns tie a place on the chart to a data row, which is what the click lookup
 * relies on. The hint text and the stored default chart are tested on their own.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FieldDefBuilders.h"
#include "GrowthGraphVisits.h"
#include "RecordingGrowthChart.h"
#include "ZVPatient.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace FieldDefBuilders;

// Midnight of the birth day. It must stay above kRows, which uses it during static initialization,
// when the objects of one source file are set up from top to bottom.
const QDateTime kBirth(QDate(2015, 9, 1), QTime(0, 0));

// The name is stored as surname, comma, first name, and the chart must get the two parts
// separately. The sex M must also give IsMale as true.
TZVPatient Bjorn()
{
    TZVPatient patient;
    patient.SetName(QStringLiteral("Lindqvist, Björn"));
    patient.SetCodeNumber(QStringLiteral("201509014419"));
    patient.SetBirthDate(kBirth);
    patient.SetSex(QStringLiteral("M"));
    return patient;
}

// Rows are written as brace lists, so the order of the fields matters. The later ones have
// defaults and can be left off; an empty QVariant stands for a value not measured.
struct Row {
    int id;
    QDateTime date;
    QVariant height;
    QVariant weight;
    QVariant headCirc = {};
    QVariant ph = {};
    QVariant testisLeft = {};
    QVariant menarche = {};
    QString comment = {};
};

// Builds the set in the order of the list without sorting it, so date order has to come from the
// code under test. BG and TestisRight are defined as fields but stay unset in every row.
std::unique_ptr<DataSet> GrowthRows(const QList<Row>& rows)
{
    auto set = std::make_unique<DataSet>();
    for (const FieldDef& def :
         {Integer("DataRowID"), Moment("DataDate"), Decimal("Height"), Decimal("Weight"), Decimal("HeadCirc"), Integer("PH"),
          Integer("BG"), Integer("TestisLeft"), Integer("TestisRight"), Moment("MenarcheDate"), Memo("Comment")})
        set->AddFieldDef(def);
    for (const Row& row : rows) {
        set->Append();
        set->FieldByName("DataRowID").SetValue(row.id);
        set->FieldByName("DataDate").SetValue(row.date);
        set->FieldByName("Height").SetValue(row.height);
        set->FieldByName("Weight").SetValue(row.weight);
        set->FieldByName("HeadCirc").SetValue(row.headCirc);
        set->FieldByName("PH").SetValue(row.ph);
        set->FieldByName("TestisLeft").SetValue(row.testisLeft);
        set->FieldByName("MenarcheDate").SetValue(row.menarche);
        set->FieldByName("Comment").SetValue(row.comment);
        set->Post();
    }
    return set;
}

// One record with the fields a test varies. An empty QVariant means not recorded, and the father's
// fields are left unset, which is how FatherHeight comes out as 0.0.
std::unique_ptr<DataSet> ParentData(const QVariant& gaWeeks, const QVariant& gaDays, const QVariant& motherHeight)
{
    auto set = std::make_unique<DataSet>();
    for (const FieldDef& def :
         {Integer("PatientID"), Integer("GAWeeks"), Integer("GADays"), Decimal("FatherHeight"), Decimal("FatherWeight"),
          Decimal("FatherHC"), Decimal("MotherHeight"), Decimal("MotherWeight"), Decimal("MotherHC")})
        set->AddFieldDef(def);
    // Fields can be defined until here; from Append to Post the values belong to the one new
    // record.
    set->Append();
    set->FieldByName("GAWeeks").SetValue(gaWeeks);
    set->FieldByName("GADays").SetValue(gaDays);
    set->FieldByName("MotherHeight").SetValue(motherHeight);
    set->Post();
    return set;
}

// Deliberately out of date order: the birth row, 11, is second. Row 12 lacks a head circumference
// and row 13 has a weight of 0, so that missing and zero values can be told apart.
const QList<Row> kRows{
    {12, QDateTime(QDate(2016, 9, 2), QTime(10, 30)), 76.5, 10.1, {}, {}, {}, {}, "one year"},
    {11, QDateTime(kBirth.date(), QTime(8, 15)), 50.5, 3.62, 35.5},
    {13, QDateTime(QDate(2027, 3, 1), QTime(9, 0)), 150.0, 0.0, {}, 2, 4, QDateTime(QDate(2027, 1, 10), QTime())}};

TEST(GrowthGraphVisitsTest, ThePatientAndParentsGiveTheChartTheirNamedValues)
{
    test::TRecordingGrowthChart chart;
    const auto rows = GrowthRows(kRows);
    // 38 weeks and 2 days is past the limit of 37 weeks, so no corrected age curve is expected
    // below.
    const auto parents = ParentData(38, 2, 168.5);
    LoadGrowthChart(chart, Bjorn(), parents.get(), *rows);
    const TGrowthNamedValues& values = chart.patient;
    EXPECT_EQ(chart.removed, 1) << "the chart's data is removed first";
    EXPECT_EQ(values.Value("ID"), Bjorn().GetDisplayCodeNumber());
    EXPECT_EQ(values.Value("FirstName"), "Björn");
    EXPECT_EQ(values.Value("SurName"), "Lindqvist");
    EXPECT_EQ(values.Value("Sex"), "M");
    EXPECT_EQ(values.Value("BirthDate"), kBirth.date());
    EXPECT_EQ(values.Value("IsMale"), true);
    EXPECT_EQ(values.Value("ShowAllPubInfo"), true);
    EXPECT_EQ(values.Value("GAWeeks"), 38);
    EXPECT_EQ(values.Value("GADays"), 2);
    EXPECT_EQ(values.Value("CorrectedAgeCurve"), false);
    EXPECT_EQ(values.Value("MotherHeight"), 168.5);
    EXPECT_EQ(values.Value("FatherHeight"), 0.0) << "not recorded";
    // The birth values are found by date and not by time or position: row 11 is second in the set
    // and was measured at 08:15, while the birth moment is midnight.
    EXPECT_EQ(values.Value("BL"), 50.5) << "the row measured on the birth day, at 08:15";
    EXPECT_EQ(values.Value("BW"), 3.62);
    EXPECT_EQ(values.Value("BHCirc"), 35.5);
    EXPECT_EQ(values.Value("Menarche"), QDate(2027, 1, 10));
}

TEST(GrowthGraphVisitsTest, ACorrectedAgeCurveIsAskedBeforeThirtySevenWeeksOrWithoutAGestationalAge)
{
    struct Case {
        QVariant weeks;
        bool withRecord;
        bool corrected;
        int givenWeeks;
    };
    // Both sides of the limit, 36 and 37 weeks, and two ways of having no age: a record without
    // weeks and no record at all. Either way the chart gets 0 weeks and the corrected curve.
    for (const Case& c :
         {Case{36, true, true, 36}, Case{37, true, false, 37}, Case{{}, true, true, 0}, Case{{}, false, true, 0}}) {
        test::TRecordingGrowthChart chart;
        // No growth rows are needed: the patient values are set even when there is no visit.
        const auto rows = GrowthRows({});
        const auto parents = ParentData(c.weeks, {}, {});
        // The parents' record may be null, and the parents' heights are then still given, as 0.
        LoadGrowthChart(chart, Bjorn(), c.withRecord ? parents.get() : nullptr, *rows);
        EXPECT_EQ(chart.patient.Value("CorrectedAgeCurve"), c.corrected) << c.weeks.toInt();
        EXPECT_EQ(chart.patient.Value("GAWeeks"), c.givenWeeks);
        EXPECT_EQ(chart.patient.Value("GADays"), 0);
        EXPECT_EQ(chart.patient.Value("MotherHeight"), 0.0);
    }
}

TEST(GrowthGraphVisitsTest, EveryRowBecomesAVisitInDateOrderAndAPointWithItsRow)
{
    test::TRecordingGrowthChart chart;
    const auto rows = GrowthRows(kRows);
    const QList<TGrowthChartPoint> points = LoadGrowthChart(chart, Bjorn(), nullptr, *rows);
    // Stops the test here if a visit is missing, since the lines below index up to the third one.
    ASSERT_EQ(chart.visits.size(), 3u);
    EXPECT_EQ(chart.Visit(0).Value("DateVisit"), kBirth.date()) << "the birth row is a visit too";
    EXPECT_EQ(chart.Visit(1).Value("DateVisit"), QDate(2016, 9, 2)) << "the date without its time";
    EXPECT_EQ(chart.Visit(1).Value("Height"), 76.5);
    EXPECT_FALSE(chart.Visit(1).Value("HeadCirc").isValid()) << "not measured";
    // A missing PH or testis value becomes 0, unlike the missing head circumference above, which
    // stays invalid.
    EXPECT_EQ(chart.Visit(1).Value("PH"), 0);
    EXPECT_EQ(chart.Visit(1).Value("TestisL"), 0);
    EXPECT_FALSE(chart.Visit(1).Value("Comment").isValid()) << "only a chart with templates takes comments";
    EXPECT_EQ(chart.Visit(2).Value("PH"), 2);
    EXPECT_EQ(chart.Visit(2).Value("TestisL"), 4);
    EXPECT_EQ(chart.Visit(2).Value("Weight"), 0.0) << "a weight of 0 is passed to a chart without templates";
    ASSERT_EQ(points.size(), 3);
    // Points follow the same date order as the visits, so index 1 is row 12 in both although that
    // row is first in the set.
    EXPECT_EQ(points[1].dataRowID, 12);
    EXPECT_EQ(points[1].date, QDate(2016, 9, 2));
    EXPECT_EQ(points[1].height, 76.5);
    EXPECT_EQ(points[1].weight, 10.1);
    EXPECT_EQ(points[2].dataRowID, 13);
}

TEST(GrowthGraphVisitsTest, AChartWithTemplatesTakesCommentsAndNoPubertyOrGestationalValues)
{
    test::TRecordingGrowthChart chart(true);
    const auto rows = GrowthRows(kRows);
    // At 30 weeks a chart without templates would be asked for the corrected curve, so the missing
    // values below are due to the templates and not to the data.
    const auto parents = ParentData(30, 1, 160.0);
    LoadGrowthChart(chart, Bjorn(), parents.get(), *rows);
    for (const char* name : {"ShowAllPubInfo", "CorrectedAgeCurve", "GAWeeks", "GADays", "Menarche"})
        EXPECT_FALSE(chart.patient.Value(name).isValid()) << name;
    EXPECT_EQ(chart.patient.Value("MotherHeight"), 160.0);
    EXPECT_EQ(chart.patient.Value("BL"), 50.5);
    EXPECT_EQ(chart.Visit(1).Value("Comment"), "one year");
    EXPECT_EQ(chart.Visit(0).Value("Comment"), "") << "always given";
    // The same row 13 gives a weight of 0.0 to a chart without templates. Here the value must be
    // absent, not zero.
    EXPECT_FALSE(chart.Visit(2).Value("Weight").isValid()) << "a weight of 0 is left out";
    EXPECT_FALSE(chart.Visit(2).Value("PH").isValid());
}

TEST(GrowthGraphVisitsTest, TheHintShowsTheDateAndTheValueOfItsField)
{
    TGrowthNamedValues visit;
    visit.SetValue("DateVisit", QDate(2016, 9, 2));
    visit.SetValue("Height", 76.5);
    visit.SetValue("Weight", 10.125);
    // Zero counts as not measured for the hint, which then shows the date alone. Comment and
    // TestisL are not set in this visit and give the same result.
    visit.SetValue("HeadCirc", 0.0);
    visit.SetValue("BMI", 17.30168);
    const QString date = DateToShortStr(QDate(2016, 9, 2));
    struct Case {
        const char* field;
        QString hint;
    };
    // The BMI is rounded to one decimal, 17.30168 to 17.3, while the weight keeps its three
    // decimals, 10.125.
    for (const Case& c : {Case{"Height", date + " Length: 76.5 cm"}, Case{"Weight", date + " Weight: 10.125 kg"},
                          Case{"BMI", date + " BMI: 17.3"}, Case{"HeadCirc", date}, Case{"Comment", date}, Case{"TestisL", date}})
        EXPECT_EQ(GrowthPointHint(visit, c.field), c.hint) << c.field;
    // Setting the value again replaces the 0, and the same field now has a text after the date.
    visit.SetValue("HeadCirc", 47.25);
    EXPECT_EQ(GrowthPointHint(visit, "HeadCirc"), date + " Head: 47.25 cm");
}

TEST(GrowthGraphVisitsTest, AClickedPointGivesEveryRowOfItsDateAndWeight)
{
    // Row 14 differs from row 12 in height alone and still matches. Row 15 fails on the weight,
    // 10.2, and row 16 on the date, one day later.
    const QList<TGrowthChartPoint> points{{QDate(2016, 9, 2), 76.5, 10.1, 12},
                                          {QDate(2016, 9, 2), 76.0, 10.1, 14},
                                          {QDate(2016, 9, 2), 76.5, 10.2, 15},
                                          {QDate(2016, 9, 3), 76.5, 10.1, 16}};
    TGrowthNamedValues visit;
    visit.SetValue("DateVisit", QDate(2016, 9, 2));
    visit.SetValue("Weight", 10.1);
    EXPECT_EQ(RowsOfPoint(points, visit), (QList<int>{12, 14}));
    // A weight that no point has gives an empty list, not the nearest row.
    visit.SetValue("Weight", 9.0);
    EXPECT_TRUE(RowsOfPoint(points, visit).isEmpty());
}

TEST(GrowthGraphVisitsTest, AStoredDefaultOfNinetyNineOrNoneGivesTheFirstChart)
{
    // 99 and an empty value both fall back to index 0, while 3 passes through unchanged. A result
    // of 0 therefore doesn't tell whether a default was stored.
    EXPECT_EQ(DefaultChartIndex(99), 0);
    EXPECT_EQ(DefaultChartIndex(QVariant()), 0);
    EXPECT_EQ(DefaultChartIndex(3), 3);
    EXPECT_EQ(DefaultChartIndex(0), 0);
}

} // namespace
} // namespace qor
