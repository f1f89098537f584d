#pragma once

namespace qor {

class Database;

// Our demo library as the school casebook printout; the number of rows added.
int AddExternalPrintoutDemoData(Database& database);

} // namespace qor
