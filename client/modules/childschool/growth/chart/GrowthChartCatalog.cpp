/*
 * Holds the growth charts as fixed data: small builders make panel specs, chart functions group
 * them into charts, and two ordered lists of charts are built on the first call of
 * GrowthChartSpecs and shared from then on. A panel's age range stays in months even when its axis
 * shows years. Captions come from tables indexed by enum value, so the enums and those tables have
 * to change together.
 */
#include "GrowthChartCatalog.h"

namespace qor {
namespace {

constexpr double kMonths = 12;

// Years come in and months go out, and the end age alone picks the axis unit. Ages 2 to 7 give a
// year axis with the range 24 to 84, while ages 0 to 2 give a month axis with the range 0 to 24.
TGrowthPanelSpec ByAge(TGrowthMeasure measure, double fromYears, double toYears, QStringList tables)
{
    const TGrowthAxis axis = toYears <= 2 ? TGrowthAxis::AgeMonths : TGrowthAxis::AgeYears;
    return {measure, axis, fromYears * kMonths, toYears * kMonths, std::move(tables)};
}

TGrowthPanelSpec ByHeight(double fromCm, double toCm, QStringList tables)
{
    return {TGrowthMeasure::Weight, TGrowthAxis::Height, fromCm, toCm, std::move(tables)};
}

// The same panels on plain axes: no reference is shipped for the chart.
TGrowthChartSpec Plain(TGrowthChartSpec chart)
{
    // The chart was passed by value, so clearing the tables leaves the caller's chart as it was.
    for (TGrowthPanelSpec& panel : chart.panels)
        panel.tables.clear();
    return chart;
}

const QStringList kLength0To2{"lhfa_%1_0_2"};
const QStringList kHeight2To19{"lhfa_%1_2_5", "hfa_%1_5_19"};
const QStringList kWeight0To10{"wfa_%1_0_5", "wfa_%1_5_10"};

TGrowthChartSpec Infant()
{
    return {{ByAge(TGrowthMeasure::Height, 0, 2, kLength0To2), ByAge(TGrowthMeasure::Weight, 0, 2, {"wfa_%1_0_5"}),
             ByAge(TGrowthMeasure::HeadCirc, 0, 2, {}), ByHeight(45, 110, {"wfl_%1_0_2"})}};
}

TGrowthChartSpec Preschool()
{
    return {{ByAge(TGrowthMeasure::Height, 2, 7, kHeight2To19), ByAge(TGrowthMeasure::Weight, 2, 7, kWeight0To10),
             ByHeight(65, 120, {"wfh_%1_2_5"})}};
}

TGrowthChartSpec InfantAndPreschool()
{
    // The length tables go before the height tables because the panel appends rows in list order
    // to one curve, which has to run from left to right.
    return {{ByAge(TGrowthMeasure::Height, 0, 7, kLength0To2 + kHeight2To19), ByAge(TGrowthMeasure::Weight, 0, 7, kWeight0To10),
             ByAge(TGrowthMeasure::HeadCirc, 0, 2, {})}};
}

TGrowthChartSpec SchoolHeightAndWeight()
{
    return {{ByAge(TGrowthMeasure::Height, 5, 18, kHeight2To19), ByAge(TGrowthMeasure::Weight, 5, 18, kWeight0To10)}};
}

TGrowthChartSpec SchoolHeightAndBmi()
{
    return {
        {ByAge(TGrowthMeasure::Height, 2, 18, kHeight2To19), ByAge(TGrowthMeasure::Bmi, 2, 18, {"bfa_%1_2_5", "bfa_%1_5_19"})}};
}

// The position in this list is the chart's index and has to match the list of chart names. That is
// why equal plain charts are repeated instead of being shared.
QList<TGrowthChartSpec> ChildCharts()
{
    return {Infant(),
            Preschool(),
            InfantAndPreschool(),
            Plain(Infant()),
            Plain(Preschool()),
            Plain(InfantAndPreschool()),
            Plain(Infant()),
            Plain(Infant()),
            Plain(Preschool()),
            Plain(Preschool()),
            Plain(InfantAndPreschool()),
            Plain(InfantAndPreschool())};
}

QList<TGrowthChartSpec> SchoolCharts()
{
    return {SchoolHeightAndWeight(),        SchoolHeightAndBmi(),           {{ByHeight(100, 190, {})}},
            Plain(SchoolHeightAndWeight()), Plain(SchoolHeightAndWeight()), Plain(SchoolHeightAndWeight()),
            Plain(SchoolHeightAndBmi())};
}

} // namespace

const TGrowthMeasureInfo& MeasureInfo(TGrowthMeasure measure)
{
    // The enum value is the row index, so the rows keep the order of TGrowthMeasure: Bmi is 3 and
    // reads the last row.
    static const TGrowthMeasureInfo infos[] = {{"Height", "Length/height for age", "Length/height (cm)", 40, 200},
                                               {"Weight", "Weight for age", "Weight (kg)", 0, 100},
                                               {"HeadCirc", "Head circumference for age", "Head circumference (cm)", 30, 60},
                                               {"BMI", "BMI for age", "BMI (kg/m²)", 10, 35}};
    return infos[static_cast<int>(measure)];
}

const TGrowthAxisInfo& AxisInfo(TGrowthAxis axis)
{
    static const TGrowthAxisInfo infos[] = {{"Age (months)", 3}, {"Age (years)", 1}, {"Length/height (cm)", 5}};
    return infos[static_cast<int>(axis)];
}

QString TGrowthPanelSpec::Title() const
{
    return axis == TGrowthAxis::Height ? QStringLiteral("Weight for length/height")
                                       : QString::fromUtf8(MeasureInfo(measure).title);
}

QString TGrowthPanelSpec::Field() const
{
    return QString::fromUtf8(MeasureInfo(measure).field);
}

const QList<TGrowthChartSpec>& GrowthChartSpecs(TGrowthGraphType type)
{
    static const QList<TGrowthChartSpec> children = ChildCharts();
    static const QList<TGrowthChartSpec> school = SchoolCharts();
    // A value other than gtSchool gives the children's charts.
    return type == gtSchool ? school : children;
}

} // namespace qor
