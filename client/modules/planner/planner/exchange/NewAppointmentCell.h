#pragma once

#include "ModuleDataExchange.h"
#include "SPPlanItem.h"

#include <functional>

namespace qor {

class TSPPlannerResource;

// The planner cell a new appointment is booked at.
struct TNewAppointmentCell {
    // Nullptr or a column id below 0: no participant.
    const TSPPlannerResource* Column = nullptr;
    TDateTime Start = 0;
    TDateTime End = 0;
    // The all-day row of the cell's day.
    bool AllDayRow = false;
    // The column's template slot covering a time; unset or nullptr: the cell's own times.
    std::function<const TSPPlanItem*(TDateTime)> TemplateAt;
};

// The wanted appointment of the cell in the document's first AppointmentDetail (added when there
// is none): the all-day times of its day, the template slot step that holds its start (with the
// slot's time type) or the cell's times; its unit and the column as its participant.
void FillNewAppointmentDetail(ModuleDataExchange::TXMLQorModuleDataExchange& document, const TNewAppointmentCell& cell);

} // namespace qor
