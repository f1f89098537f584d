/*
 * Checks how a one-day override of a slot template is computed, edited and stored. The first tests
 * call the span and cutting functions on periods built in memory; the next ones drive the dialog
 * through its setters and spins; the last ones write through a planner source and read the day
 * back with a fresh one, so they see what was stored and not the writer's own state. Times and
 * slots are compared as short texts rather than as raw date values.
 */
#include "DateUtils.h"
#include "PlannerOverviewTestDay.h"
#include "ModalDialogs.h"
#include "PlannerServerFixture.h"
#include "PlannerViewDialogs.h"
#include "SPPlannerResource.h"
#include "TemplateOverride.h"
#include "ZVPlanners.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::At;
using test::kOverviewDay;

// The date part is dropped, so the midnight that ends a day reads "00:00".
QString TimeOfDay(TDateTime time)
{
    return OleDateToDateTime(time).toString(QStringLiteral("HH:mm"));
}

TSPPlanItem* AddSlot(TzvTemplatePeriod& period, int startHour, int startMinute, int minutes, int count,
                     const QString& caption = QStringLiteral("V"))
{
    // SaveState comes last below so that it sees the start, length, count and caption already set.
    // The minutes are narrowed to 16 bits, so a length must lie within 0 to 65535.
    TSPPlanItem* slot = period.NewSlot();
    slot->SetStartTime(At(startHour, startMinute));
    slot->SetSlotMinutes(quint16(minutes));
    slot->SetSlotCount(count);
    slot->SetCaption(caption);
    slot->SaveState();
    return slot;
}

// The period's slots as "HH:mm xN" in start order.
QStringList SlotsOf(TzvTemplatePeriod& period)
{
    // Sorts the period itself, so indexes a caller uses afterwards follow the start times too.
    period.SortSlots();
    QStringList shown;
    for (int i = 0; i < period.SlotCount(); ++i) {
        const TSPPlanItem* slot = period.GetSlot(i);
        shown << QStringLiteral("%1 %2x%3").arg(TimeOfDay(slot->StartTime())).arg(slot->SlotCount()).arg(slot->SlotMinutes());
    }
    return shown;
}

TEST(InitialOverrideSpanTest, StartsAtTheSlotStepOfTheFirstCellAndCoversTheCells)
{
    TzvTemplatePeriod period(nullptr);
    const TSPPlanItem* slot = AddSlot(period, 8, 0, 60, 4);
    // Cells 09:00-10:59 at a 30-minute scale: rows 18 to 21.
    const TTemplateSpan span = InitialOverrideSpan(slot, At(9), 18, 21, 30);
    // The cells last 4 x 30 = 120 minutes, which is two of the slot's 60-minute steps.
    EXPECT_EQ(TimeOfDay(span.Start), "09:00");
    EXPECT_EQ(span.SlotMinutes, 60);
    EXPECT_EQ(span.SlotCount, 2);
    EXPECT_EQ(TimeOfDay(span.End()), "11:00");

    // One cell at 09:30 lies inside the step that starts at 09:00, so the start moves back to it.
    // Its 30 minutes are 0.5 of a step, which rounds to 0 and is raised to 1.
    const TTemplateSpan inside = InitialOverrideSpan(slot, At(9, 30), 19, 19, 30);
    EXPECT_EQ(TimeOfDay(inside.Start), "09:00") << "the step the cell falls into";
    EXPECT_EQ(inside.SlotCount, 1) << "half a step rounds to even, at least one";
}

TEST(InitialOverrideSpanTest, OutsideTheTemplatesTheCellsAreTheSpan)
{
    // Without a slot to give a step length, the 30-minute scale is the step. Rows 26 to 28 are
    // inclusive, hence three steps from 13:00.
    const TTemplateSpan span = InitialOverrideSpan(nullptr, At(13), 26, 28, 30);
    EXPECT_EQ(TimeOfDay(span.Start), "13:00");
    EXPECT_EQ(span.SlotMinutes, 30);
    EXPECT_EQ(span.SlotCount, 3);
}

