/*
 * Checks the growth reference tables shipped as CSV resources against known values, against the
 * LMS formula and against the chart specifications that name them. The tests fetch tables by name
 * through ShippedReferenceTable; the names come from a fixed list of samples, from the resource
 * folder or from the chart specs, so a table added to the folder or to a chart is checked without
 * being listed here. Malformed input goes straight to ParseReferenceTable as bytes put together in
 * the test.
 */
#include "GrowthChartCatalog.h"
#include "GrowthReference.h"

#include <QDir>

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace qor {
namespace {

QStringList ShippedTableNames()
{
    QStringList names;
    // chopped(4) drops ".csv", so wfa_boys_0_5.csv gives wfa_boys_0_5, the form
    // ShippedReferenceTable takes.
    for (const QString& file : QDir(QStringLiteral(":/growthchart")).entryList({QStringLiteral("*.csv")}))
        names << file.chopped(4);
    return names;
}

TEST(GrowthReferenceTest, TheShippedTablesHoldTheWhoRowsOfTheirSpans)
{
    struct Case {
        const char* name;
        int rows;
        double firstX;
        double lastX;
        double firstMedian;
    };
    // Both ends of a span count: 61 to 228 in whole steps is 168 rows, while 45 to 110 in 131 rows
    // means steps of 0.5. The first median tells tables of equal span apart, as with lhfa_boys_0_2
    // and bfa_boys_0_2, both 25 rows from 0 to 24.
    for (const Case& c : {Case{"lhfa_boys_0_2", 25, 0, 24, 49.8842}, Case{"lhfa_girls_2_5", 37, 24, 60, 85.7153},
                          Case{"hfa_girls_5_19", 168, 61, 228, 109.6016}, Case{"wfa_boys_0_5", 61, 0, 60, 3.3464},
                          Case{"wfa_girls_5_10", 60, 61, 120, 18.2579}, Case{"bfa_boys_0_2", 25, 0, 24, 13.4069},
                          Case{"bfa_boys_5_19", 168, 61, 228, 15.2641}, Case{"wfl_girls_0_2", 131, 45, 110, 2.4607},
                          Case{"wfh_boys_2_5", 111, 65, 120, 7.4327}}) {
        const TGrowthReferenceTable& table = ShippedReferenceTable(c.name);
        EXPECT_EQ(table.x.size(), c.rows) << c.name;
        EXPECT_DOUBLE_EQ(table.x.first(), c.firstX) << c.name;
        EXPECT_DOUBLE_EQ(table.x.last(), c.lastX) << c.name;
        EXPECT_DOUBLE_EQ(table.m.first(), c.firstMedian) << c.name;
    }
    // An empty folder would let the loop over the names in the next test pass without a single
    // comparison; the count rules that out.
    EXPECT_EQ(ShippedTableNames().size(), 20) << "ten tables for each sex";
}

// X = M (1 + L S z)^(1/L): the published curves within two SD follow from the LMS columns, so
// no column was shifted or swapped on the way from the WHO workbooks.
TEST(GrowthReferenceTest, TheCurvesWithinTwoSdFollowFromTheLmsParametersOfTheirRow)
{
    for (const QString& name : ShippedTableNames()) {
        const TGrowthReferenceTable& table = ShippedReferenceTable(name);
        for (int row = 0; row < table.x.size(); ++row) {
            for (int z = -2; z <= 2; ++z) {
                const double l = table.l[row];
                // With L = 0 the exponent 1 / L does not exist, and the formula's limit M exp(S z)
                // takes its place. For L = 1, M = 2, S = 0.1 and z = 2 the power form gives 2 *
                // 1.2 = 2.4.
                const double expected = l == 0 ? table.m[row] * std::exp(table.s[row] * z)
                                               : table.m[row] * std::pow(1 + l * table.s[row] * z, 1 / l);
                // z doubles as the offset from the median's index, so z = -2 reads the curve two
                // places before it.
                const double published = table.curves[TGrowthReferenceTable::kMedianCurve + z][row];
                ASSERT_NEAR(published, expected, 0.051) << name.toStdString() << " X " << table.x[row] << " z " << z;
            }
        }
    }
}

TEST(GrowthReferenceTest, TheCurvesRunFromMinusThreeToPlusThreeSd)
{
    const TGrowthReferenceTable& table = ShippedReferenceTable("hfa_boys_5_19");
    // Starts at 1 because each curve is compared with the one before it; two equal or swapped
    // columns break the strict order.
    for (int curve = 1; curve < TGrowthReferenceTable::kCurveCount; ++curve)
        EXPECT_GT(table.curves[curve].last(), table.curves[curve - 1].last()) << curve;
    EXPECT_EQ(ReferenceCurveCaption(0), "-3 SD");
    EXPECT_EQ(ReferenceCurveCaption(TGrowthReferenceTable::kMedianCurve), "Median");
    // Index 0 is -3 SD, so index 5 is five steps up, at +2 SD.
    EXPECT_EQ(ReferenceCurveCaption(5), "+2 SD");
}

TEST(GrowthReferenceTest, AMalformedTableIsRefusedWithItsLine)
{
    const QByteArray header = "X,L,M,S,SD3neg,SD2neg,SD1neg,SD0,SD1,SD2,SD3\n";
    const QByteArray row = "0,1,2,0.1,1,1,1,2,3,3,3\n";
    struct Case {
        QByteArray csv;
        const char* message;
    };
    for (const Case& c : {Case{"X,L,M\n" + row, "line 1: not a growth reference header"},
                          Case{header + "0,1,2\n", "line 2: wrong number of columns"},
                          Case{header + row + "1,1,two,0.1,1,1,1,2,3,3,3\n", "line 3: not a number"},
                          Case{header + row + row, "line 3: X not ascending"}, Case{header, "line 2: no rows"}}) {
        try {
            ParseReferenceTable(c.csv);
            // Without this a parser that accepts the bad table would pass the test, as no
            // exception means no check below.
            ADD_FAILURE() << c.message;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(ShippedReferenceTable("hcfa_boys_0_2"), std::runtime_error) << "no head circumference is shipped";
}

TEST(GrowthReferenceTest, EveryTableTheChartsNameIsShippedForBothSexes)
{
    for (TGrowthGraphType type : {gtChildren, gtSchool}) {
        for (const TGrowthChartSpec& chart : GrowthChartSpecs(type)) {
            for (const TGrowthPanelSpec& panel : chart.panels) {
                for (const QString& table : panel.tables) {
                    // The specs name a table once with a place for the sex, which arg fills with
                    // the word used in the file names.
                    EXPECT_NO_THROW(ShippedReferenceTable(table.arg("boys"))) << table.toStdString();
                    EXPECT_NO_THROW(ShippedReferenceTable(table.arg("girls"))) << table.toStdString();
                }
            }
        }
    }
}

TEST(GrowthReferenceTest, OnlyTheWhoChartsHaveReferenceCurves)
{
    // A chart counts as soon as one of its panels names a table. The answers follow the order of
    // GrowthChartSpecs, so adding or moving a chart changes the lists expected below.
    const auto withReference = [](TGrowthGraphType type) {
        QList<bool> has;
        for (const TGrowthChartSpec& chart : GrowthChartSpecs(type)) {
            bool any = false;
            for (const TGrowthPanelSpec& panel : chart.panels)
                any = any || !panel.tables.isEmpty();
            has << any;
        }
        return has;
    };
    EXPECT_EQ(withReference(gtChildren),
              (QList<bool>{true, true, true, false, false, false, false, false, false, false, false, false}))
        << "extended, Turner and Down syndrome charts have none";
    EXPECT_EQ(withReference(gtSchool), (QList<bool>{true, true, false, false, false, false, false}));
}

} // namespace
} // namespace qor
