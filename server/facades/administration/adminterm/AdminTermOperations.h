#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Database;
class Dispatcher;

inline constexpr auto kAdminTermSchemaArea = QLatin1StringView("admin_term");

// Which term list holds the terms of each term usage (term_usage_lists); the client's pick lists
// read those lists.
QList<Migration> AdminTermMigrations();

// The values of the demo keywords join the keyword values' list.
void AddAdminTermDemoData(Database& database);

// The terminology operations of AdminTerm (AdminTermFacade.h), for administrators only (197).
void RegisterAdminTermAdministration(Dispatcher& dispatcher);

} // namespace qor
