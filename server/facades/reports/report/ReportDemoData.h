#pragma once

namespace qor {

class Database;

// Adds the report items and print definitions of the demo modules and the unit code "Provider
// number" of the demo units, to a database holding the foundation demo data. Each module's
// printouts are a resource folder :/reportdemo/<Module>/ (the printouts folder its area declares
// with qor_add_report_demo_printouts): items.json with the items and their pipelines, and the
// layouts its definitions name. Items, definitions and codes that exist already are left alone.
// Returns the number of rows it added.
int AddReportDemoData(Database& database);

} // namespace qor
