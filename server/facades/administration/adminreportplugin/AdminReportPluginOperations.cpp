/*
 * Lists, changes and deletes the installed plug-in reports and links them to access levels, and
 * defines the schema steps for both. The reads build on one shared select and field list, so they
 * return the same columns. Changes arrive as a delta whose rows are stored one by one; new reports
 * come in only through the import, whose operations are registered from here too. Every id from a
 * caller passes RequirePluginReportId before it reaches a statement, because the tables are
 * matched on that exact text.
 */
#include "AdminReportPluginOperations.h"

#include "AdminReportPluginExchange.h"
#include "AdminReportPluginFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

#include <QUuid>

namespace qor {

namespace {

namespace facade = AdminReportPluginFacade;

// Ends with a space so that a WHERE or ORDER BY can follow directly. An empty description is
// returned as null.
const QString kSelect = QStringLiteral(
    "SELECT plugin_report_id AS PluginReportID, name AS Name, NULLIF(description, '') AS Description, "
    "settings AS Settings FROM report_plugins ");

QList<FieldDef> ReportFields()
{
    // 38 characters hold an id in braces: 32 hex digits, 4 hyphens and the 2 braces.
    return {TextField("PluginReportID", 38), TextField("Name", 100), MemoField("Description"), MemoField("Settings")};
}

QCborArray PluginReports(CallContext& context)
{
    RequireAdminRights(context);
    // The id settles the order of reports that share a name.
    SqlQuery query(context.Db(), kSelect + QStringLiteral("ORDER BY name, plugin_report_id"));
    return RowsResult(query, ReportFields());
}

QCborArray PluginReport(CallContext& context, const QString& id)
{
    RequireAdminRights(context);
    SqlQuery query(context.Db(), kSelect + QStringLiteral("WHERE plugin_report_id = :id"));
    // A malformed id is an error, while a well-formed but unknown one gives an empty set.
    query.Bind(QStringLiteral("id"), RequirePluginReportId(id));
    return RowsResult(query, ReportFields());
}

// Reads one cell of a delta row by the field's position. The caller picks the side: originals for
// the row as it was, values for the row as changed.
QVariant CellOf(const DataSet& delta, const QList<QVariant>& cells, const QString& field)
{
    const Field& column = delta.FieldByName(field);
    return ToPublic(column.DataType(), cells[column.Index()]);
}

void DeleteReport(CallContext& context, const QString& id)
{
    // The report's own row goes last, since access_level_plugin_reports references it and would
    // block the delete. An unknown id deletes nothing and raises no error, unlike an update.
    for (const QString& statement : {QStringLiteral("DELETE FROM report_plugin_queries WHERE plugin_report_id = :id"),
                                     QStringLiteral("DELETE FROM report_plugin_settings WHERE plugin_report_id = :id"),
                                     QStringLiteral("DELETE FROM access_level_plugin_reports WHERE plugin_report_id = :id"),
                                     QStringLiteral("DELETE FROM report_plugins WHERE plugin_report_id = :id")})
        SqlQuery(context.Db(), statement).Bind(QStringLiteral("id"), id).Exec();
}

void UpdateReport(CallContext& context, const QString& id, const DataSet& delta, const QList<QVariant>& cells)
{
    const QString name = CellOf(delta, cells, QStringLiteral("Name")).toString();
    // A name of spaces only is refused too, but an accepted name is stored untrimmed.
    if (name.trimmed().isEmpty())
        throw FacadeProtocolError(QStringLiteral("A plug-in report needs a name"));
    SqlQuery update(context.Db(), QStringLiteral("UPDATE report_plugins SET name = :name, description = :description, "
                                                 "settings = :settings WHERE plugin_report_id = :id"));
    update.Bind(QStringLiteral("name"), name)
        .Bind(QStringLiteral("description"), CellOf(delta, cells, QStringLiteral("Description")).toString())
        .Bind(QStringLiteral("settings"), CellOf(delta, cells, QStringLiteral("Settings")))
        .Bind(QStringLiteral("id"), id)
        .Exec();
    // No affected row is taken to mean that the report does not exist, for instance because it was
    // deleted after the caller read it.
    if (update.RowsAffected() == 0)
        throw FacadeProtocolError(QStringLiteral("No plug-in report %1").arg(id));
}

// Changed rows are stored, deleted ones go with their queries, users' settings and access levels.
void SavePluginReports(CallContext& context, const DataSet& delta)
{
    RequireSystemAdmin(context);
    // The long texts of the whole delta are checked before the loop, so one that is too large
    // stops the save before any row is stored.
    for (const char* field : {"Description", "Settings"})
        RequireDeltaWithinLimit(delta, QLatin1String(field), kReportDefinitionLimit);
    for (const DeltaRow& row : delta.DeltaRows()) {
        if (row.status == RowStatus::New)
            throw FacadeProtocolError(QStringLiteral("A plug-in report is added by import only"));
        // The id comes from the original values, so an edited id column can neither rename a
        // report nor turn the change onto another one.
        const QString id = RequirePluginReportId(CellOf(delta, row.originals, QStringLiteral("PluginReportID")).toString());
        if (row.status == RowStatus::Deleted)
            DeleteReport(context, id);
        else
            UpdateReport(context, id, delta, row.values);
    }
}

QCborArray AccessLevelPluginReports(CallContext& context, int accessLevelId)
{
    RequireAdminRights(context);
    // The links are only a filter in the subquery, so an access level without links, or an unknown
    // one, gives an empty set.
    SqlQuery query(context.Db(), kSelect + QStringLiteral("WHERE plugin_report_id IN (SELECT plugin_report_id FROM "
                                                          "access_level_plugin_reports WHERE access_level_id = :level) "
                                                          "ORDER BY name, plugin_report_id"));
    query.Bind(QStringLiteral("level"), accessLevelId);
    return RowsResult(query, ReportFields());
}

bool Found(CallContext& context, const QString& statement, const QVariant& id)
{
    // SELECT 1 yields a valid value exactly when a row matches, so validity answers the question.
    return SqlQuery(context.Db(), statement).Bind(QStringLiteral("id"), id).ExecScalar().isValid();
}

void AddAccessLevelPluginReport(CallContext& context, const QString& pluginReportId, int accessLevelId)
{
    RequireSystemAdmin(context);
    const QString id = RequirePluginReportId(pluginReportId);
    // Both ends are looked up first, so an unknown id gives the facade's own code rather than a
    // database error from the references.
    if (!Found(context, QStringLiteral("SELECT 1 FROM report_plugins WHERE plugin_report_id = :id"), id) ||
        !Found(context, QStringLiteral("SELECT 1 FROM access_levels WHERE access_level_id = :id"), accessLevelId))
        throw FacadeError(facade::kAccessLevelOrPluginReportUnknownCode);
    SqlQuery linked(context.Db(), QStringLiteral("SELECT 1 FROM access_level_plugin_reports WHERE access_level_id = :level "
                                                 "AND plugin_report_id = :report"));
    // Adding a link that exists is a quiet success; a second insert would break the table's
    // primary key.
    if (linked.Bind(QStringLiteral("level"), accessLevelId).Bind(QStringLiteral("report"), id).ExecScalar().isValid())
        return;
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO access_level_plugin_reports (access_level_id, plugin_report_id) "
                                          "VALUES (:level, :report)"))
        .Bind(QStringLiteral("level"), accessLevelId)
        .Bind(QStringLiteral("report"), id)
        .Exec();
}

