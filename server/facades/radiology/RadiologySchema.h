#pragma once

#include "Migrations.h"

#include <QLatin1StringView>

namespace qor {

inline constexpr auto kRadiologySchemaArea = QLatin1StringView("radiology");

// The catalogues of the radiology departments of the address register and their items; after
// the address register's schema.
QList<Migration> RadiologyMigrations();

} // namespace qor
