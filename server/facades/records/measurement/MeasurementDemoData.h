#pragma once

namespace qor {

class Database;

// The item terms and the templates "Blood pressure" and "Weight and height", and, when the demo
// casebooks are there, half a year of measurements of the first demo patients in "Primary
// care" at Norrby; nothing twice. Returns the rows added.
int AddMeasurementDemoData(Database& database);

} // namespace qor
