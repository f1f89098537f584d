#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>

#include <optional>

namespace qor {

// A point of a date chart: when, and the value.
struct TDateChartPoint {
    QDateTime x;
    double y = 0;
};

// The ranges of the chart's axes over its points.
struct TDateChartAxes {
    double low = 0;
    double high = 1;
    QDateTime start;
    QDateTime end;
    // The points span a day or more: the date axis names dates without a time.
    bool spansDays = false;
};

// The value axis runs from the lowest to the highest value; one value alone gets a tenth of it
// (at least 1) on either side. The date axis runs from the first to the last point; one moment
// alone sits in the middle of the day before to the day after. Empty points give the defaults.
TDateChartAxes DateChartAxesOf(const QList<TDateChartPoint>& points);

// How many date labels of that width fit along the plot width, each with a gap of half its width:
// two at least, and over a span of days no more than one a day so no date is named twice.
int DateLabelCount(const TDateChartAxes& axes, double plotWidth, double labelWidth);

// When the values are one and the same above 1800, the point at 0 that goes first so the line
// does not float: dated at the earlier of the first value and the start of today. None else.
std::optional<TDateChartPoint> ZeroFloorPoint(const QList<TDateChartPoint>& values, const QDate& today);

} // namespace qor
