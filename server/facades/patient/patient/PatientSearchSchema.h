#pragma once

#include "Migrations.h"

namespace qor {

// What the patient searches need beyond the patient tables: the folded name key of every
// patient (PatientNameKey.h; byte-ordered on both databases, so a prefix is one index range),
// the indexes of the searches and the recently opened patients of each unit.
Migration PatientSearchMigration();

} // namespace qor
