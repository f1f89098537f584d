#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kChildCareSchemaArea = QLatin1StringView("childcare");

// The child care records (registrations at centres, admissions to child health care, care
// periods), one row per version of a record keyed by its GUID text, and the marks that make
// addresses of the register centres (linked to units, with responsible users), schools and care
// places. Needs the address register's tables.
QList<Migration> ChildCareMigrations();

} // namespace qor
