/*
 * Reads a plug-in report out in the parts an exchange file carries and stores such parts again on
 * import. The export takes two calls, one for the library with its queries as text and one for the
 * layouts. ImportPluginReport checks the id, then stores the report row, the queries and the
 * layouts in that order. A field that is absent and a field that is null count alike as left out,
 * which for most fields of a stored report means that the kept value stays.
 */
#include "AdminReportPluginExchange.h"

#include "AdminReportPluginFacade.h"
#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "ReportPluginQueries.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

#include <QUuid>

namespace qor {

namespace {

namespace facade = AdminReportPluginFacade;

// The layouts are kept under the id in the form the report facade looks them up by.
QString TemplateGuid(const QString& pluginReportId)
{
    // QUuid writes its hex digits in lower case, while RequirePluginReportId returns upper case:
    // {AB12...} in report_plugins is {ab12...} in report_templates. Using one form for both tables
    // would miss rows where case counts.
    return QUuid::fromString(pluginReportId).toString(QUuid::WithBraces);
}

QCborArray PluginReportLibrary(CallContext& context, const QString& pluginReportId)
{
    RequireAdminRights(context);
    const QString id = RequirePluginReportId(pluginReportId);
    // The query rows are folded into one text of "name=query" lines, the form QueryLines reads
    // back; the order by name makes equal contents give equal text.
    QString queries;
    SqlQuery lines(context.Db(), QStringLiteral("SELECT query_name, catalog_query FROM report_plugin_queries "
                                                "WHERE plugin_report_id = :id ORDER BY query_name"));
    lines.Bind(QStringLiteral("id"), id).Exec();
    while (lines.Next())
        queries += lines.Value(0).toString() + u'=' + lines.Value(1).toString() + u'\n';
    // The text is bound as a constant column, so the result has one row for a known report and
    // none for an unknown one, whatever the number of queries.
    SqlQuery query(context.Db(), QStringLiteral("SELECT plugin_report_id AS PluginReportID, run_param AS RunParam, "
                                                "library AS DLL, signature AS Signature, :queries AS ExecSQL, "
                                                "custom_settings AS CustomSettings "
                                                "FROM report_plugins WHERE plugin_report_id = :id"));
    query.Bind(QStringLiteral("id"), id).Bind(QStringLiteral("queries"), queries);
    return RowsResult(query, {TextField(QStringLiteral("PluginReportID"), 38), IntegerField(QStringLiteral("RunParam")),
                              BlobField(QStringLiteral("DLL")), BlobField(QStringLiteral("Signature")),
                              MemoField(QStringLiteral("ExecSQL")), BlobField(QStringLiteral("CustomSettings"))});
}

QCborArray PluginReportTemplates(CallContext& context, const QString& pluginReportId)
{
    RequireAdminRights(context);
    SqlQuery query(context.Db(), QStringLiteral("SELECT TemplateName, Template FROM report_templates "
                                                "WHERE TemplateGuid = :guid ORDER BY TemplateName"));
    // The id is validated first and then turned into the layouts' own form; a report without
    // layouts gives an empty set.
    query.Bind(QStringLiteral("guid"), TemplateGuid(RequirePluginReportId(pluginReportId)));
    return RowsResult(query, {TextField(QStringLiteral("TemplateName"), 100), BlobField(QStringLiteral("Template"))});
}

// An invalid QVariant means left out, whether the column is missing or its value is null. Callers
// test isValid for this, so an empty text still counts as given.
QVariant ValueOf(const DataSet& rows, const char* field)
{
    const Field* value = rows.FindField(QLatin1String(field));
    return value && !value->IsNull() ? value->Value() : QVariant();
}

// The plug-in's query names to queries of the catalogue, one "name=query" line each; 1841 for
// a line that is neither empty nor that.
QList<std::pair<QString, QString>> QueryLines(const QString& text)
{
    QList<std::pair<QString, QString>> queries;
    for (const QString& line : text.split(u'\n')) {
        // Trimming also takes the carriage return of a CRLF line, since the text is split at the
        // line feed only.
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        // The first equals sign divides the line: "a=b=c" gives the name "a" and the query "b=c",
        // which must then be in the catalogue. Without any sign equals is -1, and the test below
        // refuses the line before the other parts matter.
        const qsizetype equals = trimmed.indexOf(u'=');
        const QString name = trimmed.left(equals).trimmed();
        const QString catalogQuery = trimmed.mid(equals + 1).trimmed();
        if (equals < 0 || name.isEmpty() || name.size() > 50 || !IsCatalogQuery(catalogQuery))
            throw FacadeError(facade::kImportQueryInvalidCode);
        queries.append({name, catalogQuery});
    }
    return queries;
}

// A new report takes every field; a stored one keeps its description, settings, custom settings
// and library (with its signature) where the file leaves them out.
void StoreReport(CallContext& context, const QString& id, const DataSet& report)
{
    const QString name = ValueOf(report, "Name").toString();
    if (name.trimmed().isEmpty())
        throw FacadeError(facade::kImportNameMissingCode);
    if (name.size() > 100)
        throw FacadeProtocolError(QStringLiteral("A plug-in report's name takes at most 100 characters"));
    // A missing library becomes an empty array, so from here on empty means that the file brought
    // none.
    const QByteArray library = ValueOf(report, "DLL").toByteArray();
    const QVariant description = ValueOf(report, "Description");
    const QVariant settings = ValueOf(report, "Settings");
    const QVariant customSettings = ValueOf(report, "CustomSettings");
    // The limits are checked before the first statement that writes, so an oversized text changes
    // nothing.
    RequireWithinLimit(description, kReportDefinitionLimit);
    RequireWithinLimit(settings, kReportDefinitionLimit);
    RequireWithinLimit(customSettings, kReportDefinitionLimit);
    // The row's existence decides between insert and update, and also whether the file may leave
    // the library out.
    const bool stored = SqlQuery(context.Db(), QStringLiteral("SELECT 1 FROM report_plugins WHERE plugin_report_id = :id"))
                            .Bind(QStringLiteral("id"), id)
                            .ExecScalar()
                            .isValid();
    if (library.isEmpty() && !stored)
        throw FacadeError(facade::kImportLibraryMissingCode);
    if (library.size() > facade::kMaxPluginLibraryBytes)
        throw FacadeError(facade::kImportLibraryTooLargeCode);
    // A new row takes the fields as they come; a run parameter that is left out is stored as 0.
    if (!stored) {
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO report_plugins (plugin_report_id, name, description, settings, "
                                              "custom_settings, run_param, library, signature) VALUES (:id, :name, "
                                              ":description, :settings, :custom, :run, :library, :signature)"))
            .Bind(QStringLiteral("id"), id)
            .Bind(QStringLiteral("name"), name)
            .Bind(QStringLiteral("description"), description.toString())
            .Bind(QStringLiteral("settings"), settings)
            .Bind(QStringLiteral("custom"), customSettings)
            .Bind(QStringLiteral("run"), ValueOf(report, "RunParam").toInt())
            .Bind(QStringLiteral("library"), library)
            .Bind(QStringLiteral("signature"), ValueOf(report, "Signature").toByteArray())
            .Exec();
        return;
    }
    // Name and run parameter are written on each import, the other columns only when given. With
    // settings alone the statement sets name, run_param and settings. Only fixed column texts
    // enter the SQL; the values are bound.
    QStringList columns = {QStringLiteral("name = :name"), QStringLiteral("run_param = :run")};
    if (description.isValid())
        columns << QStringLiteral("description = :description");
    if (settings.isValid())
        columns << QStringLiteral("settings = :settings");
    if (customSettings.isValid())
        columns << QStringLiteral("custom_settings = :custom");
    // The signature changes only together with the library, so a signature without a library in
    // the file is ignored for a stored report.
    if (!library.isEmpty())
        columns << QStringLiteral("library = :library") << QStringLiteral("signature = :signature");
    SqlQuery update(
        context.Db(),
        QStringLiteral("UPDATE report_plugins SET %1 WHERE plugin_report_id = :id").arg(columns.join(QStringLiteral(", "))));
    update.Bind(QStringLiteral("id"), id)
        .Bind(QStringLiteral("name"), name)
        .Bind(QStringLiteral("run"), ValueOf(report, "RunParam").toInt());
    // These conditions must mirror the ones that chose the columns, or a placeholder would stay
    // unbound or a value would have no placeholder.
    if (description.isValid())
        update.Bind(QStringLiteral("description"), description.toString());
    if (settings.isValid())
        update.Bind(QStringLiteral("settings"), settings);
    if (customSettings.isValid())
        update.Bind(QStringLiteral("custom"), customSettings);
    if (!library.isEmpty())
        update.Bind(QStringLiteral("library"), library)
            .Bind(QStringLiteral("signature"), ValueOf(report, "Signature").toByteArray());
    update.Exec();
}

void StoreQueries(CallContext& context, const QString& id, const QString& text)
{
    // All lines are parsed before the delete, so an invalid line throws while the old queries are
    // still there. An empty text passes and removes them all.
    const auto queries = QueryLines(text);
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM report_plugin_queries WHERE plugin_report_id = :id"))
        .Bind(QStringLiteral("id"), id)
        .Exec();
    for (const auto& [name, catalogQuery] : queries)
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO report_plugin_queries (plugin_report_id, query_name, "
                                              "catalog_query) VALUES (:id, :name, :query)"))
            .Bind(QStringLiteral("id"), id)
            .Bind(QStringLiteral("name"), name)
            .Bind(QStringLiteral("query"), catalogQuery)
            .Exec();
}

