#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qor {

// What a panel plots upwards: the visit's value of that name.
enum class TGrowthMeasure { Height, Weight, HeadCirc, Bmi };
// What a panel plots across: the age at the visit in months or in years, or the visit's height.
enum class TGrowthAxis { AgeMonths, AgeYears, Height };

// How a measure is named and shown.
struct TGrowthMeasureInfo {
    const char* field;      // the visit's value name
    const char* title;      // of a panel over age
    const char* valueTitle; // of the value axis
    double plainLow;        // the span on plain axes before the child has a point there
    double plainHigh;
};
const TGrowthMeasureInfo& MeasureInfo(TGrowthMeasure measure);

struct TGrowthAxisInfo {
    const char* title;
    double tickInterval;
};
const TGrowthAxisInfo& AxisInfo(TGrowthAxis axis);

// One panel of a chart. From and To are months on the age axes, centimetres on the height
// axis. Tables name the shipped reference tables in ascending X, "%1" standing for "boys" or
// "girls"; none when no reference is shipped for the panel.
struct TGrowthPanelSpec {
    TGrowthMeasure measure;
    TGrowthAxis axis;
    double from;
    double to;
    QStringList tables;

    QString Title() const;
    // The visit's value name of the measure: "Height", "Weight", "HeadCirc" or "BMI".
    QString Field() const;
};

struct TGrowthChartSpec {
    QList<TGrowthPanelSpec> panels;
};

// The graph types in the chart's order: the children's charts first, then the school charts.
enum TGrowthGraphType { gtChildren = 0, gtSchool = 1 };

// The charts of a graph type, by the index of their names in the chart lists.
const QList<TGrowthChartSpec>& GrowthChartSpecs(TGrowthGraphType type);

} // namespace qor
