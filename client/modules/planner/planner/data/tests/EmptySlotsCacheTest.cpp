/*
 * Checks the counting of free slots per code within one day and the cache that holds such days by
 * unit, resource and date. Request works out which days are not held, joins neighbouring ones into
 * runs and calls the loader once for each run. The loader here fills the cache through GetDay and
 * logs its runs as day offsets from the fixture's Monday, so a test can compare exactly what was
 * read. A manual clock moves time past the expiry.
 */
#include "ManualClock.h"
#include "PlannerServerFixture.h"
#include "Planner_EmptySlotsCache.h"

#include <QStringList>
#include <stdexcept>
#include <utility>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::kMonday;

TEST(EmptySlotsDayTest, CodesAreCountedWithTheirTimesAndSortedByCount)
{
    TzvEmptySlots day;
    EXPECT_NE(day.AddSlot(7, QTime(10, 0)), nullptr);
    // The pointer stays good after Sort, which only changes the order: code 5, with two slots,
    // moves ahead of code 7, with one.
    TzvEmptySlotItem* five = day.AddSlot(5, QTime(8, 0));
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(day.AddSlot(5, QTime(8, 30)), nullptr) << "only a code's first slot is new";
    EXPECT_FALSE(day.Sorted());
    day.Sort();
    ASSERT_EQ(day.ItemCount(), 2);
    EXPECT_EQ(day.GetItem(0), five);
    EXPECT_EQ(five->Count, 2);
    EXPECT_EQ(day.GetItem(1)->Count, 1);
    EXPECT_EQ(day.MaxCount(), 2);
    // Two slots give exactly two parts, so the times are separated by a line break with none after
    // the last.
    EXPECT_EQ(five->Times.split("\r\n").size(), 2);
    EXPECT_EQ(day.GetItem(2), nullptr);
    day.Clear();
    EXPECT_EQ(day.ItemCount(), 0);
    EXPECT_EQ(day.UnitID(), -1);
}

// A loader that records its runs and gives each day of them one slot of code 5 at 08:00,
// except the days named empty, for which the server has no free slot.
class EmptySlotsCacheTest : public ::testing::Test {
protected:
    EmptySlotsCacheTest()
    {
        m_cache.SetLoader([this](TzvEmptySlotsCache& cache, int unitId, int resourceId, const QDate& from, const QDate& to) {
            // Logged before the failure below, so a run that throws is in m_runs as well.
            m_runs << QStringLiteral("%1:%2 %3-%4").arg(unitId).arg(resourceId).arg(kMonday.daysTo(from)).arg(kMonday.daysTo(to));
            if (m_fail)
                throw std::runtime_error("server down");
            // Calling GetDay is what makes a day held. Days in m_emptyDays are skipped entirely,
            // so the cache itself has to remember that they were read.
            for (QDate day = from; day <= to; day = day.addDays(1))
                if (!m_emptyDays.contains(day))
                    if (TzvEmptySlotItem* item = cache.GetDay(unitId, resourceId, day)->AddSlot(5, QTime(8, 0)))
                        item->Name = "Visit";
        });
    }

    QStringList TakeRuns() { return std::exchange(m_runs, {}); }

    test::ManualClock m_clock{QDateTime(kMonday, QTime(7, 0))};
    TzvEmptySlotsCache m_cache;
    QStringList m_runs;
    QList<QDate> m_emptyDays;
    bool m_fail = false;
};

TEST_F(EmptySlotsCacheTest, OnlyTheRunsOfDaysNotHeldAreRead)
{
    m_cache.Request(1, 2, kMonday.addDays(2), kMonday.addDays(3));
    EXPECT_EQ(TakeRuns(), QStringList({"1:2 2-3"}));
    // Days 2 and 3 are held, so the week 0 to 6 falls into the runs 0-1 and 4-6 around them.
    m_cache.Request(1, 2, kMonday, kMonday.addDays(6));
    EXPECT_EQ(TakeRuns(), QStringList({"1:2 0-1", "1:2 4-6"}));
    m_cache.Request(1, 2, kMonday, kMonday.addDays(6));
    EXPECT_TRUE(TakeRuns().isEmpty());
    EXPECT_TRUE(m_cache.IsLoaded(1, 2, kMonday.addDays(6))) << "the last day of the range is read too";
    EXPECT_EQ(m_cache.GetDay(1, 2, kMonday.addDays(6))->GetItem(0)->Name, "Visit");
}

