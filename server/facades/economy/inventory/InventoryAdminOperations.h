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
// The unit's other departments, more locations of its central store and more suppliers of the
// item, added after every other area's demo data so that no earlier demo row changes its key.
void AddFurtherInventoryDemoData(Database& database);

} // namespace qor
