#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Database;
class Dispatcher;

inline constexpr auto kPlannerCancelSchemaArea = QLatin1StringView("planner_cancel");

// The reasons for cancelling an appointment: terms in the order the unit staff keep them.
QList<Migration> PlannerCancelMigrations();

// TmClient.GetCancelReasons (TermID, TermName in their order) and TmClient.GetAppointmentVersions
// (one row per stored version of an appointment the caller may read).
void RegisterTmClientHistoryFacade(Dispatcher& dispatcher);

// A handful of common reasons, once.
void AddCancelReasonDemoData(Database& database);

} // namespace qor
