#pragma once

namespace qor {

class Database;

// Templates for the demo casebook types whose rows take the demo notes' keyword values and the demo
// lab results' analyses, so a new user meets the time series with content; the rows added.
int AddTimeSerieDemoData(Database& database);

} // namespace qor
