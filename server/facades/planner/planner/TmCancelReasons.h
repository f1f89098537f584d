#pragma once

#include "Migrations.h"

#include <QList>
#include <QString>

#include <memory>

namespace qor {

class CallContext;
class Database;
class DataSet;
class Dispatcher;

inline constexpr auto kPlannerCancelSchemaArea = QLatin1StringView("planner_cancel");

// The reasons for cancelling an appointment: terms in the order the unit staff keep them.
QList<Migration> PlannerCancelMigrations();

// TmClient.GetCancelReasons (TermID, TermName in their order) and TmClient.GetAppointmentVersions
// (one row per stored version of an appointment the caller may read).
void RegisterTmClientHistoryFacade(Dispatcher& dispatcher);

// Version, CreatedBy (who saved it) and Created (when) of every stored version of the
// appointment, the newest first; as GetAppointment refuses an appointment the caller may not read.
std::unique_ptr<DataSet> AppointmentVersions(CallContext& context, const QString& itemId);

// A handful of common reasons, once.
void AddCancelReasonDemoData(Database& database);

} // namespace qor
