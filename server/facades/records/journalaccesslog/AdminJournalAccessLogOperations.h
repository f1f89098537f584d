#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Database;
class Dispatcher;

inline constexpr auto kAdminJournalAccessLogSchemaArea = QLatin1StringView("adminjournalaccesslog");
// The index the console pages the casebook openings by.
QList<Migration> AdminJournalAccessLogMigrations();

// The co-class "AdminJournalAccessLog" (AdminJournalAccessLogFacade.h) over the casebook
// openings; every operation refuses a caller who is no system administrator. Dates filter
// whole days.
void RegisterAdminJournalAccessLogFacade(Dispatcher& dispatcher);

// Casebook openings of the last days for the demo's journal access log.
void AddAdminJournalAccessLogDemoData(Database& database);

} // namespace qor
