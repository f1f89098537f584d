#pragma once

namespace qor {

class Database;

// Three status-check templates of "Primary care" (lung, heart, diabetic foot) over demo terms of
// every input kind, with default and remark values, and signed status checks of the first three
// living demo patients written by anna at Norrby. Templates are added when missing; the checks
// only while no status check exists and the demo users and units are there.
void AddStatusCheckDemoData(Database& database);

} // namespace qor
