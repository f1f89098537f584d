/*
 * Works out the value range, time range and date label count for a chart of dated points, and an
 * extra point at zero for some flat series.
 */
#include "DateChartAxes.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

constexpr qint64 kMSecsPerDay = 24 * 60 * 60 * 1000;
constexpr double kLonePadShare = 0.1;
constexpr double kLeastLonePad = 1;
constexpr int kLeastLabels = 2;
constexpr double kFloorAbove = 1800;

} // namespace

TDateChartAxes DateChartAxesOf(const QList<TDateChartPoint>& points)
{
    TDateChartAxes axes;
    if (points.isEmpty())
        return axes;
    const auto [lowest, highest] = std::minmax_element(points.begin(), points.end(),
                                                       [](const auto& a, const auto& b) { return a.y < b.y; });
    const auto [first, last] = std::minmax_element(points.begin(), points.end(),
                                                   [](const auto& a, const auto& b) { return a.x < b.x; });
    axes.low = lowest->y;
    axes.high = highest->y;
    if (axes.high == axes.low) {
        // A flat series gets room on both sides: 50 becomes 45 to 55, while 3 gets the least pad
        // and becomes 2 to 4.
        const double pad = std::max(std::abs(axes.low) * kLonePadShare, kLeastLonePad);
        axes.low -= pad;
        axes.high += pad;
    }
    axes.start = first->x;
    axes.end = last->x;
    if (axes.start == axes.end) {
        axes.start = axes.start.addDays(-1);
        axes.end = axes.end.addDays(1);
    }
    axes.spansDays = axes.start.msecsTo(axes.end) >= kMSecsPerDay;
    return axes;
}

int DateLabelCount(const TDateChartAxes& axes, double plotWidth, double labelWidth)
{
    // Half a label is left free between labels, and the lower bound avoids dividing by zero.
    const double step = std::max(labelWidth * 1.5, 1.0);
    int count = std::max(kLeastLabels, int(plotWidth / step));
    // No more labels than dates: three days allow four, even where the width has room for five.
    if (axes.spansDays)
        count = std::min(count, std::max(kLeastLabels, int(axes.start.msecsTo(axes.end) / kMSecsPerDay) + 1));
    return count;
}

std::optional<TDateChartPoint> ZeroFloorPoint(const QList<TDateChartPoint>& values, const QDate& today)
{
    if (values.isEmpty() || values.first().y <= kFloorAbove)
        return std::nullopt;
    // Only a series whose values all equal the first, above the limit, gets the point.
    const double value = values.first().y;
    if (!std::all_of(values.begin(), values.end(), [value](const TDateChartPoint& point) { return point.y == value; }))
        return std::nullopt;
    // Placed at the first value or the start of today, whichever is earlier.
    return TDateChartPoint{std::min(values.first().x, today.startOfDay()), 0};
}

} // namespace qor
