#pragma once

#include "SPPlanItem.h"

namespace qor {

class TSPPlannerResource;
class TZVPlannerSource;
class TzvTemplatePeriod;
struct TzvSlotCode;

// A run of template steps on one day: its start, the length of a step and the number of steps.
struct TTemplateSpan {
    TDateTime Start = 0;
    int SlotMinutes = 0;
    int SlotCount = 1;

    TDateTime End() const { return Start + SlotMinutes * SlotCount * kOneMinute; }
};

// The span the override dialog opens with for the cells startRow..endRow of a day column whose
// rows are stepMinutes long: inside a template slot the slot's steps from the one the first cell
// falls into, as many as cover the cells; outside one the cells themselves.
TTemplateSpan InitialOverrideSpan(const TSPPlanItem* slot, TDateTime cellStart, int startRow, int endRow, int stepMinutes);

// Cuts start..end out of the period's slots: slots inside it go, slots reaching into it lose the
// steps that do, a slot around it is split into the steps before and the steps after.
void CutSpanFromSlots(TzvTemplatePeriod& period, TDateTime start, TDateTime end);

// The day's one-day override of the column gets the span: the span is cut out of its slots and,
// with a code, filled by a new slot of that code; the column's periods are then stored.
void ApplyTemplateOverride(TZVPlannerSource& source, const TSPPlannerResource& column, const TTemplateSpan& span,
                           const TzvSlotCode* code);

// A span that passes midnight is not allowed in a day's template.
bool PassesMidnight(const TTemplateSpan& span);

} // namespace qor
