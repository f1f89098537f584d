/*
 * Checks the rules behind the watch lists without a frame or a server: how days are counted, which
 * group an order falls into, when its days are marked and which rows a filter keeps. Each test
 * runs a table of cases against one function. Dates are measured from a fixed day, so the results
 * do not depend on when the tests run.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "LabFacade.h"
#include "LabWatchRules.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace LabWatch;

const QDate kToday(2026, 3, 10);
const QDateTime kNow(kToday, QTime(14, 0));

TEST(LabWatchRulesTest, OrdersSortByTheDaysToOrSinceTheirSampleTimeElseSinceTheirDate)
{
    // The sort count goes by calendar dates and has no sign: 23:00 five days ago is 5, and sample
    // times three days ahead and two days back give 3 and 2. The order's own date counts only when
    // no sample time is requested.
    const struct {
        QDateTime dataDate;
        QDateTime requested;
        int days;
    } cases[] = {
        {QDateTime(kToday.addDays(-5), QTime(23, 0)), {}, 5},
        {QDateTime(kToday, QTime(1, 0)), {}, 0},
        {QDateTime(kToday.addDays(-9), QTime(8, 0)), QDateTime(kToday.addDays(3), QTime(9, 0)), 3},
        {QDateTime(kToday.addDays(-9), QTime(8, 0)), QDateTime(kToday.addDays(-2), QTime(23, 0)), 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OrderDayCount(c.dataDate, c.requested, kToday), c.days) << c.dataDate.toString().toStdString();
}

TEST(LabWatchRulesTest, AnOrderDueLaterIsFutureAndOneDueTodayWaitsForItsAnswer)
{
    // The date decides and not the hour. Midnight tomorrow is already future, even for a partly
    // answered order, while 23:59 today still waits for its answer.
    const QDateTime tomorrow(kToday.addDays(1), QTime(0, 0));
    const QDateTime today(kToday, QTime(23, 59));
    EXPECT_EQ(OrderGroupOf(tomorrow, true, kToday), TOrderGroup::Future);
    EXPECT_EQ(OrderGroupOf(today, false, kToday), TOrderGroup::NotAnswered);
    EXPECT_EQ(OrderGroupOf(today, true, kToday), TOrderGroup::PartlyAnswered);
    EXPECT_EQ(OrderGroupOf({}, false, kToday), TOrderGroup::NotAnswered);
}

TEST(LabWatchRulesTest, TheDaysCellCountsWholeDaysAndMarksThoseAboveTheThreshold)
{
    // The cell counts full periods of 24 hours for past days. Forty hours before 14:00 on 10 March
    // is 22:00 on 8 March: the date lies two days back but the cell says 1. Future days go by the
    // date, so 08:00 tomorrow is "+1" though only 18 hours away.
    const struct {
        QDateTime dataDate;
        QDateTime requested;
        QDate date;
        QString days;
        bool highlighted;
    } cases[] = {
        {kNow.addDays(-2), {}, kToday.addDays(-2), QStringLiteral("2"), true},
        {kNow.addDays(-1), {}, kToday.addDays(-1), QStringLiteral("1"), false},
        {kNow.addSecs(-40 * 3600), {}, kToday.addDays(-2), QStringLiteral("1"), false},
        {kNow.addDays(-20), QDateTime(kToday.addDays(1), QTime(8, 0)), kToday.addDays(1), QStringLiteral("+1"), false},
        {kNow.addDays(-20), QDateTime(kToday.addDays(30), QTime(8, 0)), kToday.addDays(30), QStringLiteral("+30"), false},
        {kNow.addDays(-20), kNow.addDays(-3), kToday.addDays(-3), QStringLiteral("3"), true},
    };
    for (const auto& c : cases) {
        // The last argument is the threshold. With 1, the cells "2" and "3" are marked, "1" is
        // not, and "+30" stays unmarked because it lies ahead.
        const TOrderDays days = OrderDaysOf(c.dataDate, c.requested, kNow, 1);
        EXPECT_EQ(days.date, c.date) << c.days.toStdString();
        EXPECT_EQ(days.days, c.days);
        EXPECT_EQ(days.highlighted, c.highlighted) << c.days.toStdString();
    }
}

TEST(LabWatchRulesTest, TheFilterKeepsRowsHoldingEveryChosenIdAndOnlyPathologicalWhenAsked)
{
    using namespace LabFacade::Fields;
    DataSet rows;
    for (const QString& field : {kAddressID, QStringLiteral("OwnedBy")})
        rows.AddFieldDef({field, FieldType::Integer});
    rows.AddFieldDef({kPathologicalResult, FieldType::Boolean});
    const std::tuple<int, int, bool> values[] = {{1, 10, false}, {1, 11, true}, {2, 10, true}};
    for (const auto& [address, owner, pathological] : values) {
        rows.Append();
        rows.FieldByName(kAddressID).SetAsInteger(address);
        rows.FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(owner);
        rows.FieldByName(kPathologicalResult).SetAsBoolean(pathological);
        rows.Post();
    }
    // FilterOf returns an empty filter here, which converts to false.
    EXPECT_FALSE(FilterOf({}, false)) << "nothing chosen filters nothing";
    // All conditions must hold together. Address 1 matches the first two rows, and adding owner 10
    // leaves the first. Owner 10 with only pathological results leaves the third, and address 3
    // matches none.
    const struct {
        QList<TFilterCondition> conditions;
        bool onlyPathological;
        int count;
    } cases[] = {
        {{{kAddressID, 1}}, false, 2},
        {{{kAddressID, 1}, {QStringLiteral("OwnedBy"), 10}}, false, 1},
        {{}, true, 2},
        {{{QStringLiteral("OwnedBy"), 10}}, true, 1},
        {{{kAddressID, 3}}, false, 0},
    };
    for (const auto& c : cases) {
        rows.SetFilter(FilterOf(c.conditions, c.onlyPathological));
        rows.SetFiltered(true);
        EXPECT_EQ(rows.RecordCount(), c.count) << c.conditions.size() << c.onlyPathological;
        rows.SetFiltered(false);
    }
}

} // namespace
} // namespace qor