void RemoveAccessLevelPluginReport(CallContext& context, const QString& pluginReportId, int accessLevelId)
{
    RequireSystemAdmin(context);
    // Removing a link that does not exist is no error either, so the call can be repeated.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM access_level_plugin_reports WHERE access_level_id = :level "
                                          "AND plugin_report_id = :report"))
        .Bind(QStringLiteral("level"), accessLevelId)
        .Bind(QStringLiteral("report"), RequirePluginReportId(pluginReportId))
        .Exec();
}

} // namespace

QString RequirePluginReportId(const QString& id)
{
    // QUuid also parses ids without braces, so the length and the opening brace are tested
    // separately. toString gives lower case, hence toUpper: {ab12...} and {AB12...} both become
    // {AB12...} and find the same row.
    const QUuid uuid = QUuid::fromString(id);
    if (uuid.isNull() || id.size() != 38 || !id.startsWith(QLatin1Char('{')))
        throw FacadeError(facade::kNotAPluginReportIdCode);
    return uuid.toString(QUuid::WithBraces).toUpper();
}

QList<Migration> AdminReportPluginAccessMigrations()
{
    // Both referenced tables must exist before this step runs. The primary key over the pair
    // allows each report once per access level.
    return {{QString(kAdminReportPluginAccessSchemaArea),
             1,
             QStringLiteral("plug-in reports of the access levels"),
             {QStringLiteral("CREATE TABLE access_level_plugin_reports (access_level_id INTEGER NOT NULL "
                             "REFERENCES access_levels (access_level_id), plugin_report_id VARCHAR(38) NOT NULL "
                             "REFERENCES report_plugins (plugin_report_id), PRIMARY KEY (access_level_id, plugin_report_id))")},
             {}}};
}

QList<Migration> AdminReportPluginMigrations()
{
    // Both steps alter report_plugins, so that table must exist already. The new columns take
    // nulls, so rows stored earlier remain valid.
    return {{QString(kAdminReportPluginSchemaArea),
             1,
             QStringLiteral("settings of the plug-in reports"),
             {QStringLiteral("ALTER TABLE report_plugins ADD COLUMN settings TEXT")},
             {}},
            {QString(kAdminReportPluginSchemaArea),
             2,
             QStringLiteral("the custom settings a plug-in report carries between servers"),
             {QStringLiteral("ALTER TABLE report_plugins ADD COLUMN custom_settings {blob}")},
             {}}};
}

void RegisterAdminReportPluginFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetPluginReports, FacadeCaller::Administrator, PluginReports);
    dispatcher.Register(facade::GetPluginReport, FacadeCaller::Administrator, PluginReport);
    dispatcher.Register(facade::SavePluginReports, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { SavePluginReports(context, *rows); });
    dispatcher.Register(facade::GetAccessLevelPluginReports, FacadeCaller::Administrator, AccessLevelPluginReports);
    dispatcher.Register(facade::AddAccessLevelPluginReport, FacadeCaller::SystemAdministrator, AddAccessLevelPluginReport);
    dispatcher.Register(facade::RemoveAccessLevelPluginReport, FacadeCaller::SystemAdministrator, RemoveAccessLevelPluginReport);
    // The exchange operations are registered here as well, so one call covers the whole facade.
    RegisterAdminReportPluginExchange(dispatcher);
}

} // namespace qor
