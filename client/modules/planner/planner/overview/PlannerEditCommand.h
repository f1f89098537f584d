#pragma once

#include "ModuleDataExchange.h"

#include <QString>

namespace qor {

// The module command that opens the appointment edit frame: module miPlanner, mcEdit / vsEdit
// for a stored appointment or mcNew / vsNew for a new one, "EditType" "ePlannerItem", the day
// grid's time-scale ordinal as "PlannerRes" (none below 0), and the exchange document with the
// appointment's times and participants.
QString AppointmentEditCommand(const ModuleDataExchange::TXMLQorModuleDataExchange& document, bool stored, int plannerRes = -1);

} // namespace qor
