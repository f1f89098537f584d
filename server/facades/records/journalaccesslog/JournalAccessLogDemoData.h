#pragma once

namespace qor {

class Database;

// One sending and one receipt of the first demo patient's primary care casebook, by anna at
// Norrby; nothing when the logs hold entries already.
void AddJournalAccessLogDemoData(Database& database);

} // namespace qor
