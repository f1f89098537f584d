#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Database;
class Dispatcher;

inline constexpr auto kAdminSignSchemaArea = QLatin1StringView("adminsign");

// The table sign_delegations, one row per user and signed-for user.
QList<Migration> AdminSignMigrations();
void RegisterAdminSignFacade(Dispatcher& dispatcher);
// The demo clinicians sign for each other: Anna counter-signs for Mads, Mads attests for Anna
// within a date interval.
void AddAdminSignDemoData(Database& database);

} // namespace qor