TEST_F(EmptySlotsCacheTest, ADayIsReadAgainOnlyAfterTenMinutes)
{
    m_emptyDays = {kMonday.addDays(1)};
    m_cache.Request(1, 2, kMonday, kMonday.addDays(1));
    TakeRuns();
    EXPECT_TRUE(m_cache.IsLoaded(1, 2, kMonday.addDays(1))) << "a day without free slots is marked";
    m_clock.AdvanceMSecs(9 * 60 * 1000);
    m_cache.Request(1, 2, kMonday, kMonday.addDays(1));
    EXPECT_TRUE(TakeRuns().isEmpty());
    // 9 and 2 minutes make 11 since the read, past the limit of ten. The request in between did
    // not renew the days.
    m_clock.AdvanceMSecs(2 * 60 * 1000);
    m_cache.Request(1, 2, kMonday, kMonday.addDays(1));
    EXPECT_EQ(TakeRuns(), QStringList({"1:2 0-1"})) << "both the day object and the empty mark expired";
}

TEST_F(EmptySlotsCacheTest, InvalidateForgetsOnlyThatOwnersDays)
{
    // 2 is also the beginning of 23, so matching owners by the start of a text key would forget
    // both.
    for (int resource : {2, 23})
        m_cache.Request(1, resource, kMonday, kMonday.addDays(2));
    TakeRuns();
    m_cache.Invalidate(1, 2, kMonday.addDays(1), kMonday.addDays(2));
    EXPECT_TRUE(m_cache.IsLoaded(1, 2, kMonday));
    EXPECT_FALSE(m_cache.IsLoaded(1, 2, kMonday.addDays(1)));
    EXPECT_TRUE(m_cache.IsLoaded(1, 23, kMonday.addDays(1)));
    m_cache.Request(1, 2, kMonday, kMonday.addDays(2));
    m_cache.Request(1, 23, kMonday, kMonday.addDays(2));
    EXPECT_EQ(TakeRuns(), QStringList({"1:2 1-2"}));
}

TEST_F(EmptySlotsCacheTest, GetDayHoldsAnUnknownDayWithoutReadingIt)
{
    TzvEmptySlots* day = m_cache.GetDay(3, 100004, kMonday);
    EXPECT_EQ(day->ItemCount(), 0);
    EXPECT_EQ(day->ResourceID(), 100004);
    EXPECT_EQ(day->Date(), kMonday);
    EXPECT_EQ(m_cache.GetDay(3, 100004, kMonday), day);
    // The day made by GetDay already counts as held, so Request does not read it although it has
    // no slots.
    m_cache.Request(3, 100004, kMonday, kMonday);
    EXPECT_TRUE(TakeRuns().isEmpty());
}

TEST_F(EmptySlotsCacheTest, AFailedRunStaysUnknownAndTheDaysBeforeItStayHeld)
{
    m_cache.Request(1, 2, kMonday.addDays(1), kMonday.addDays(1));
    TakeRuns();
    m_fail = true;
    // Day 1 is held, so the request splits into 0-0 and 2-3, and the exception of the loader
    // reaches the caller.
    EXPECT_ANY_THROW(m_cache.Request(1, 2, kMonday, kMonday.addDays(3)));
    EXPECT_TRUE(m_cache.IsLoaded(1, 2, kMonday.addDays(1)));
    EXPECT_FALSE(m_cache.IsLoaded(1, 2, kMonday)) << "not marked empty";
    m_fail = false;
    // Drops the log of the failed request, so that only the repeated one is compared.
    TakeRuns();
    m_cache.Request(1, 2, kMonday, kMonday.addDays(3));
    EXPECT_EQ(TakeRuns(), QStringList({"1:2 0-0", "1:2 2-3"}));
}

} // namespace
} // namespace qor
