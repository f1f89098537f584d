#pragma once

#include <QString>

namespace qor {

class Database;

// The id of the demo report plug-in.
inline constexpr auto kDemoPluginReportId = QLatin1StringView("{5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}");

// Adds our demo report plug-in "Patients by birth year" (the library built in the tree, signed
// with the demo key, whose public key a demo workstation pins) with its catalogued query, its
// layout under the report item "ReportPlugin", and the demo patient Līga Bērziņa as a test
// patient. Needs the report schema and the foundation demo data for the patient. Rows that exist already are left alone. Returns
// the number of rows it added.
int AddReportPluginDemoData(Database& database);

} // namespace qor
