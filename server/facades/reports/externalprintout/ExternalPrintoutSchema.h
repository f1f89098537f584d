#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kExternalPrintoutSchemaArea = QLatin1StringView("externalprintout");

// The casebook printout libraries: type, name, description, version, GUID, the library and its
// detached signature.
QList<Migration> ExternalPrintoutMigrations();

} // namespace qor
