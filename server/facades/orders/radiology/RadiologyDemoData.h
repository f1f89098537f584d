#pragma once

namespace qor {

class Database;

// The examination catalogues of the demo radiology department; returns the rows added. After
// the address register's demo data.
int AddRadiologyDemoData(Database& database);

} // namespace qor
