#pragma once

#include "Migrations.h"

#include <QLatin1StringView>

namespace qor {

inline constexpr auto kRadiologySchemaArea = QLatin1StringView("radiology");

// The radiology catalogues with their items, and the radiology laboratories of the address
// register with the catalogues each offers; after the address register's schema.
QList<Migration> RadiologyMigrations();

} // namespace qor
