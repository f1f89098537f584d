/*
 * Seeds a summation export plug-in and the file export that offers it to one economy module. The
 * plug-in comes first through EnsureDemoPluginReport, and the export row refers to it by id. A
 * missing library or a missing module ends the work early without an error.
 */
#include "SummationExportDemoData.h"

#include "DemoPluginReport.h"
#include "DemoWriter.h"
#include "SummationExportResource.h"

#include <QVariantHash>

namespace qor {

namespace {

const auto kPluginId = QStringLiteral("{7D3E2A91-4C6B-4F0E-8B52-1E9A6C3D5F27}");
const auto kDemoModule = QStringLiteral("Ekonomi Norrby");
const auto kExportDescription = QStringLiteral("Bankfil");

// The plug-in's names for the catalogued queries: each the query of the same name.
DemoPluginReport SummationExportPlugin()
{
    DemoPluginReport report{kPluginId,
                            QStringLiteral("Summation export"),
                            QStringLiteral("A period summation's bank file, one line per payment type (demo plug-in)"),
                            0,
                            BuiltSummationExportPlugin(),
                            {}};
    // Each name is appended twice because the plug-in's own name for a query and its catalogue
    // name are the same here.
    for (const char* name : {"SummationExportDefinitions", "SummationPaymentTotals", "SummationRefundTotals"})
        report.queries.append({QString::fromLatin1(name), QString::fromLatin1(name)});
    return report;
}

} // namespace

int AddSummationExportDemoData(Database& database)
{
    DemoWriter rows(database);
    // Without a built library the export would name a plug-in that has no row, so the function
    // stops before adding it; nothing has been written at this point and the count is still zero.
    if (!EnsureDemoPluginReport(rows, SummationExportPlugin()))
        return rows.Added();
    const QVariant module = rows.Find(QStringLiteral("SELECT ec_module_id FROM ec_modules WHERE name = :name"),
                                      {{QStringLiteral("name"), kDemoModule}});
    // An export is recognised by module and plug-in together, so one whose description was changed
    // is not added a second time.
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
