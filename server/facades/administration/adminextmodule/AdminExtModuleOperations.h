#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Dispatcher;

inline constexpr auto kAdminExtModuleSchemaArea = QLatin1StringView("admin_extmodule");

// Where the register offers an external module; a unit that offers it (the web browser area's
// ext_module_units) follows the register.
QList<Migration> AdminExtModuleMigrations();

// AdminExtModule (AdminExtModuleFacade.h): reading needs an administrator, changing the register
// a system administrator, changing a unit's modules an administrator of the unit (197).
void RegisterAdminExtModuleFacade(Dispatcher& dispatcher);

} // namespace qor
