#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kCardReadSchemaArea = QLatin1StringView("cardread");

// The health-card read log (card_reads): one row per read a unit stored.
QList<Migration> CardReadMigrations();

} // namespace qor
