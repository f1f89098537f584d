/*
 * Holds the planner overview's decisions as functions that keep no state and touch no widget: how
 * many days and which time step a view gets, and which texts a hint or a delete prompt shows. View
 * kinds are translated to radio positions and back, and a time-scale ordinal becomes minutes only
 * in TimeScaleMinutes. A kind or position without a counterpart gets a fallback value instead of
 * an error.
 */
#include "PlannerOverviewRules.h"

#include "DateUtils.h"
#include "PlannerIds.h"
#include "PlannerTime.h"
#include "SPPlanItem.h"

#include <QLocale>

#include <array>
#include <cmath>

namespace qor {
namespace {

constexpr std::array<int, 6> kStepMinutes{5, 10, 15, 20, 30, 60};
const QString kCrLf = QStringLiteral("\r\n");
const QString kTemplateItemID = QStringLiteral("TemplateItem");

QString TimeSpanText(const TSPPlanItem& item)
{
    const QDateTime start = OleDateToDateTime(item.StartTime());
    const QDateTime end = OleDateToDateTime(item.EndTime());
    // The end is exclusive, so a millisecond is taken off before the days are compared: 22:00 to
    // midnight still counts as one day and shows times only, while 22:00 to 01:00 shows both
    // dates.
    if (std::floor(item.StartTime()) == std::floor(item.EndTime() - kOneMSec))
        return TimeToShortStr(start) + QLatin1Char('-') + TimeToShortStr(end);
    return DateTimeToShortStr(start) + QLatin1Char('-') + DateTimeToShortStr(end);
}

} // namespace

bool IsDayViewKind(quint8 kind)
{
    return kind == PlannerViewKind::kDays || kind == PlannerViewKind::kWeek || kind == PlannerViewKind::kWorkWeek;
}

bool IsMonthViewKind(quint8 kind)
{
    return kind == PlannerViewKind::kMonth || kind == PlannerViewKind::kFreeSlots;
}

int ShownDayCount(quint8 kind, int viewDayCount)
{
    switch (kind) {
    case PlannerViewKind::kDays:
        return viewDayCount >= 1 && viewDayCount <= 14 ? viewDayCount : 1;
    case PlannerViewKind::kWeek:
        return viewDayCount >= 1 && viewDayCount <= 21 ? viewDayCount : 7;
    case PlannerViewKind::kWorkWeek:
        return 5;
    default:
        return 1;
    }
}

int RadioIndexOfKind(quint8 kind)
{
    switch (kind) {
    case PlannerViewKind::kDays:
        return 0;
    case PlannerViewKind::kWorkWeek:
        return 1;
    case PlannerViewKind::kWeek:
        return 2;
    case PlannerViewKind::kMonth:
        return 3;
    case PlannerViewKind::kFreeSlots:
        return 4;
    default:
        return -1;
    }
}

quint8 KindOfRadioIndex(int index)
{
    // The order must mirror RadioIndexOfKind, because positions do not follow the kind numbers:
    // position 1 is kWorkWeek, whose value is 3.
    static constexpr std::array<quint8, 5> kKinds{PlannerViewKind::kDays, PlannerViewKind::kWorkWeek, PlannerViewKind::kWeek,
                                                  PlannerViewKind::kMonth, PlannerViewKind::kFreeSlots};
    return index >= 0 && index < int(kKinds.size()) ? kKinds[size_t(index)] : PlannerViewKind::kNone;
}

int TimeScaleMinutes(int ordinal)
{
    // Clamped, so -1 gives 5 minutes and 9 gives 60 instead of reading outside the array.
    return kStepMinutes[size_t(qBound(0, ordinal, int(kStepMinutes.size()) - 1))];
}

int SteppedTimeScale(int tag, int current)
{
    if (tag == -3)
        return current > 1 ? current - 1 : 0;
    if (tag == -2)
        return current < 4 ? current + 1 : 5;
    // Other tags are returned unchecked; TimeScaleMinutes does the clamping.
    return tag;
}

TDayCountChange ChangeDayCount(quint8 currentKind, int currentDayCount, int count)
{
    if (count > 7)
        return {PlannerViewKind::kMonth, currentDayCount, false};
    if (count == 6 || count < 5)
        return {PlannerViewKind::kDays, count < 1 ? 1 : count, false};
    if (currentKind == PlannerViewKind::kDays)
        return {PlannerViewKind::kDays, count, false};
    // Only 5 and 7 get this far. Asking for 7 in a week view changes nothing and sets Refused.
    return {currentKind, currentDayCount, true};
}

QString PlanItemHintText(TSPPlanItem& item, const QString& codeName)
{
    if (item.AllDay())
        return DateToShortStr(false, OleDateToDateTime(item.StartTime())) + kCrLf + item.GetDisplayText() + QStringLiteral(", ") +
               item.Caption();
    QString text = TimeSpanText(item);
    // A template slot has its own hint, such as "4X15" for four slots of 15 minutes, and ignores
    // codeName, as the all-day hint does.
    if (item.ItemID == kTemplateItemID)
        return text + kCrLf + item.Caption() + QStringLiteral(" : ") + QString::number(item.SlotCount()) + QLatin1Char('X') +
               QString::number(item.SlotMinutes());
    text += kCrLf + item.GetDisplayText();
    if (!codeName.isEmpty())
        text += QStringLiteral(", ") + codeName;
    return text + kCrLf + item.InfoText + kCrLf + item.NoteText;
}

QString DeleteAppointmentQuestion(const TSPPlanItem& item)
{
    // The order decides the wording: an item with both a SerialID and a LinkID gets the sequence
    // question.
    if (IsPlannerIdentifier(item.SerialID))
        return QStringLiteral("This Appointment is part of a sequence, this will delete only this") + kCrLf +
               QStringLiteral("one appointment. Do you want to procede?");
    if (IsPlannerIdentifier(item.LinkID))
        return QStringLiteral("This will remove the appointment from all planners?") + kCrLf +
               QStringLiteral("Do you want to procede?");
    if (IsPlannerIdentifier(item.ItemID))
        return QStringLiteral("Are you sure you want to delete this appointment?");
    return {};
}

} // namespace qor
