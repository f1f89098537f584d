/*
 * Cuts a time span out of a day's template slots and, given a code, fills it with one new slot.
 * Times are TDateTime day counts, so comparisons leave a second or a minute of slack for rounding.
 * CutSpanFromSlots makes two passes: slots that reach past the span on both sides are trimmed or
 * split first, then each slot is removed, kept or shortened. Lengths come from step size times
 * step count, so a slot needs its SlotMinutes before SetSteps runs.
 */
#include "TemplateOverride.h"

#include "ZVPlanners.h"

#include <cmath>

namespace qor {
namespace {

constexpr TDateTime kOneSecond = 1.0 / 86400;

// The end follows from the steps and not from the stored EndTime.
TDateTime SlotEnd(const TSPPlanItem& slot)
{
    return slot.StartTime() + slot.SlotMinutes() * slot.SlotCount() * kOneMinute;
}

TDateTime StepLength(const TSPPlanItem& slot)
{
    return slot.SlotMinutes() * kOneMinute;
}

// Start, count and end change together so that they agree; the end is worked out from the slot's
// own SlotMinutes.
void SetSteps(TSPPlanItem& slot, TDateTime start, int count)
{
    slot.SetStartTime(start);
    slot.SetSlotCount(count);
    slot.SetEndTime(start + count * StepLength(slot));
    slot.SaveState();
}

// A slot around the whole span: the step the span starts or ends in is dropped when it is the
// slot's first or last, else the slot is split where the span begins. False: remove the slot.
bool TrimSlotAroundSpan(TzvTemplatePeriod& period, TSPPlanItem& slot, TDateTime start, TDateTime end)
{
    const TDateTime xs = slot.StartTime();
    const TDateTime len = StepLength(slot);
    const int n = slot.SlotCount();
    if (start < xs + len - kOneSecond) {
        if (n < 2)
            return false;
        SetSteps(slot, xs + len, n - 1);
        return true;
    }
    if (end > SlotEnd(slot) - len + kOneSecond) {
        if (n < 2)
            return false;
        SetSteps(slot, xs, n - 1);
        return true;
    }
    // Four 60-minute steps from 08:00 with the span 09:00 to 11:00 are cut at 09:00 into one step
    // and three; the second pass of CutSpanFromSlots then shortens the three to the step at 11:00.
    for (int e = 1; e < n; ++e) {
        const TDateTime cut = xs + e * len;
        if (start < cut + kOneSecond && end > cut - kOneSecond) {
            SetSteps(slot, xs, e);
            TSPPlanItem* rest = period.NewSlot();
            // Assign goes first: SetSteps needs the step length on the new slot and then replaces
            // start, count and end.
            rest->Assign(&slot);
            SetSteps(*rest, cut, n - e);
            return true;
        }
    }
    return true;
}

// A slot that overlaps the span partly loses its steps inside it. False: remove the slot.
bool TrimSlotOverlappingSpan(TSPPlanItem& slot, TDateTime start, TDateTime end)
{
    TDateTime xs = slot.StartTime();
    const TDateTime len = StepLength(slot);
    int n = slot.SlotCount();
    if (start < xs + kOneSecond) {
        for (int i = 1; i <= n; ++i) {
            // An end less than a minute past a step's edge does not cost the next step.
            if (end < xs + i * len + kOneMinute) {
                if (i == n)
                    return false;
                SetSteps(slot, xs + i * len, n - i);
                break;
            }
        }
        // The slot may just have lost its first steps, so both values are read again.
        xs = slot.StartTime();
        n = slot.SlotCount();
    }
    if (end > SlotEnd(slot) - kOneSecond) {
        for (int i = 0; i < n; ++i) {
            if (start < xs + (i + 1) * len - kOneSecond) {
                if (i == 0)
                    return false;
                SetSteps(slot, xs, i);
                break;
            }
        }
    }
    return true;
}

} // namespace

TTemplateSpan InitialOverrideSpan(const TSPPlanItem* slot, TDateTime cellStart, int startRow, int endRow, int stepMinutes)
{
    TTemplateSpan span;
    if (!slot) {
        span.Start = std::floor(cellStart) + startRow * stepMinutes * kOneMinute;
        span.SlotMinutes = stepMinutes;
        span.SlotCount = endRow - startRow + 1;
        return span;
    }
    span.Start = cellStart;
    for (int i = 0; i < slot->SlotCount(); ++i) {
        if (cellStart + kOneSecond < slot->StartTime() + (i + 1) * StepLength(*slot)) {
            span.Start = slot->StartTime() + i * StepLength(*slot);
            break;
        }
    }
    span.SlotMinutes = slot->SlotMinutes();
    if (endRow >= startRow && slot->SlotMinutes() > 0) {
        const TDateTime end = span.Start + stepMinutes * (endRow - startRow + 1) * kOneMinute;
        // Four 30-minute rows over 60-minute steps give 120 / 60 = 2; a single such row is about
        // half a step, and the count is kept at 1 or more.
        const int count = int(std::nearbyint((end - span.Start) / StepLength(*slot)));
        span.SlotCount = count >= 1 ? count : 1;
    }
    return span;
}

void CutSpanFromSlots(TzvTemplatePeriod& period, TDateTime start, TDateTime end)
{
    // Counting down keeps the indexes still to come right when a slot is removed.
    for (int i = period.SlotCount() - 1; i >= 0; --i) {
        TSPPlanItem* slot = period.GetSlot(i);
        if (start > slot->StartTime() + kOneSecond && end < SlotEnd(*slot) - kOneSecond &&
            !TrimSlotAroundSpan(period, *slot, start, end))
            period.RemoveSlot(slot);
    }
    // The count is taken afresh, so slots split off above are seen too.
    for (int i = period.SlotCount() - 1; i >= 0; --i) {
        TSPPlanItem* slot = period.GetSlot(i);
        const TDateTime xs = slot->StartTime();
        const TDateTime xe = SlotEnd(*slot);
        if (start < xs + kOneSecond && end > xe - kOneSecond)
            period.RemoveSlot(slot);
        else if (end < xs + kOneSecond || start > xe - kOneSecond)
            continue;
        else if (!TrimSlotOverlappingSpan(*slot, start, end))
            period.RemoveSlot(slot);
    }
}

void ApplyTemplateOverride(TZVPlannerSource& source, const TSPPlannerResource& column, const TTemplateSpan& span,
                           const TzvSlotCode* code)
{
    TzvTemplatePeriod* period = source.CreateOneDayOverride(column, span.Start);
    CutSpanFromSlots(*period, span.Start, span.End());
    if (code) {
        TSPPlanItem* slot = period->NewSlot();
        slot->SetUnitID(column.UnitID);
        slot->SetResourceID(column.ResourceID);
        slot->SetSlotMinutes(quint16(span.SlotMinutes));
        SetSteps(*slot, span.Start, span.SlotCount);
        slot->SetCaption(code->Name);
        slot->CodeID = code->TmCodeID;
        // A template slot's stored code travels in GroupAppointmentID.
        slot->GroupAppointmentID = code->TmCodeID;
        slot->SetKind(code->Active ? TSPPlanItem::kKindTemplateSlot : TSPPlanItem::kKindTemplateSlotAlt);
        // SetSteps saved the state before caption, code and kind were set.
        slot->SaveState();
    }
    source.SaveTemplatePeriods(column.UnitID, column.ResourceID);
}

bool PassesMidnight(const TTemplateSpan& span)
{
    // The second taken off lets a span end at midnight: 23:00 plus 2 x 30 minutes stays on its
    // day, 23:30 plus 2 x 30 does not.
    return std::floor(span.End() - kOneSecond) != std::floor(span.Start);
}

} // namespace qor
