#pragma once

namespace qor {

class Database;

// Adds our demo report plug-in "Patients by birth year" (the library built in the tree, signed
// with the demo key, whose public key a demo workstation pins) with its catalogued query, its
// layout under the report item "ReportPlugin", and the demo patient Līga Bērziņa as a test
// patient. Needs the report schema and the foundation demo data for the patient. Rows that exist already are left alone. Returns the number of rows it added.
int AddReportPluginDemoData(Database& database);

} // namespace qor
