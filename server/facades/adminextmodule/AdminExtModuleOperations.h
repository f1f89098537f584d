#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Dispatcher;

inline constexpr auto kAdminExtModuleSchemaArea = QLatin1StringView("admin_extmodule");

// Where the client offers an external module, and the units that offer it.
QList<Migration> AdminExtModuleMigrations();

// AdminExtModule (AdminExtModuleFacade.h): reading needs an administrator, changing the register
// a system administrator, changing a unit's modules an administrator of the unit (197).
void RegisterAdminExtModuleFacade(Dispatcher& dispatcher);

} // namespace qor
