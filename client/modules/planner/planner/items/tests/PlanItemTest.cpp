/*
 * Checks the time encoding helper and the plan item: how start, end and slot settings pull on each
 * other, how the icon list grows, and what assigning, saving and restoring carry over. Times are
 * day numbers with the time of day as fraction, built on one fixed day. Values that pass through
 * arithmetic are mostly compared within a tenth of a millisecond, stored ones exactly. Each test
 * builds its own objects, so the order of the tests does not matter.
 */
#include "PlanItemTestDay.h"
#include "SPCustomSource.h"
#include "SPPlanItem.h"

#include "Error.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::kPlanItemDay;

// The time is a fraction of a day added to the day number: At(8, 30) lies 510 of 1440 minutes into
// the day.
TDateTime At(int hour, int minute = 0)
{
    return kPlanItemDay + SafeEncodeTime(hour, minute, 0, 0);
}

TEST(SafeEncodeTimeTest, OverflowingPartsCarryAndHoursWrap)
{
    struct Case {
        quint16 h, m, s, ms;
        // Milliseconds after midnight, so 61 seconds and 1500 milliseconds give 61000 + 1500 =
        // 62500.
        int expectedMSec;
    };
    const Case cases[] = {
        {8, 30, 0, 0, (8 * 60 + 30) * 60000},
        {0, 90, 0, 0, 90 * 60000}, // minutes carry into hours
        {0, 0, 61, 1500, 62500},   // seconds and milliseconds carry
        {25, 0, 0, 0, 60 * 60000}, // hours wrap at 24
        {23, 59, 59, 1000, 0},     // the carry reaches the next day
    };
    // Fractions of a day are rarely exact in binary, so a tenth of a millisecond is allowed.
    for (const Case& c : cases)
        EXPECT_NEAR(SafeEncodeTime(c.h, c.m, c.s, c.ms), c.expectedMSec * kOneMSec, kOneMSec / 10)
            << c.h << ":" << c.m << ":" << c.s << "." << c.ms;
}

TEST(PlanItemTest, ConstructionDefaults)
{
    TSPPlanItem item;
    EXPECT_EQ(item.CodeID, -1);
    EXPECT_FALSE(item.Color().isValid());
    EXPECT_EQ(item.Kind(), TSPPlanItem::kKindAppointment);
    EXPECT_EQ(item.SlotMinutes(), 0);
    EXPECT_EQ(item.SlotCount(), 0);
    EXPECT_EQ(item.Icons().Capacity(), 8);
    EXPECT_EQ(item.Source(), nullptr);
}

TEST(PlanItemTest, StartAfterEndMovesTheEndAlong)
{
    TSPPlanItem item;
    item.SetEndTime(At(9));
    item.SetStartTime(At(8));
    // The item runs from 8:00 to 9:00 here. A start of 10:00 passes the end, so the end follows to
    // 10:00 and the hour's duration shrinks to 0.
    item.SetStartTime(At(10));
    EXPECT_EQ(item.StartTime(), At(10));
    EXPECT_EQ(item.EndTime(), At(10));
    EXPECT_EQ(item.Duration(), 0);
}

TEST(PlanItemTest, EndBeforeStartThrowsAndChangesNothing)
{
    TSPPlanItem item;
    // The end is set first: a start beyond the current end would drag the end with it.
    item.SetEndTime(At(10));
    item.SetStartTime(At(9));
    try {
        item.SetEndTime(At(8));
        // FAIL leaves the test at once, so the last check is reached only after the expected
        // exception was caught.
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("End time cannot be earlier than start time"));
    }
    EXPECT_EQ(item.EndTime(), At(10));
}

TEST(PlanItemTest, SlotsSetTheEndOnlyWhenBothPartsAreSet)
{
    TSPPlanItem item;
    // An end of 8:10 matches none of the slot results below, so an early recalculation would show.
    item.SetEndTime(At(8, 10));
    item.SetStartTime(At(8));
    item.SetSlotCount(3); // no slot length yet: only the count
    EXPECT_EQ(item.SlotCount(), 3);
    EXPECT_EQ(item.EndTime(), At(8, 10));

    // Now both parts are known: 3 slots of 20 minutes from 8:00 end at 9:00.
    item.SetSlotMinutes(20);
    EXPECT_NEAR(item.EndTime(), At(9), kOneMSec / 10);

    // A smaller count pulls the end back as well: 2 times 20 minutes gives 8:40.
    item.SetSlotCount(2);
    EXPECT_NEAR(item.EndTime(), At(8, 40), kOneMSec / 10);
}

