#pragma once

#include "PluginDemoRows.h"

#include <QString>

namespace qor {

class Database;
class DemoWriter;

// A plug-in report of the demo that an access level of the demo runs, each by its name or id.
struct DemoPluginReportAccess {
    QString accessLevel;
    QString pluginReportId;
};

// Keeps the access level's right to run the plug-in report once both are kept.
void EnsureDemoPluginReportAccess(DemoWriter& rows, const DemoPluginReportAccess& access);

// The demo's plug-in reports of the access levels, registered by the program that builds the
// plug-ins.
PluginDemoRows& AdminReportPluginAccessDemoPlugins();

// The registered plug-in reports of the access levels; after the access levels' demo data.
void AddAdminReportPluginAccessDemoData(Database& database);

} // namespace qor
