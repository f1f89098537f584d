#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kAbsenceSchemaArea = QLatin1StringView("absence");

// Pupils' absences, each of one school attendance (or imported, with the names of its school
// year, class and school kept beside it), and the cause and reporter term lists.
QList<Migration> AbsenceMigrations();

} // namespace qor
