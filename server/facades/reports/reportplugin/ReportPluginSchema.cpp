/*
 * Defines the report plug-in tables as two numbered migrations of one schema area. The first
 * creates the plug-ins, their queries and the test patients, the second the users' settings. The
 * tables reference patients and users, so the migrations that create those have to come first.
 */
#include "ReportPluginSchema.h"

namespace qor {

namespace {

// report_plugins stands first because the queries table references it. The {blob} in it is a
// placeholder for a binary column type, not SQL.
const QStringList kReportPluginTables = {
    QStringLiteral("CREATE TABLE report_plugins (plugin_report_id VARCHAR(38) PRIMARY KEY, name VARCHAR(100) NOT NULL, "
                   "description TEXT NOT NULL DEFAULT '', run_param INTEGER NOT NULL DEFAULT 0, "
                   "library {blob}, signature {blob})"),
    QStringLiteral("CREATE TABLE report_plugin_queries (plugin_report_id VARCHAR(38) NOT NULL "
                   "REFERENCES report_plugins (plugin_report_id), query_name VARCHAR(50) NOT NULL, "
                   "catalog_query VARCHAR(50) NOT NULL, PRIMARY KEY (plugin_report_id, query_name))"),
    QStringLiteral("CREATE TABLE report_test_patients (patient_id INTEGER PRIMARY KEY REFERENCES patients (patient_id))"),
};

} // namespace

QList<Migration> ReportPluginMigrations()
{
    // Deleting a plug-in takes its settings along, but its rows in report_plugin_queries have no
    // cascade and must be deleted first.
    return {{QString(kReportPluginSchemaArea),
             1,
             QStringLiteral("report plug-ins, their queries and test patients"),
             kReportPluginTables,
             {}},
            {QString(kReportPluginSchemaArea),
             2,
             QStringLiteral("the users' settings of report plug-ins"),
             {QStringLiteral("CREATE TABLE report_plugin_settings (plugin_report_id VARCHAR(38) NOT NULL "
                             "REFERENCES report_plugins (plugin_report_id) ON DELETE CASCADE, "
                             "user_id INTEGER NOT NULL REFERENCES users (user_id), setting TEXT NOT NULL, "
                             "PRIMARY KEY (plugin_report_id, user_id))")},
             {}}};
}

} // namespace qor
