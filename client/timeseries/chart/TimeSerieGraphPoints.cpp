/*
 * Turns the graph document into the points to draw within a window of days. The first pass reads
 * every item to see whether the value ever changes, which decides about an extra point at zero;
 * the second keeps the items inside the window and records their first and last time, their number
 * and whether any has a time of day. Only the first series of the document is used.
 */
#include "TimeSerieGraphPoints.h"

#include "DateUtils.h"
#include "TSGraphDataXml.h"

#include <optional>

namespace qor {

namespace {

constexpr double kFloorAbove = 1800;

} // namespace

TTimeSerieGraphPoints GraphPointsOf(const QString& documentText, const QDate& from, const QDate& to, const QDate& today)
{
    IXMLGraphData document = LoadGraphData(documentText);
    TXMLSerie serie = document.Root().Serie().Items(0);
    TTimeSerieGraphPoints result;
    result.title = serie.Title();

    QList<std::pair<double, double>> items;
    IXMLGraphItemList list = serie.GraphItem();
    items.reserve(list.Count());
    for (int index = 0; index < list.Count(); ++index) {
        TXMLGraphItem item = list.Items(index);
        items.append({item.XAxis(), item.YAxis()});
    }

    int changes = 0;
    std::optional<double> lastValue;
    double floorX = DateTimeToOleDate(today.startOfDay());
    for (const auto& [x, y] : items) {
        // The first value counts as a change, so 5, 5, 5 gives one change and 5, 7, 5 gives three.
        if (!lastValue || *lastValue != y) {
            ++changes;
            floorX = std::min(floorX, x);
        }
        lastValue = y;
    }
    // One change means all values are equal. If that value is above the limit, a point at zero is
    // put in front, at the first item's time or the start of today, whichever is earlier. It
    // ignores the window and is not counted in inWindow.
    if (changes == 1 && *lastValue > kFloorAbove)
        result.points.append({OleDateToDateTime(floorX), 0});

    const QDateTime start = from.startOfDay();
    // The last day counts in full: with a "to" of 5 March the window ends before 6 March 00:00, so
    // a point at 23:59 on the 5th stays.
    const QDateTime end = to.addDays(1).startOfDay();
    for (const auto& [oleX, y] : items) {
        const QDateTime x = OleDateToDateTime(oleX);
        if (x >= end || x < start)
            continue;
        // The inWindow == 0 test lets the first kept point set both limits, which hold no time
        // yet.
        if (result.inWindow == 0 || x < result.first)
            result.first = x;
        if (result.inWindow == 0 || x > result.last)
            result.last = x;
        result.hasTimeOfDay = result.hasTimeOfDay || x.time().hour() != 0 || x.time().minute() != 0;
        ++result.inWindow;
        result.points.append({x, y});
    }
    return result;
}

} // namespace qor