TEST(CutSpanFromSlotsTest, KeepsTheStepsOutsideTheSpan)
{
    struct Case {
        const char* name;
        int slotHour, slotMinute, minutes, count;
        int fromHour, fromMinute, toHour, toMinute;
        QStringList left;
    };
    // A step the span only touches goes as a whole: with 60-minute steps from 08:00, a span of
    // 08:15 to 08:45 removes 08:00 to 09:00 and leaves "09:00 3x60". An empty list means that no
    // slot remains.
    const Case cases[] = {
        {"split around the span", 8, 0, 60, 4, 9, 0, 11, 0, {"08:00 1x60", "11:00 1x60"}},
        {"span covers the slot exactly", 8, 0, 60, 4, 8, 0, 12, 0, {}},
        {"span covers the slot's beginning", 10, 0, 30, 4, 9, 0, 10, 30, {"10:30 3x30"}},
        {"span covers the slot's end", 8, 0, 30, 4, 9, 0, 11, 0, {"08:00 2x30"}},
        {"span in the slot's first step", 8, 0, 60, 4, 8, 15, 8, 45, {"09:00 3x60"}},
        {"span in the slot's last step", 8, 0, 60, 4, 11, 15, 11, 45, {"08:00 3x60"}},
        {"span beside the slot", 8, 0, 60, 2, 13, 0, 14, 0, {"08:00 2x60"}},
    };
    for (const Case& c : cases) {
        TzvTemplatePeriod period(nullptr);
        AddSlot(period, c.slotHour, c.slotMinute, c.minutes, c.count);
        CutSpanFromSlots(period, At(c.fromHour, c.fromMinute), At(c.toHour, c.toMinute));
        EXPECT_EQ(SlotsOf(period), c.left) << c.name;
    }
}

TEST(CutSpanFromSlotsTest, ASplitSlotKeepsItsCaption)
{
    TzvTemplatePeriod period(nullptr);
    AddSlot(period, 8, 0, 60, 4, QStringLiteral("Visit"));
    CutSpanFromSlots(period, At(9), At(11));
    // Stops the test before index 1 is read if the split did not happen. The period is not sorted
    // here, so the later piece has to come second by itself.
    ASSERT_EQ(period.SlotCount(), 2);
    EXPECT_EQ(period.GetSlot(1)->Caption(), "Visit");
    EXPECT_EQ(TimeOfDay(period.GetSlot(1)->EndTime()), "12:00");
}

// The override dialog opened on a span, with its two spins.
struct TemplateOverrideDialogTest : ::testing::Test {
    TFormTemplateOverride dialog;
    // The spins must be declared after the dialog: members are initialised in declaration order,
    // and findChild needs the finished dialog. It gives null if the object name differs.
    QSpinBox* duration = dialog.findChild<QSpinBox*>(QStringLiteral("SpinEditSlotDuration"));
    QSpinBox* count = dialog.findChild<QSpinBox*>(QStringLiteral("SpinEditSlotCount"));

    void Open(TDateTime start, int minutes, int steps)
    {
        dialog.SetStartTime(start);
        dialog.SetSlotDuration(minutes);
        dialog.SetSlotCount(steps);
    }
};

TEST_F(TemplateOverrideDialogTest, ASpanThatWouldPassMidnightIsTakenBack)
{
    // 23:00 + 2 x 30 minutes ends exactly at midnight, which is still allowed; a third step would
    // end at 00:30.
    Open(At(23), 30, 2);
    count->setValue(3);
    EXPECT_EQ(dialog.SlotCount(), 2) << "23:00 + 3 x 30 minutes passes midnight";
    EXPECT_EQ(count->value(), 2);
    EXPECT_EQ(TimeOfDay(dialog.EndTime()), "00:00");

    // The count goes down before the duration goes up. The other way round, 2 x 60 minutes from
    // 23:00 would pass midnight on the way.
    dialog.SetSlotCount(1);
    dialog.SetSlotDuration(60);
    dialog.ChangeStartTime(At(23, 30));
    EXPECT_EQ(TimeOfDay(dialog.StartTime()), "23:00") << "the start goes back";
    dialog.ChangeStartTime(At(22, 0));
    EXPECT_EQ(TimeOfDay(dialog.StartTime()), "22:00");
    EXPECT_EQ(TimeOfDay(dialog.EndTime()), "23:00");

    // 23:00 + 65 minutes would end at 00:05, so the duration falls back by one step of 5.
    dialog.ChangeStartTime(At(23, 0));
    duration->setValue(65);
    EXPECT_EQ(dialog.SlotDuration(), 60) << "lowered by the step";
}

TEST_F(TemplateOverrideDialogTest, TheSpinsStepOnlyAndPageUpStepsTheDurationByHalfAnHour)
{
    Open(At(8), 15, 2);
    QTest::keyClick(duration, Qt::Key_PageUp);
    EXPECT_EQ(dialog.SlotDuration(), 45);
    QTest::keyClick(duration, Qt::Key_PageDown);
    EXPECT_EQ(dialog.SlotDuration(), 15);
    QTest::keyClick(duration, Qt::Key_Up);
    EXPECT_EQ(dialog.SlotDuration(), 20) << "the small step stays 5";
    for (QSpinBox* spin : {duration, count}) {
        const int before = spin->value();
        QTest::keyClicks(spin, QStringLiteral("9"));
        QTest::keyClick(spin, Qt::Key_Backspace);
        EXPECT_EQ(spin->value(), before) << spin->objectName().toStdString() << ": no typing";
    }
    // Two slots of 20 minutes from 08:00.
    EXPECT_EQ(TimeOfDay(dialog.EndTime()), "08:40");
}

