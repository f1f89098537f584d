#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Database;
class Dispatcher;

inline constexpr auto kInventorySchemaArea = QLatin1StringView("inventory");

// The inventory registers: departments, items, units' settings and links, document numbers,
// discount and other-cost lines, code-system links and currency rates.
QList<Migration> InventoryMigrations();
void RegisterInventoryAdminFacade(Dispatcher& dispatcher);
// One inventory unit with a department, a user, a location and a currency rate.
void AddInventoryDemoData(Database& database);

} // namespace qor
