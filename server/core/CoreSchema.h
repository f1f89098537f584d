#pragma once

#include "Migrations.h"

#include <QList>
#include <QString>

namespace qor {

class Database;

inline constexpr auto kCoreSchemaArea = QLatin1StringView("core");

// The tables every server needs: units, users and their data, unit membership, journal types
// and the units' access to them, access levels, sessions, server settings and the administration
// events.
QList<Migration> CoreMigrations();

// The newest version of the area applied to the database; 0 when none is.
int AppliedSchemaVersion(Database& database, const QString& area);

} // namespace qor
