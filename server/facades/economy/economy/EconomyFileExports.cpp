/*
 * Serves the reading and saving of the file exports of economy modules, together with the report
 * lists that go with them. One table description, kFileExports, feeds the migration, the read of a
 * single export and the save, so the three agree on the columns. Requests come in through the
 * operations registered with the dispatcher: a read checks the administrator right and turns a
 * select into a data set, while a save checks the system administrator right, then the rows, and
 * only then writes. The demo's export does not pass through these operations but is written with
 * DemoWriter.
 */
#include "EconomyFileExports.h"

#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DemoWriter.h"
#include "Dispatcher.h"
#include "EcAdminFacade.h"
#include "EcFileExportFacade.h"
#include "EconomyAdmin.h"
#include "EconomyStore.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcFileExportFacade::Fields;
using namespace EcFileExportFacade;

namespace {

// CreateTableStatement, SelectList, Fields and ApplyEditedRows work from this one list, so a
// column added or renamed here reaches the table's creation as well as the read and the save.
const EditableTable kFileExports = {
    QStringLiteral("ec_file_exports"),
    {
        {QStringLiteral("ec_file_export_id"), IntegerField(kEcFileExportID)},
        {QStringLiteral("ec_module_id"), IntegerField(kEcModuleID), {}, true},
        {QStringLiteral("plugin_report_id"), TextField(kPluginReportID, kPluginReportIDSize), {}, true},
        {QStringLiteral("description"), TextField(kDescription, kDescriptionSize), QString()},
        {QStringLiteral("settings"), MemoField(kSettings), QString()},
        {QStringLiteral("active"), BooleanField(kActive), true},
    },
    QStringLiteral("ec_module_id"),
    QStringLiteral("ec_modules (ec_module_id)")};

// Shared by the two lists that belong to a module. The statement has to call its one parameter
// :id, the name bound here, and the rights are checked before the database is asked.
FacadeDataSet ModuleRows(CallContext& context, const QString& statement, int ecModuleId, const QList<FieldDef>& fields)
{
    RequireAdminRights(context);
    SqlQuery query(context.Db(), statement);
    query.Bind(QStringLiteral("id"), ecModuleId);
    return ExecToDataSet(query, fields);
}

// A statement that finds no row leaves ExecScalar's variant invalid, which is the whole test. The
// statement has to call its parameter :key.
bool Exists(CallContext& context, const QString& statement, const QVariant& key)
{
    return SqlQuery(context.Db(), statement).Bind(QStringLiteral("key"), key).ExecScalar().isValid();
}

// A new export names a plug-in report the server keeps; a stored one keeps its plug-in report.
void RequirePluginReports(CallContext& context, DataSet& rows)
{
    // The walk moves the data set's cursor and throws at the first row that fails. SaveFileExports
    // runs it before ApplyEditedRows, so one bad row also keeps the good ones from being written.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const Field& plugin = rows.FieldByName(kPluginReportID);
        const int id = rows.FieldByName(kEcFileExportID).AsInteger();
        // An id above 0 is looked up, but may match no stored row. Then stored stays invalid and
        // the row has to pass the same checks as a new one.
        if (id > 0) {
            const QVariant stored = SqlQuery(context.Db(), QStringLiteral("SELECT plugin_report_id FROM ec_file_exports WHERE "
                                                                          "ec_file_export_id = :key"))
                                        .Bind(QStringLiteral("key"), id)
                                        .ExecScalar();
            if (stored.isValid() && stored.toString() != plugin.AsString())
                throw FacadeError(kUnknownPluginReportCode);
            // A stored export skips the lookups below, so its description or settings can still be
            // edited after its plug-in report has gone from report_plugins.
            if (stored.isValid())
                continue;
        }
        if (plugin.IsNull() ||
            !Exists(context, QStringLiteral("SELECT 1 FROM report_plugins WHERE plugin_report_id = :key"), plugin.AsString()))
            throw FacadeError(kUnknownPluginReportCode);
        if (!Exists(context, QStringLiteral("SELECT 1 FROM ec_modules WHERE ec_module_id = :key"),
                    rows.FieldByName(kEcModuleID).AsInteger()))
            throw FacadeError(EcAdminFacade::kOtherModuleCode);
    }
}

int SaveFileExports(CallContext& context, DataSet& rows)
{
    RequireSystemAdmin(context);
    // This has to come before the write: ApplyEditedRows is handed the rows without the context
    // and knows nothing of the plug-in rule.
    RequirePluginReports(context, rows);
    return EconomyAdmin::SavedId(rows, kEcFileExportID, ApplyEditedRows(context.Db(), kFileExports, rows));
}

} // namespace

