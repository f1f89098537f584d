#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kPlannerSchemaArea = QLatin1StringView("planner");

// The planner's tables: appointment codes, the units that have a planner with their bookable
// resources, appointment items with their patients, data-row links and stored versions, pending
// reservations (items marked pending), waiting lists with their entries, and the schedule
// templates (periods and their slots) of users and resources.
QList<Migration> PlannerMigrations();

} // namespace qor
