#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Database;
class Dispatcher;

inline constexpr auto kAdminErrorLogSchemaArea = QLatin1StringView("adminerrorlog");
// The indexes the error report pages and filters the incidents by.
QList<Migration> AdminErrorLogMigrations();

// The co-class "AdminErrorLog" (AdminErrorLogFacade.h) over the incidents table; every
// operation refuses a caller who is no system administrator. Dates filter whole days.
void RegisterAdminErrorLogFacade(Dispatcher& dispatcher);

// A few incidents of the last days for the demo's error report.
void AddAdminErrorLogDemoData(Database& database);

} // namespace qor