Migration EconomyFileExportMigration()
{
    // The table's text comes from kFileExports. The index serves GetEcFileExports, which picks the
    // exports by ec_module_id.
    return {QString(kEconomySchemaArea),
            kEconomyFileExportVersion,
            QStringLiteral("the file exports of economy modules"),
            {kFileExports.CreateTableStatement(),
             QStringLiteral("CREATE INDEX ec_file_exports_by_module ON ec_file_exports (ec_module_id)")},
            {}};
}

void RegisterEconomyFileExportOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(GetEcReports, FacadeCaller::Administrator, [](CallContext& context, int ecModuleId) {
        return ModuleRows(context,
                          QStringLiteral("SELECT ec_report_id AS EcReportID, name AS Name, type AS Type FROM ec_reports "
                                         "WHERE ec_module_id = :id ORDER BY name, ec_report_id"),
                          ecModuleId, {IntegerField(kEcReportID), TextField(kName, 100), IntegerField(kType)});
    });
    dispatcher.Register(GetEcFileExports, FacadeCaller::Administrator, [](CallContext& context, int ecModuleId) {
        // The LEFT JOIN keeps an export whose plug-in report is no longer in report_plugins; it is
        // listed with an empty PluginReportName instead of vanishing from the list.
        return ModuleRows(context,
                          QStringLiteral("SELECT e.ec_file_export_id AS EcFileExportID, e.description AS Description, "
                                         "COALESCE(p.name, '') AS PluginReportName, e.active AS Active FROM "
                                         "ec_file_exports e LEFT JOIN report_plugins p ON p.plugin_report_id = "
                                         "e.plugin_report_id WHERE e.ec_module_id = :id ORDER BY e.description, "
                                         "e.ec_file_export_id"),
                          ecModuleId,
                          {IntegerField(kEcFileExportID), TextField(kDescription, kDescriptionSize),
                           TextField(kPluginReportName, 100), BooleanField(kActive)});
    });
    dispatcher.Register(GetEcFileExport, FacadeCaller::Administrator, [](CallContext& context, int ecFileExportId) {
        RequireAdminRights(context);
        // The column list and the fields of the answer both come from kFileExports, so they match.
        // An unknown id gives an answer without rows, not an error.
        SqlQuery query(
            context.Db(),
            QStringLiteral("SELECT %1 FROM ec_file_exports WHERE ec_file_export_id = :id").arg(kFileExports.SelectList()));
        query.Bind(QStringLiteral("id"), ecFileExportId);
        return ExecToDataSet(query, kFileExports.Fields());
    });
    // The caller level stated here and the check in SaveFileExports both ask for a system
    // administrator, so a change to one needs the other.
    dispatcher.Register(SaveEcFileExport, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return SaveFileExports(context, *rows); });
    dispatcher.Register(GetPluginReports, FacadeCaller::Administrator, [](CallContext& context) {
        RequireAdminRights(context);
        SqlQuery query(context.Db(), QStringLiteral("SELECT plugin_report_id AS PluginReportID, name AS Name FROM "
                                                    "report_plugins ORDER BY name, plugin_report_id"));
        return ExecToDataSet(query, {TextField(kPluginReportID, kPluginReportIDSize), TextField(kName, 100)});
    });
}

void EnsureDemoFileExport(DemoWriter& rows, const DemoFileExport& fileExport)
{
    const QVariant module = rows.Find(QStringLiteral("SELECT ec_module_id FROM ec_modules WHERE name = :name"),
                                      {{QStringLiteral("name"), fileExport.moduleName}});
    if (module.isNull())
        return;
    // The first statement looks for an export by module and plug-in report, the second adds one.
    // The description takes no part in the search, so a changed demo text does not lead to a
    // second export.
    rows.Ensure(QStringLiteral("SELECT ec_file_export_id FROM ec_file_exports WHERE ec_module_id = :module AND "
                               "plugin_report_id = :plugin"),
                QStringLiteral("INSERT INTO ec_file_exports (ec_module_id, plugin_report_id, description, settings, "
                               "active) VALUES (:module, :plugin, :description, '', :active)"),
                {{QStringLiteral("module"), module},
                 {QStringLiteral("plugin"), fileExport.pluginReportId},
                 {QStringLiteral("description"), fileExport.description},
                 {QStringLiteral("active"), true}});
}

} // namespace qor
