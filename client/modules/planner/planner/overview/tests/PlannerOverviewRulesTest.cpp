/*
 * Calls the overview's rule functions directly with literal inputs and compares the results with
 * fixed values. The day-count and time-scale rules run from tables, whose loops add the inputs to
 * a failure so that a broken row can be identified. The delete question and the hint texts are
 * instead checked on plan items that gain fields between assertions, so the order of statements
 * matters there.
 */
#include "DateUtils.h"
#include "PlannerOverviewRules.h"
#include "SPPlanItem.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace PlannerViewKind;

const QString kId = QStringLiteral("{11111111-1111-1111-1111-111111111111}");

TEST(PlannerOverviewRulesTest, DayCountLeadsToTheViewThatShowsIt)
{
    struct Case {
        quint8 kind;
        int dayCount, count;
        quint8 wantKind;
        int wantCount;
        bool refused;
    };
    // A refused request hands back the kind and count it came with: a week of 7 asked for 5 stays
    // a week of 7. Asking 3 days for 12 switches to the month but still reports 3, and asking a
    // month for 0 gives one day instead of a refusal.
    const Case cases[] = {
        {kDays, 3, 6, kDays, 6, false},  {kDays, 3, 12, kMonth, 3, false},      {kWeek, 7, 2, kDays, 2, false},
        {kWeek, 7, 5, kWeek, 7, true},   {kWorkWeek, 5, 7, kWorkWeek, 5, true}, {kDays, 1, 5, kDays, 5, false},
        {kMonth, 1, 0, kDays, 1, false},
    };
    for (const Case& c : cases) {
        const TDayCountChange change = ChangeDayCount(c.kind, c.dayCount, c.count);
        // The kind is a quint8, which a stream would print as a character, hence the cast to int.
        EXPECT_EQ(change.Kind, c.wantKind) << int(c.kind) << " " << c.count;
        EXPECT_EQ(change.DayCount, c.wantCount) << int(c.kind) << " " << c.count;
        EXPECT_EQ(change.Refused, c.refused) << int(c.kind) << " " << c.count;
    }
}

TEST(PlannerOverviewRulesTest, TimeScaleStepsStayWithinFiveAndZero)
{
    struct Case {
        int tag, current, want;
    };
    // Tag -2 moves one step up and stops at 5, -3 moves one step down and stops at 0, and tag 3
    // selects scale 3 whatever the current one is.
    for (const Case& c :
         {Case{-2, 4, 5}, Case{-2, 5, 5}, Case{-2, 0, 1}, Case{-3, 1, 0}, Case{-3, 0, 0}, Case{-3, 5, 4}, Case{3, 0, 3}}) {
        EXPECT_EQ(SteppedTimeScale(c.tag, c.current), c.want) << c.tag << " " << c.current;
    }
    EXPECT_EQ(TimeScaleMinutes(0), 5);
    EXPECT_EQ(TimeScaleMinutes(3), 20);
    EXPECT_EQ(TimeScaleMinutes(5), 60);
}

TEST(PlannerOverviewRulesTest, ViewKindsShowTheirDaysAndRadioItems)
{
    // A count the view can't show falls back to that view's default: 15 days become 1, a week
    // count of 0 becomes 7.
    EXPECT_EQ(ShownDayCount(kDays, 14), 14);
    EXPECT_EQ(ShownDayCount(kDays, 15), 1);
    EXPECT_EQ(ShownDayCount(kWeek, 21), 21);
    EXPECT_EQ(ShownDayCount(kWeek, 0), 7);
    EXPECT_EQ(ShownDayCount(kWorkWeek, 3), 5);
    // The round trip fails if two kinds share a radio index, but not if two are swapped
    // consistently, so one index is also pinned below.
    for (quint8 kind : {kDays, kWorkWeek, kWeek, kMonth, kFreeSlots})
        EXPECT_EQ(KindOfRadioIndex(RadioIndexOfKind(kind)), kind);
    EXPECT_EQ(RadioIndexOfKind(kWorkWeek), 1);
    EXPECT_EQ(KindOfRadioIndex(7), kNone);
}

TEST(PlannerOverviewRulesTest, DeleteAsksTheSeriesQuestionBeforeTheLinkedOne)
{
    TSPPlanItem item;
    EXPECT_TRUE(DeleteAppointmentQuestion(item).isEmpty()) << "nothing to delete";
    item.ItemID = kId;
    EXPECT_EQ(DeleteAppointmentQuestion(item), "Are you sure you want to delete this appointment?");
    item.LinkID = kId;
    EXPECT_TRUE(DeleteAppointmentQuestion(item).startsWith("This will remove the appointment from all planners?\r\n"));
    // LinkID is still set here, which is what proves that the series question wins over the linked
    // one.
    item.SerialID = kId;
    EXPECT_EQ(DeleteAppointmentQuestion(item),
              "This Appointment is part of a sequence, this will delete only this\r\none appointment. Do you want to procede?");
}

TEST(PlannerOverviewRulesTest, HintsNameTheSpanAndTheItemsTexts)
{
    const QDate day(2026, 3, 4);
    TSPPlanItem slot;
    slot.ItemID = QStringLiteral("TemplateItem");
    slot.SetStartTime(DateTimeToOleDate(QDateTime(day, QTime(10, 0))));
    slot.SetSlotMinutes(15);
    slot.SetSlotCount(8);
    slot.SetCaption(QStringLiteral("C"));
    const QString slotHint = PlanItemHintText(slot, QString());
    // The slot count comes before the minutes. Only the ending is compared, leaving the format of
    // the time span open.
    EXPECT_TRUE(slotHint.endsWith("\r\nC : 8X15")) << slotHint.toStdString();
    EXPECT_TRUE(slotHint.contains('-'));

    TSPPlanItem appointment;
    appointment.ItemID = kId;
    appointment.SetStartTime(DateTimeToOleDate(QDateTime(day, QTime(9, 0))));
    appointment.SetEndTime(DateTimeToOleDate(QDateTime(day, QTime(9, 30))));
    appointment.InfoText = QStringLiteral("info");
    appointment.NoteText = QStringLiteral("note");
    appointment.OnGetText = [](TSPPlanItem&, QString& text) { text = QStringLiteral("Karin"); };
    EXPECT_TRUE(PlanItemHintText(appointment, QStringLiteral("Visit")).endsWith("\r\nKarin, Visit\r\ninfo\r\nnote"));
    // Without a second text the comma goes too.
    EXPECT_TRUE(PlanItemHintText(appointment, QString()).endsWith("\r\nKarin\r\ninfo\r\nnote"));

    // InfoText and NoteText are still set, yet the all-day hint has to end with the caption.
    appointment.SetAllDay(true);
    appointment.SetCaption(QStringLiteral("Away"));
    EXPECT_TRUE(PlanItemHintText(appointment, QString()).endsWith("\r\nKarin, Away"));
}

} // namespace
} // namespace qor
