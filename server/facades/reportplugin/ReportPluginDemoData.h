#pragma once

#include "PluginDemoRows.h"

#include <QString>

namespace qor {

class Database;

// The id of the demo report plug-in "Patients by birth year", which the access levels' demo grants.
inline constexpr auto kDemoPluginReportId = QLatin1StringView("{5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}");

// The demo's plug-in reports (each with its library, signed with the demo key whose public key a
// demo workstation pins, its catalogued queries and its layout), registered by the program that
// builds them.
PluginDemoRows& ReportPluginDemoPlugins();

// Adds the registered plug-in reports, the report item "ReportPlugin" they print under, and the
// demo patient Līga Bērziņa as a test patient. Needs the report schema and the foundation demo
// data for the patient. Rows that exist already are left alone. Returns the number of rows it
// added.
int AddReportPluginDemoData(Database& database);

} // namespace qor
