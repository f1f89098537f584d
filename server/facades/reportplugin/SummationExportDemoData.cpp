#include "SummationExportDemoData.h"

#include "DemoWriter.h"
#include "SummationExportResource.h"

#include <QVariantHash>

namespace qor {

namespace {

const auto kPluginId = QStringLiteral("{7D3E2A91-4C6B-4F0E-8B52-1E9A6C3D5F27}");
const auto kDemoModule = QStringLiteral("Ekonomi Norrby");
const auto kExportDescription = QStringLiteral("Bankfil");

// The plug-in's names for the catalogued queries: each the query of the same name.
const char* const kQueryNames[] = {"SummationExportDefinitions", "SummationPaymentTotals", "SummationRefundTotals"};

bool AddPlugin(DemoWriter& rows)
{
    const ReportDemoPlugin plugin = BuiltSummationExportPlugin();
    if (plugin.library.isEmpty())
        return false;
    rows.Ensure(QStringLiteral("SELECT plugin_report_id FROM report_plugins WHERE plugin_report_id = :id"),
                QStringLiteral("INSERT INTO report_plugins (plugin_report_id, name, description, run_param, library, "
                               "signature) VALUES (:id, :name, :description, 0, :library, :signature)"),
                {{QStringLiteral("id"), kPluginId},
                 {QStringLiteral("name"), QStringLiteral("Summation export")},
                 {QStringLiteral("description"),
                  QStringLiteral("A period summation's bank file, one line per payment type (demo plug-in)")},
                 {QStringLiteral("library"), plugin.library},
                 {QStringLiteral("signature"), plugin.signature}});
    for (const char* name : kQueryNames)
        rows.Ensure(QStringLiteral("SELECT query_name FROM report_plugin_queries WHERE plugin_report_id = :id "
                                   "AND query_name = :name"),
                    QStringLiteral("INSERT INTO report_plugin_queries (plugin_report_id, query_name, catalog_query) "
                                   "VALUES (:id, :name, :name)"),
                    {{QStringLiteral("id"), kPluginId}, {QStringLiteral("name"), QString::fromLatin1(name)}});
    return true;
}

} // namespace

int AddSummationExportDemoData(Database& database)
{
    DemoWriter rows(database);
    if (!AddPlugin(rows))
        return rows.Added();
    const QVariant module = rows.Find(QStringLiteral("SELECT ec_module_id FROM ec_modules WHERE name = :name"),
                                      {{QStringLiteral("name"), kDemoModule}});
    if (!module.isNull())
        rows.Ensure(QStringLiteral("SELECT ec_file_export_id FROM ec_file_exports WHERE ec_module_id = :module AND "
                                   "plugin_report_id = :plugin"),
                    QStringLiteral("INSERT INTO ec_file_exports (ec_module_id, plugin_report_id, description, settings, "
                                   "active) VALUES (:module, :plugin, :description, '', :active)"),
                    {{QStringLiteral("module"), module},
                     {QStringLiteral("plugin"), kPluginId},
                     {QStringLiteral("description"), kExportDescription},
                     {QStringLiteral("active"), true}});
    return rows.Added();
}

} // namespace qor
