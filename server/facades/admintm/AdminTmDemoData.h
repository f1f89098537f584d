#pragma once

namespace qor {

class Database;

// Web booking settings of the demo's Norrby unit, and its ECG shared to Østerby.
void AddAdminTmDemoData(Database& database);

} // namespace qor
