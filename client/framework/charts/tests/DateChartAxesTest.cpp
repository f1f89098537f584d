/*
 * Checks the pure calculations behind the date chart: axis ranges, the number of date labels and
 * the zero floor point. Points are built by At as offsets in days from one fixed noon, so the
 * expected dates follow from the same base and do not depend on the current day. Most tests run a
 * table of cases through one function and print the inputs of a failing case.
 */
#include "DateChartAxes.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

const QDateTime kNoon(QDate(2026, 12, 14), QTime(12, 0));

// Fractions of a day work too: 0.5 becomes 43,200,000 milliseconds, which is midnight after the
// noon.
TDateChartPoint At(double daysLater, double value)
{
    return {kNoon.addMSecs(qint64(daysLater * 24 * 60 * 60 * 1000)), value};
}

TEST(DateChartAxesTest, TheValueAxisPadsALoneOrFlatValueAndKeepsARealSpan)
{
    const struct {
        QList<TDateChartPoint> points;
        double low;
        double high;
    } cases[] = {
        {{At(0, 58)}, 52.2, 63.8}, {{At(0, 58), At(3, 58)}, 52.2, 63.8},
        {{At(0, -20)}, -22, -18},  {{At(0, 0.5)}, -0.5, 1.5},
        {{At(0, 0)}, -1, 1},       {{At(0, 58), At(3, 61), At(5, 57)}, 57, 61},
    };
    for (const auto& c : cases) {
        const TDateChartAxes axes = DateChartAxesOf(c.points);
        EXPECT_DOUBLE_EQ(axes.low, c.low) << c.points.first().y;
        EXPECT_DOUBLE_EQ(axes.high, c.high) << c.points.first().y;
    }
}

TEST(DateChartAxesTest, ALoneMomentSitsInTheMiddleOfThreeDays)
{
    // Two points at one moment count as a lone moment, even though their values differ.
    for (const QList<TDateChartPoint>& points : {QList{At(0, 58)}, QList{At(0, 58), At(0, 60)}}) {
        const TDateChartAxes axes = DateChartAxesOf(points);
        EXPECT_EQ(axes.start, kNoon.addDays(-1));
        EXPECT_EQ(axes.end, kNoon.addDays(1));
        EXPECT_TRUE(axes.spansDays);
    }
}

TEST(DateChartAxesTest, TheDateAxisRunsFromTheFirstToTheLastPointInAnyOrder)
{
    const TDateChartAxes days = DateChartAxesOf({At(4, 1), At(-2, 2), At(1, 3)});
    EXPECT_EQ(days.start, At(-2, 0).x);
    EXPECT_EQ(days.end, At(4, 0).x);
    EXPECT_TRUE(days.spansDays);
    const TDateChartAxes hours = DateChartAxesOf({At(0, 1), At(0.5, 2)});
    EXPECT_EQ(hours.end, kNoon.addSecs(12 * 60 * 60));
    EXPECT_FALSE(hours.spansDays);
}

TEST(DateChartAxesTest, NoPointsGiveTheDefaultAxes)
{
    const TDateChartAxes axes = DateChartAxesOf({});
    EXPECT_FALSE(axes.start.isValid());
    EXPECT_DOUBLE_EQ(axes.low, 0);
    EXPECT_DOUBLE_EQ(axes.high, 1);
}

TEST(DateChartAxesTest, AsManyDateLabelsAsFitButNoDateTwice)
{
    const TDateChartAxes year = DateChartAxesOf({At(0, 1), At(365, 2)});
    const TDateChartAxes threeDays = DateChartAxesOf({At(0, 1)});
    const TDateChartAxes hours = DateChartAxesOf({At(0, 1), At(0.5, 2)});
    const struct {
        const TDateChartAxes& axes;
        double plotWidth;
        double labelWidth;
        int count;
    } cases[] = {
        {year, 600, 100, 4},       {year, 1500, 100, 10},  {year, 100, 100, 2}, {year, 600, 0, 366},
        {threeDays, 1500, 100, 3}, {hours, 1500, 100, 10}, {hours, 0, 100, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateLabelCount(c.axes, c.plotWidth, c.labelWidth), c.count) << c.plotWidth << " " << c.labelWidth;
}

TEST(DateChartAxesTest, OneConstantValueAbove1800StandsOnAZeroFloorAtTheEarlierOfItsDateAndToday)
{
    const QDate today = kNoon.date();
    const struct {
        QList<TDateChartPoint> values;
        std::optional<QDateTime> floor;
    } cases[] = {
        {{At(-3, 2500), At(-1, 2500)}, At(-3, 0).x},
        {{At(2, 2500)}, today.startOfDay()},
        {{At(-3, 1800)}, std::nullopt},
        {{At(-3, 1.5), At(-2, 1.5), At(-1, 1.5)}, std::nullopt},
        {{At(-3, 2500), At(-2, 2600)}, std::nullopt},
        {{At(-3, 2500), At(-2, 2600), At(-1, 2500)}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<TDateChartPoint> floor = ZeroFloorPoint(c.values, today);
        ASSERT_EQ(floor.has_value(), c.floor.has_value()) << c.values.size();
        if (floor) {
            EXPECT_EQ(floor->x, *c.floor);
            EXPECT_DOUBLE_EQ(floor->y, 0);
        }
    }
}

} // namespace
} // namespace qor