TEST(PlanItemTest, IconListGrowsByEightAndFindsOnlyStoredEntries)
{
    TSPPlanIcons icons;
    int changes = 0;
    icons.OnChange = [&](TSPPlanIcons&) { ++changes; };
    // Add returns the index of the new entry, so value 100 + i sits at index i and 103 is found at
    // 3.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(icons.Add(100 + i), i);
    EXPECT_EQ(icons.Capacity(), 8);
    EXPECT_EQ(icons.IndexOf(-1), -1) << "a full list has no free entries to match";
    EXPECT_EQ(icons.IndexOf(99), -1);
    EXPECT_EQ(icons.IndexOf(103), 3);

    // The ninth entry no longer fits in 8 places, so the capacity goes up to 16 and seven places
    // stay free.
    EXPECT_EQ(icons.Add(7), 8);
    EXPECT_EQ(icons.Capacity(), 16);
    EXPECT_EQ(icons.Count(), 9);
    EXPECT_EQ(icons.GetIcon(8), 7);
    EXPECT_EQ(icons.IndexOf(-1), -1) << "the grown tail is not stored";
    EXPECT_EQ(changes, 9);
}

TEST(PlanItemTest, AssignCopiesValuesButNotIdentityAndSavesThem)
{
    TSPPlanItem from;
    from.SetCaption(QStringLiteral("Control"));
    from.SetEndTime(At(11));
    from.SetStartTime(At(10));
    from.SetColor(QColor(Qt::red));
    from.SetResourceID(7);
    from.SetUnitID(3);
    from.SetArrived(true);
    from.CodeID = 12;
    from.InfoText = QStringLiteral("Patient");
    from.ItemID = QStringLiteral("{guid}");
    from.Icons().Add(4);

    TSPPlanItem to;
    to.Assign(&from);
    // Assigning null leaves the values of the first assignment in place, as the checks below show.
    to.Assign(nullptr);
    EXPECT_EQ(to.Caption(), QStringLiteral("Control"));
    EXPECT_EQ(to.StartTime(), At(10));
    EXPECT_EQ(to.EndTime(), At(11));
    EXPECT_EQ(to.Color(), QColor(Qt::red));
    EXPECT_EQ(to.ResourceID(), 7);
    EXPECT_EQ(to.UnitID(), 3);
    EXPECT_TRUE(to.Arrived());
    EXPECT_EQ(to.CodeID, 12);
    EXPECT_EQ(to.InfoText, QStringLiteral("Patient"));
    EXPECT_TRUE(to.ItemID.isEmpty());
    EXPECT_EQ(to.Icons().Count(), 0);
    // Assign also stores the new values as the saved state, without a call of SaveState.
    EXPECT_EQ(to.SavedStartTime(), At(10));
    EXPECT_EQ(to.SavedCaption(), QStringLiteral("Control"));
}

TEST(PlanItemTest, RestoreStateReturnsToTheSavedCopy)
{
    TSPPlanItem item;
    item.SetEndTime(At(9));
    item.SetStartTime(At(8));
    item.SetResourceName(QStringLiteral("a"));
    item.SaveState();
    // One twenty-fourth of a day is an hour, so the start goes from 8:00 to 9:00.
    item.MoveBy(1.0 / 24);
    item.SetResourceName(QStringLiteral("b"));
    EXPECT_EQ(item.StartTime(), At(9));
    item.RestoreState();
    EXPECT_EQ(item.StartTime(), At(8));
    EXPECT_EQ(item.EndTime(), At(9));
    EXPECT_EQ(item.ResourceName(), QStringLiteral("a"));
}

TEST(PlanItemTest, DisplayTextIsAskedOnceUntilTheUnitChanges)
{
    TSPPlanItem item;
    int asked = 0;
    item.OnGetText = [&](TSPPlanItem& it, QString& text) {
        ++asked;
        text = QString::number(it.UnitID());
    };
    item.SetUnitID(4);
    EXPECT_EQ(item.GetDisplayText(), QStringLiteral("4"));
    EXPECT_EQ(item.GetDisplayText(), QStringLiteral("4"));
    EXPECT_EQ(asked, 1);
    // A new unit drops the kept text, so the next read calls the handler a second time.
    item.SetUnitID(5);
    EXPECT_EQ(item.GetDisplayText(), QStringLiteral("5"));
    EXPECT_EQ(asked, 2);
}

} // namespace
} // namespace qor
