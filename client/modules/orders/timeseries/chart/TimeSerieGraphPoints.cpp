/*
 * Reads the first series of a graph document, converts its OLE dates and keeps the points inside
 * the date window, tracking their first and last times along the way.
 */
#include "TimeSerieGraphPoints.h"

#include "DateUtils.h"
#include "TSGraphDataXml.h"

namespace qor {

TTimeSerieGraphPoints GraphPointsOf(const QString& documentText, const QDate& from, const QDate& to, const QDate& today)
{
    IXMLGraphData document = LoadGraphData(documentText);
    TXMLSerie serie = document.Root().Serie().Items(0);
    TTimeSerieGraphPoints result;
    result.title = serie.Title();

    QList<TDateChartPoint> items;
    IXMLGraphItemList list = serie.GraphItem();
    items.reserve(list.Count());
    for (int index = 0; index < list.Count(); ++index) {
        TXMLGraphItem item = list.Items(index);
        items.append({OleDateToDateTime(item.XAxis()), item.YAxis()});
    }
    // Decided from all items, before the window is applied, so the floor may be present with
    // inWindow at 0.
    if (const std::optional<TDateChartPoint> floor = ZeroFloorPoint(items, today))
        result.points.append(*floor);

    const QDateTime start = from.startOfDay();
    // Midnight after the last day is exclusive, so a point at 23:59 on that day still counts.
    const QDateTime end = to.addDays(1).startOfDay();
    for (const auto& [x, y] : items) {
        if (x >= end || x < start)
            continue;
        // Points need not be sorted by date, so both ends are compared for each one.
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
