#pragma once

#include "TimeSerieGraphPoints.h"

#include <QDateTime>
#include <QList>

namespace qor {

// The ranges of the chart's axes over its points.
struct TTimeSerieAxes {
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
TTimeSerieAxes AxesOf(const QList<TTimeSeriePoint>& points);

// How many date labels of that width fit along the plot width, each with a gap of half its width:
// two at least, and over a span of days no more than one a day so no date is named twice.
int DateLabelCount(const TTimeSerieAxes& axes, double plotWidth, double labelWidth);

} // namespace qor
