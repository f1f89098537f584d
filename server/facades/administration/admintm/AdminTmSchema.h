#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kAdminTmSchemaArea = QLatin1StringView("admin_tm");

// What the console keeps of the planner beside the planner's own tables: the web booking flag of
// the codes, the units a resource is shared to, the description of a waiting list and the
// further units it serves, and the units' web booking settings.
QList<Migration> AdminTmMigrations();

inline constexpr auto kAdminTmAccessSchemaArea = QLatin1StringView("admin_tm_access");

// The units whose planners an access level may use and the access levels of the waiting lists;
// after the access levels' own tables.
QList<Migration> AdminTmAccessMigrations();

} // namespace qor
