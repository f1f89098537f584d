#pragma once

namespace qor {

class Database;

// anna's categories and to-do items: current, future and completed ones, for Märta Öberg (one
// linked to her "Primary care" casebook) and one for no patient; nothing is added twice.
// Returns the number of rows added.
int AddToDoDemoData(Database& database);

} // namespace qor
