/*
 * Checks how a series of item values becomes chart points, and how a number is read from text,
 * without a window or a database. Series builds a data set in memory, MeasurementGraphPointsOf
 * turns it into points plus a count, a first and last date and a time-of-day flag, and the tests
 * compare these. The day passed as today is fixed, so results don't depend on when the tests run.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "MeasurementFacade.h"
#include "MeasurementGraphPoints.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MeasurementFacade::Fields;

const QDate kToday(2024, 6, 1);

// The item values of a series, each a value and its day in March 2024 at that time.
std::unique_ptr<DataSet> Series(const QList<std::tuple<const char*, int, QTime>>& values)
{
    auto series = std::make_unique<DataSet>();
    // The fields come from the facade's own definition, so the rows have the layout the point
    // builder reads.
    for (const FieldDef& def : MeasurementFacade::SeriesFields())
        series->AddFieldDef(def);
    for (const auto& [value, day, time] : values) {
        series->Append();
        series->FieldByName(kTermValue).SetAsString(QString::fromUtf8(value));
        series->FieldByName(kItemDate).SetAsDateTime(QDateTime(QDate(2024, 3, day), time));
        series->Post();
    }
    return series;
}

QDateTime March(int day, QTime time = QTime(0, 0))
{
    return QDateTime(QDate(2024, 3, day), time);
}

// The second case gives 2500 on day 4 and then on day 2: the points come out by date, with an
// extra (day 2, 0) in front. 1800 itself is not above the limit, and 2500 followed by 2600 is not
// constant, so neither gets a floor.
TEST(MeasurementGraphPointsTest, OnlyAConstantValueAbove1800StandsOnAZeroFloorAtItsFirstDate)
{
    const QTime midnight(0, 0);
    const struct {
        QList<std::tuple<const char*, int, QTime>> values;
        QList<std::pair<QDateTime, double>> points;
    } cases[] = {
        {{{"1.5", 1, midnight}, {"1.5", 2, midnight}, {"1.5", 3, midnight}}, {{March(1), 1.5}, {March(2), 1.5}, {March(3), 1.5}}},
        {{{"2500", 4, midnight}, {"2500", 2, midnight}}, {{March(2), 0}, {March(2), 2500}, {March(4), 2500}}},
        {{{"1800", 2, midnight}}, {{March(2), 1800}}},
        {{{"2500", 2, midnight}, {"2600", 3, midnight}}, {{March(2), 2500}, {March(3), 2600}}},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<DataSet> series = Series(c.values);
        const TMeasurementGraphPoints graph = MeasurementGraphPointsOf(*series, kToday);
        QList<std::pair<QDateTime, double>> points;
        for (const TDateChartPoint& point : graph.points)
            points.append({point.x, point.y});
        EXPECT_EQ(points, c.points) << c.values.size();
    }
}

TEST(MeasurementGraphPointsTest, TextValuesAreSkippedAndKeepOutOfTheDateRange)
{
    const std::unique_ptr<DataSet> series = Series({{"pos", 1, QTime(0, 0)},
                                                    {"64", 3, QTime(0, 0)},
                                                    {"", 4, QTime(0, 0)},
                                                    {"66", 9, QTime(0, 0)},
                                                    {"neg", 20, QTime(0, 0)}});
    // "pos" on day 1 and "neg" on day 20 lie outside the numbers, so the range must be day 3 to
    // day 9.
    const TMeasurementGraphPoints graph = MeasurementGraphPointsOf(*series, kToday);
    EXPECT_EQ(graph.drawn, 2);
    EXPECT_EQ(graph.first, March(3));
    EXPECT_EQ(graph.last, March(9));
    EXPECT_FALSE(graph.hasTimeOfDay);

    const std::unique_ptr<DataSet> words = Series({{"pos", 1, QTime(0, 0)}});
    EXPECT_EQ(MeasurementGraphPointsOf(*words, kToday).drawn, 0);
    EXPECT_TRUE(MeasurementGraphPointsOf(*words, kToday).points.isEmpty());
}

TEST(MeasurementGraphPointsTest, ATimeOfDayInWholeMinutesAsksForTimesOnTheDateAxis)
{
    const struct {
        QTime time;
        bool withTimes;
    } cases[] = {{QTime(8, 30), true}, {QTime(0, 0), false}, {QTime(0, 0, 30), false}};
    // Seconds alone don't count: 00:00:30 has hour and minute zero and is treated like midnight.
    for (const auto& c : cases) {
        const std::unique_ptr<DataSet> series = Series({{"64", 1, QTime(0, 0)}, {"65", 2, c.time}});
        EXPECT_EQ(MeasurementGraphPointsOf(*series, kToday).hasTimeOfDay, c.withTimes) << c.time.toString().toStdString();
    }
}

TEST(MeasurementGraphPointsTest, NumbersAreReadInTheUsersFormat)
{
    // The default locale is shared by the whole process, so it is put back at the end; the EXPECT
    // checks between don't leave the test early.
    const QLocale shown = QLocale();
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    EXPECT_EQ(MeasurementNumber(QStringLiteral("1,5")), 1.5);
    EXPECT_EQ(MeasurementNumber(QStringLiteral(" 72 ")), 72);
    EXPECT_EQ(MeasurementNumber(QStringLiteral("pos")), std::nullopt);
    QLocale::setDefault(shown);
}

} // namespace
} // namespace qor
