/*
 * Links demo access levels to plug-in reports, from rows collected in one shared list and written
 * when the demo data is added.
 */
#include "AdminReportPluginDemoData.h"

#include "DemoWriter.h"

#include <QVariantHash>

namespace qor {

void EnsureDemoPluginReportAccess(DemoWriter& rows, const DemoPluginReportAccess& access)
{
    // The insert selects from both tables, so an unknown access level or report adds no row
    // instead of breaking a reference.
    rows.Ensure(
        QStringLiteral("SELECT r.access_level_id FROM access_level_plugin_reports r JOIN access_levels a ON "
                       "a.access_level_id = r.access_level_id WHERE a.name = :level AND r.plugin_report_id = :report"),
        QStringLiteral(
            "INSERT INTO access_level_plugin_reports (access_level_id, plugin_report_id) SELECT a.access_level_id, "
            "r.plugin_report_id FROM access_levels a, report_plugins r WHERE a.name = :level AND r.plugin_report_id = :report"),
        {{QStringLiteral("level"), access.accessLevel}, {QStringLiteral("report"), access.pluginReportId}});
}

PluginDemoRows& AdminReportPluginAccessDemoPlugins()
{
    // Created at the first call and shared by all callers afterwards.
    static PluginDemoRows plugins;
    return plugins;
}

void AddAdminReportPluginAccessDemoData(Database& database)
{
    AdminReportPluginAccessDemoPlugins().AddTo(database);
}

} // namespace qor
