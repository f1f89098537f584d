#pragma once

#include "Migrations.h"

namespace qor {

inline constexpr auto kDictationSchemaArea = QLatin1StringView("dictation");

// The recordings of the dictations and the dictation templates with their terms; after the data
// row head table and the terms.
QList<Migration> DictationMigrations();

} // namespace qor
