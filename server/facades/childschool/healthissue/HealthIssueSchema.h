#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

// The registers of the journal types with their issues, the issue types (terms), the schools of
// the units, the school years with the classes each school has in them, and the discontinuations'
// table; after the journal types, the terms, the school classes and the data-row heads.
QList<Migration> HealthIssueMigrations();

} // namespace qor
