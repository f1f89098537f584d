#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kClassAdminSchemaArea = QLatin1StringView("classadmin");

// School classes, each kept by one unit, and their contact persons: users linked to a class
// with a description of their part (form teacher ...) and a comment.
QList<Migration> ClassAdminMigrations();

} // namespace qor
