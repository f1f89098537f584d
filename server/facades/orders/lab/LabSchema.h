#pragma once

#include "Migrations.h"

namespace qor {

// The order and result tables of the data row engine, the lines of their versions, their
// laboratories, the laboratories' catalogues and the tracking marks. They come after the
// address register's, the outbox's and the report area's (attention signals) schemas.
inline constexpr auto kLabSchemaArea = QLatin1StringView("lab");
QList<Migration> LabMigrations();

} // namespace qor
