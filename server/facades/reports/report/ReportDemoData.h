#pragma once

namespace qor {

class Database;

// Adds the report items and print definitions of the demo modules (one folder per module under
// demo/: items.json with the items and their pipelines, and the layouts its definitions name) and
// the unit code "Provider number" of the demo units, to a database holding the foundation demo
// data. Items, definitions and codes that exist already are left alone. Returns the number of
// rows it added.
int AddReportDemoData(Database& database);

} // namespace qor
