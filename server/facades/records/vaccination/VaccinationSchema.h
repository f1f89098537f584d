#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kVaccinationSchemaArea = QLatin1StringView("vaccination");

// The vaccine register (vaccine_register) and the term lists of the editor (vaccination_terms:
// kind "A" routes of administration, "L" injection sites, over the shared terms). The rows
// themselves are the data row engine's (Vaccinations.h).
QList<Migration> VaccinationMigrations();

} // namespace qor
