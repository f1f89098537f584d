#pragma once

#include "PluginDemoRows.h"

namespace qor {

class Database;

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
