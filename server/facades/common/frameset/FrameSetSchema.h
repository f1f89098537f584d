#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kFrameSetSchemaArea = QLatin1StringView("frameset");

// What the frameset lookups read besides the core's tables: the units' addresses, the journal
// types' properties, the log of opened private entries, system settings (binary values by
// name), the users' autocorrections, the unit and user codes (terms), the journal modules
// each journal type permits and the units each user chose to see in a patient's casebook, with
// the log of every changed choice.
// Applied after the core, term and patient areas. auto_corrections names its columns as the
// dataset fields it is saved from.
QList<Migration> FrameSetMigrations();

} // namespace qor
