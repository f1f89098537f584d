#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kCaseBookMemoSchemaArea = QLatin1StringView("casebookmemo");

// The note rows (the data row engine's table of the casebook note module), the keywords and key
// values of each note version, the templates with their rows, the keyword catalogues (the
// keywords offered for every note and those of each journal type) and the journal types whose
// notes take only the keywords of their catalogue. After the data row head table.
QList<Migration> CaseBookMemoMigrations();

} // namespace qor
