/*
 * Writes the demo's plug-in reports and the data around them into a database. Programs register
 * their plug-ins in a shared registry; AddReportPluginDemoData writes those first, then the report
 * item and the test patient. EnsureDemoPluginReport writes one plug-in with its queries and
 * layouts through the caller's DemoWriter, which leaves rows that exist already as they are.
 */
#include "ReportPluginDemoData.h"

#include "Clock.h"
#include "DemoPluginReport.h"
#include "DemoWriter.h"

#include <QUuid>
#include <QVariantHash>

namespace qor {

namespace {

// The demo patient is looked up by this number and not by a fixed patient_id, so the foundation
// demo data has to carry the same number.
const auto kTestPatientCodeNumber = QStringLiteral("11089012757");

// The report item the plug-in reports print under.
void AddReportItem(DemoWriter& rows)
{
    rows.Ensure(QStringLiteral("SELECT ReportName FROM report_items WHERE ReportName = 'ReportPlugin'"),
                QStringLiteral("INSERT INTO report_items (ReportName, PatientPipe, UserPipe, UnitPipe) "
                               "VALUES ('ReportPlugin', FALSE, TRUE, TRUE)"),
                {});
}

} // namespace

bool EnsureDemoPluginReport(DemoWriter& rows, const DemoPluginReport& report)
{
    // Checked before the first insert, so a report without a library leaves no row behind.
    if (report.built.library.isEmpty())
        return false;
    // The id alone decides whether the row exists: a rebuilt library under a known id does not
    // replace the stored one.
    rows.Ensure(QStringLiteral("SELECT plugin_report_id FROM report_plugins WHERE plugin_report_id = :id"),
                QStringLiteral("INSERT INTO report_plugins (plugin_report_id, name, description, run_param, library, "
                               "signature) VALUES (:id, :name, :description, :run_param, :library, :signature)"),
                {{QStringLiteral("id"), report.id},
                 {QStringLiteral("name"), report.name},
                 {QStringLiteral("description"), report.description},
                 {QStringLiteral("run_param"), report.runParam},
                 {QStringLiteral("library"), report.built.library},
                 {QStringLiteral("signature"), report.built.signature}});
    // Comes after the plug-in's own row, which report_plugin_queries references.
    for (const auto& [name, catalogQuery] : report.queries)
        rows.Ensure(
            QStringLiteral("SELECT query_name FROM report_plugin_queries WHERE plugin_report_id = :id "
                           "AND query_name = :name"),
            QStringLiteral("INSERT INTO report_plugin_queries (plugin_report_id, query_name, catalog_query) "
                           "VALUES (:id, :name, :catalog)"),
            {{QStringLiteral("id"), report.id}, {QStringLiteral("name"), name}, {QStringLiteral("catalog"), catalogQuery}});
    // GUID and name together identify a layout. QUuid writes lower case, so an id starting
    // {5B0F1C52 is stored here as {5b0f1c52, while report_plugins keeps it as given.
    for (const DemoPluginLayout& layout : report.layouts)
        rows.Ensure(QStringLiteral("SELECT TemplateId FROM report_templates WHERE TemplateGuid = :guid AND TemplateName = :name"),
                    QStringLiteral("INSERT INTO report_templates (TemplateGuid, TemplateName, Modified, Template) "
                                   "VALUES (:guid, :name, :modified, :template)"),
                    // Layouts are kept under the GUID in the form the report facade looks them up by.
                    {{QStringLiteral("guid"), QUuid(report.id).toString(QUuid::WithBraces)},
                     {QStringLiteral("name"), layout.name},
                     {QStringLiteral("modified"), Now()},
                     {QStringLiteral("template"), layout.layout}});
    return true;
}

PluginDemoRows& ReportPluginDemoPlugins()
{
    static PluginDemoRows plugins;
    return plugins;
}

int AddReportPluginDemoData(Database& database)
{
    const int pluginRows = ReportPluginDemoPlugins().AddTo(database);
    DemoWriter rows(database);
    AddReportItem(rows);
    const QVariant patientId = rows.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                         {{QStringLiteral("code"), kTestPatientCodeNumber}});
    // Without the foundation demo data the lookup finds nothing, and the test patient is left out
    // without an error.
    if (!patientId.isNull())
        rows.Ensure(QStringLiteral("SELECT patient_id FROM report_test_patients WHERE patient_id = :id"),
                    QStringLiteral("INSERT INTO report_test_patients (patient_id) VALUES (:id)"),
                    {{QStringLiteral("id"), patientId}});
    // The registry counts its own rows; rows.Added() covers just the report item and the test
    // patient.
    return pluginRows + rows.Added();
}

} // namespace qor
