/*
 * Checks how a display list turns plan items into rows, row fractions and side-by-side lanes. The
 * fixture owns the plan items and gives the list a start day and half-hour rows; the tests add
 * items, then read the computed places back through Items or the Of lookup. Lanes are read after
 * EndUpdate, once the whole batch is in, because an item's lane depends on the others listed.
 */
#include "SPDisplayItems.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qor {
namespace {

constexpr TDateTime kDay = 46000;
constexpr TDateTime kHalfHour = 30 * kOneMinute;

struct DisplayFixture : ::testing::Test {
    std::vector<std::unique_ptr<TSPPlanItem>> items;
    TSPDisplayItems list;

    DisplayFixture()
    {
        list.SetStartDate(kDay);
        list.SetRowDuration(kHalfHour);
    }
    TSPPlanItem* Item(int startMinute, int endMinute, const QString& caption = {})
    {
        auto item = std::make_unique<TSPPlanItem>();
        item->SetEndTime(kDay + endMinute * kOneMinute);
        item->SetStartTime(kDay + startMinute * kOneMinute);
        item->SetCaption(caption);
        items.push_back(std::move(item));
        return items.back().get();
    }
    // Looks the entry up by item pointer, since lanes are checked per item whatever index it got.
    // An unlisted item throws, which fails the test instead of handing back a reference to
    // nothing.
    const TSPDisplayItem& Of(const TSPPlanItem* item)
    {
        for (int i = 0; i < list.Count(); ++i)
            if (list.Items(i).Item == item)
                return list.Items(i);
        throw std::runtime_error("not listed");
    }
};

TEST_F(DisplayFixture, RowsAndFractionsOfAnItem)
{
    struct Case {
        int start, end;
        int startRow, endRow;
        double startFraction, endFraction;
    };
    // Rows count half hours from midnight: 09:00 is 540 / 30 = 18. An end on a boundary belongs to
    // the row before it with fraction 1, so 25:00, at boundary 50, gives end row 49. By the same
    // rule the zero-length item ends in row 17, before its own start row.
    const Case cases[] = {
        {9 * 60, 10 * 60, 18, 19, 0, 1}, // ends in the 09:30 row, not the 10:00 row
        {9 * 60 + 10, 9 * 60 + 20, 18, 18, 1.0 / 3, 2.0 / 3},
        {9 * 60, 9 * 60, 18, 17, 0, 1},        // a zero-length item at a row boundary
        {23 * 60 + 30, 25 * 60, 47, 49, 0, 1}, // beyond the last row of the day
    };
    for (const Case& c : cases) {
        TSPDisplayItems own;
        own.SetStartDate(kDay);
        own.SetRowDuration(kHalfHour);
        const TSPDisplayItem& d = own.Add(Item(c.start, c.end));
        EXPECT_EQ(d.StartRow, c.startRow) << c.start;
        EXPECT_EQ(d.EndRow, c.endRow) << c.start;
        EXPECT_NEAR(d.StartFraction, c.startFraction, 1e-6) << c.start;
        EXPECT_NEAR(d.EndFraction, c.endFraction, 1e-6) << c.start;
    }
}

TEST_F(DisplayFixture, OverlappingItemsShareLanesAndSingleOnesTakeTheWidth)
{
    TSPPlanItem* first = Item(9 * 60, 10 * 60);
    TSPPlanItem* second = Item(9 * 60 + 30, 10 * 60 + 30);
    TSPPlanItem* third = Item(10 * 60, 11 * 60);
    TSPPlanItem* alone = Item(13 * 60, 14 * 60);
    list.BeginUpdate();
    list.Add(third);
    list.Add(alone);
    list.Add(second);
    list.Add(first);
    list.EndUpdate();
    EXPECT_EQ(Of(first).Lane, 0);
    EXPECT_EQ(Of(second).Lane, 1);
    EXPECT_EQ(Of(third).Lane, 0);
    // Third reuses lane 0 because first ends at 10:00 just as third starts, yet second overlaps
    // both, so the three form one group that is two lanes wide.
    for (const TSPPlanItem* item : {first, second, third})
        EXPECT_EQ(Of(item).LaneCount, 2);
    EXPECT_EQ(Of(alone).LaneCount, 0);
    EXPECT_EQ(Of(alone).Lane, 0);
}

TEST_F(DisplayFixture, AnItemWidensIntoLanesLeftFreeBesideIt)
{
    // c, b and a start together (c sorts first by its caption); d comes after c and b ended.
    TSPPlanItem* a = Item(9 * 60, 12 * 60);
    TSPPlanItem* b = Item(9 * 60, 10 * 60);
    TSPPlanItem* c = Item(9 * 60, 10 * 60, QStringLiteral("c"));
    TSPPlanItem* d = Item(11 * 60, 12 * 60);
    list.BeginUpdate();
    for (TSPPlanItem* item : {a, b, c, d})
        list.Add(item);
    list.EndUpdate();
    EXPECT_EQ(Of(a).LaneCount, 3);
    EXPECT_EQ(Of(c).Lane, 0);
    EXPECT_EQ(Of(b).Lane, 1);
    EXPECT_EQ(Of(a).Lane, 2);
    EXPECT_EQ(Of(d).Lane, 0) << "the first lane free at 11:00";
    // LaneEnd is exclusive: lane 0 with LaneEnd 2 covers lanes 0 and 1.
    EXPECT_EQ(Of(d).LaneEnd, 2) << "widens over b's lane; a blocks the third";
    EXPECT_EQ(Of(c).LaneEnd, 1) << "b blocks c's widening";
}

TEST_F(DisplayFixture, OffsetShiftsThePlaceAndLayoutFollowsTheRowLength)
{
    TSPPlanItem* item = Item(9 * 60, 10 * 60);
    list.Add(item, 2 * kHalfHour);
    // The offset moves 09:00 to 10:00, which is row 20 of half hours. With hour rows the same
    // entry is laid out again without being re-added: 10:00 to 11:00 lies wholly in row 10.
    EXPECT_EQ(list.Items(0).StartRow, 20);
    list.SetRowDuration(60 * kOneMinute);
    EXPECT_EQ(list.Items(0).StartRow, 10);
    EXPECT_EQ(list.Items(0).EndRow, 10);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

} // namespace
} // namespace qor
