#pragma once

namespace qor {

class Database;

// The cause and reporter terms; absences of the demo pupil Björn in both of his school attendances
// (ended, running today, coming) and one imported absence, and one of his classmate Elsa; dates
// follow today. Nothing twice; nothing for a pupil without attendances. The rows added.
int AddAbsenceDemoData(Database& database);

} // namespace qor
