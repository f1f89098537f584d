#pragma once

#include "SPPlanItem.h"

#include <QString>

namespace qor {

class TSPPlannerResource;

// What the day and month grids ask of a data source that also knows the units' schedule
// templates (the planner data source implements it beside TSPCustomSource). A source without
// it shows no template slots.
class TSPTemplateSource {
public:
    virtual ~TSPTemplateSource() = default;

    // Template slots generated for the days asked so far.
    virtual int TemplateItemCount() const = 0;
    virtual TSPPlanItem* GetTemplateItem(int index) const = 0;
    // Slots of the visible template periods.
    virtual int VisibleSlotCount() const = 0;
    virtual TSPPlanItem* GetVisibleSlot(int index) const = 0;
    // Loads the resource's template periods and generates the template items of those days.
    virtual void RequestTemplateRange(const TSPPlannerResource& resource, bool force, TDateTime fromDate, TDateTime toDate) = 0;
    // Whether one day of the resource has its own template instead of the unit's.
    virtual bool IsOneDayOverride(const TSPPlannerResource& resource, TDateTime date) const = 0;
    // In edit mode only the items of the series being edited can be changed.
    virtual bool EditMode() const = 0;
    virtual QString EditSerialID() const = 0;
};

} // namespace qor
