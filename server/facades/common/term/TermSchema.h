#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kTermSchemaArea = QLatin1StringView("term");

// Terms (the coded words of the records), the values a term may take, numbered term lists and
// term groups. Values, lists and groups keep their members in a set order.
QList<Migration> TermMigrations();

} // namespace qor
