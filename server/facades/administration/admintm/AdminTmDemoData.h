#pragma once

namespace qor {

class Database;

// Web booking settings of the demo's Norrby unit, and its ECG shared to Østerby; the planner
// and waiting lists Østerby's doctors reach.
void AddAdminTmDemoData(Database& database);

} // namespace qor
