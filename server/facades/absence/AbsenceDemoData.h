#pragma once

namespace qor {

class Database;

// The cause and reporter terms, and absences of the demo pupil in both of his school
// attendances (ended, running today, coming) and one imported absence; dates follow today.
// Nothing twice; nothing without the pupil's attendances. The rows added.
int AddAbsenceDemoData(Database& database);

} // namespace qor
