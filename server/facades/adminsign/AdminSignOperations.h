#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Dispatcher;

inline constexpr auto kAdminSignSchemaArea = QLatin1StringView("adminsign");

// The table sign_delegations, one row per user and signed-for user.
QList<Migration> AdminSignMigrations();
void RegisterAdminSignFacade(Dispatcher& dispatcher);

} // namespace qor
