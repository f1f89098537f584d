/*
 * Checks how GraphPointsOf turns a graph document and a date window into chart points. Document
 * writes the test points as XML, with dates as OLE numbers, and Day counts back from a set date,
 * so each case runs the same path from text to points as the chart does.
 */
#include "DateUtils.h"
#include "TSGraphDataXml.h"
#include "TimeSerieGraphPoints.h"
#include "XmlError.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// A set day rather than the clock keeps the expected points the same on every run.
const QDate kToday(2025, 6, 15);

QString Document(const QList<std::pair<QDateTime, double>>& points)
{
    IXMLGraphData document = NewGraphData();
    TXMLSerie serie = document.Root().Serie().Add();
    serie.SetTitle(QStringLiteral("Hb"));
    for (const auto& [x, y] : points) {
        TXMLGraphItem item = serie.GraphItem().Add();
        item.SetXAxis(DateTimeToOleDate(x));
        item.SetYAxis(y);
    }
    // A second series without points; the title expected below is still "Hb", that of the first.
    document.Root().Serie().Add().SetTitle(QStringLiteral("not shown"));
    return document.ToString();
}

QDateTime Day(int daysBack, QTime time = QTime(0, 0))
{
    return QDateTime(kToday.addDays(-daysBack), time);
}

TEST(GraphPointsTest, ARowOfOneValueAbove1800GetsAFloorPointAtZero)
{
    const struct {
        // The limit itself stays without a floor: 2000 gives four points, 1800 gives three.
        double value;
        bool floor;
    } cases[] = {{2000, true}, {1800, false}};
    for (const auto& c : cases) {
        const TTimeSerieGraphPoints graph = GraphPointsOf(Document({{Day(30), c.value}, {Day(20), c.value}, {Day(10), c.value}}),
                                                          kToday.addYears(-100), kToday.addYears(10), kToday);
        EXPECT_EQ(graph.title, QStringLiteral("Hb"));
        ASSERT_EQ(graph.points.size(), c.floor ? 4 : 3) << c.value;
        // The added floor point is not counted as a point of the window.
        EXPECT_EQ(graph.inWindow, 3);
        if (c.floor) {
            EXPECT_EQ(graph.points[0].x, Day(30));
            EXPECT_EQ(graph.points[0].y, 0);
        }
    }
}

TEST(GraphPointsTest, TheDateWindowKeepsWholeDaysAndTellsWhetherTimesOfDayAreShown)
{
    const QString document = Document({{Day(30), 1}, {Day(20, QTime(23, 59)), 2}, {Day(10, QTime(8, 30)), 3}});
    // The window ends 20 days back, and the point at 23:59 on that day must still be inside.
    const TTimeSerieGraphPoints narrow = GraphPointsOf(document, kToday.addDays(-25), kToday.addDays(-20), kToday);
    ASSERT_EQ(narrow.points.size(), 1);
    EXPECT_EQ(narrow.points[0].y, 2);
    EXPECT_TRUE(narrow.hasTimeOfDay);
    // Only the midnight point 30 days back falls in this window, so no time of day is reported
    // although the document has two.
    const TTimeSerieGraphPoints dateOnly = GraphPointsOf(document, kToday.addDays(-40), kToday.addDays(-29), kToday);
    EXPECT_FALSE(dateOnly.hasTimeOfDay);
    EXPECT_EQ(dateOnly.first, Day(30));
    EXPECT_EQ(GraphPointsOf(document, kToday.addDays(-9), kToday, kToday).inWindow, 0);
    const TTimeSerieGraphPoints all = GraphPointsOf(document, kToday.addDays(-30), kToday, kToday);
    EXPECT_EQ(all.first, Day(30));
    EXPECT_EQ(all.last, Day(10, QTime(8, 30)));
}

TEST(GraphPointsTest, ADocumentWithoutSerieRaisesTheXmlError)
{
    // The first text is well-formed but has no Serie; the second never closes its root.
    EXPECT_THROW(GraphPointsOf(QStringLiteral("<GraphData><Title>Title</Title></GraphData>"), kToday, kToday, kToday), XmlError);
    EXPECT_THROW(GraphPointsOf(QStringLiteral("<GraphData>"), kToday, kToday, kToday), XmlError);
}

} // namespace
} // namespace qor