class TemplateOverrideServerTest : public test::PlannerServerTest {
protected:
    TSPPlannerResource AnnaColumn() const
    {
        TSPPlannerResource column;
        column.UnitID = m_norrby;
        column.ResourceID = m_anna;
        return column;
    }

    // The slots the server holds for Anna's day, read by a fresh source.
    QStringList StoredDay()
    {
        TZVPlannerSource source(Anna());
        source.RequestTemplateRange(AnnaColumn(), true, At(0), At(0));
        QStringList shown;
        for (int i = 0; i < source.TemplateItemCount(); ++i) {
            const TSPPlanItem* item = source.GetTemplateItem(i);
            // Items of other days in the answer are passed over.
            if (OleDateToDateTime(item->StartTime()).date() == kOverviewDay)
                shown << QStringLiteral("%1 %2x%3 %4")
                             .arg(TimeOfDay(item->StartTime()))
                             .arg(item->SlotCount())
                             .arg(item->SlotMinutes())
                             .arg(item->CodeID);
        }
        // The texts start with zero-padded times, so sorting them as text gives start order
        // whatever order the source returned.
        shown.sort();
        return shown;
    }

    void SetUp() override
    {
        test::PlannerServerTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one must stop as well
        // before it adds a period.
        if (IsSkipped())
            return;
        // The slot's day is counted from the first day of the period, so that the seven-day cycle
        // puts it on kOverviewDay. Its start is in minutes after midnight: 8 * 60 = 480 is 08:00.
        const int dayOfPeriod = int(QDate(2026, 3, 2).daysTo(kOverviewDay));
        AddPeriod(m_norrby, m_anna, false, QDate(2026, 3, 2), QDate(2026, 3, 29), 7, 1, {{m_phone, dayOfPeriod, 8 * 60, 60, 4}});
    }
};

TEST_P(TemplateOverrideServerTest, TheOverrideIsStoredAndTheRestOfTheSlotStays)
{
    ASSERT_EQ(StoredDay(), QStringList({QStringLiteral("08:00 4x60 %1").arg(m_phone)}));
    TZVPlannerSource source(Anna());
    // The codes are loaded first because FindCode below looks up the visit code in this source.
    source.LoadCodes();
    source.RequestTemplateRange(AnnaColumn(), true, At(0), At(0));
    ApplyTemplateOverride(source, AnnaColumn(), {At(9), 60, 2}, source.FindCode(m_visit));
    EXPECT_EQ(StoredDay(),
              QStringList({QStringLiteral("08:00 1x60 %1").arg(m_phone), QStringLiteral("09:00 2x60 %1").arg(m_visit),
                           QStringLiteral("11:00 1x60 %1").arg(m_phone)}));
}

TEST_P(TemplateOverrideServerTest, WithoutACodeTheSpanStaysFree)
{
    TZVPlannerSource source(Anna());
    source.RequestTemplateRange(AnnaColumn(), true, At(0), At(0));
    // The span 08:00 to 12:00 covers the whole slot and a null code puts nothing in its place, so
    // the day ends up empty.
    ApplyTemplateOverride(source, AnnaColumn(), {At(8), 60, 4}, nullptr);
    EXPECT_TRUE(StoredDay().isEmpty());
}

TEST_P(TemplateOverrideServerTest, RemovingTheOverrideBringsBackTheCycle)
{
    {
        TZVPlannerSource source(Anna());
        // This source is gone before the next one is created, so the removal below works from what
        // was stored. The cleared day hides the cycle's slot without changing the cycle.
        source.ClearDayTemplate(AnnaColumn(), At(10));
    }
    ASSERT_TRUE(StoredDay().isEmpty()) << "an empty day";
    TZVPlannerSource source(Anna());
    // Marking alone is not enough: the save on the next line writes the deletion, after which the
    // cycle from SetUp applies to the day again.
    source.MarkPeriodDeleted(source.CreateOneDayOverride(AnnaColumn(), At(10)));
    source.SaveTemplatePeriods(m_norrby, m_anna);
    EXPECT_EQ(StoredDay(), QStringList({QStringLiteral("08:00 4x60 %1").arg(m_phone)}));
}

// GoogleTest reports a parameterised suite that is never instantiated as a failure. Each TEST_P
// above runs once per backend.
INSTANTIATE_TEST_SUITE_P(Backends, TemplateOverrideServerTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