// Replaces all the report's layouts, so an empty set leaves it with none. The data set is not
// const because the loop moves its cursor.
void StoreTemplates(CallContext& context, const QString& id, DataSet& templates)
{
    const QString guid = TemplateGuid(id);
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM report_templates WHERE TemplateGuid = :guid"))
        .Bind(QStringLiteral("guid"), guid)
        .Exec();
    for (templates.First(); !templates.Eof(); templates.Next()) {
        const QByteArray layout = ValueOf(templates, "Template").toByteArray();
        // The limit holds for each layout by itself, not for their sum.
        if (layout.size() > facade::kMaxPluginLayoutBytes)
            throw FacadeError(facade::kImportLayoutTooLargeCode);
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO report_templates (TemplateGuid, TemplateName, Modified, Template) "
                                              "VALUES (:guid, :name, :modified, :template)"))
            .Bind(QStringLiteral("guid"), guid)
            .Bind(QStringLiteral("name"), ValueOf(templates, "TemplateName").toString())
            .Bind(QStringLiteral("modified"), Now())
            .Bind(QStringLiteral("template"), layout)
            .Exec();
    }
}

void ImportPluginReport(CallContext& context, DataSet& report, DataSet& templates)
{
    RequireSystemAdmin(context);
    // Only the first row is imported; any further rows are not read.
    report.First();
    if (report.IsEmpty())
        throw FacadeProtocolError(QStringLiteral("The plug-in report to import has no row"));
    const QString id = RequirePluginReportId(ValueOf(report, "PluginReportID").toString());
    // The report goes first: its checks on name, size and library stop the import before queries
    // or layouts are touched.
    StoreReport(context, id, report);
    // Without an ExecSQL value the stored queries stay, unlike the layouts below, which are
    // replaced on every import.
    if (const QVariant queries = ValueOf(report, "ExecSQL"); queries.isValid())
        StoreQueries(context, id, queries.toString());
    StoreTemplates(context, id, templates);
}

} // namespace

void RegisterAdminReportPluginExchange(Dispatcher& dispatcher)
{
    // The caller level given here matches the rights check that each handler makes itself.
    dispatcher.Register(facade::GetPluginReportLibrary, FacadeCaller::Administrator, PluginReportLibrary);
    dispatcher.Register(facade::GetPluginReportTemplates, FacadeCaller::Administrator, PluginReportTemplates);
    dispatcher.Register(facade::ImportPluginReport, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& report, const FacadeDataSet& templates) {
                            ImportPluginReport(context, *report, *templates);
                        });
}

} // namespace qor
