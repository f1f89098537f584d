/*
 * Seeds the plug-in report demo. One DemoWriter passes through the report with its queries, then
 * the report item and layout, then the test patient, and its count becomes the result. Rows go
 * through Ensure, which pairs a lookup with an insert, so a repeated run adds nothing. The plug-in
 * id, the catalogued query names and the pipeline names in the layout tie these rows together, so
 * a change to one has to be made in the others.
 */
#include "ReportPluginDemoData.h"

#include "Clock.h"
#include "DemoPluginReport.h"
#include "DemoWriter.h"
#include "ReportDemoPlugin.h"

#include <QUuid>
#include <QVariantHash>

namespace qor {

namespace {

// Taken from the header's constant so that the report row, its query rows and the layout's GUID
// all come from one id.
const auto kDemoPluginId = QString(kDemoPluginReportId);
const auto kTestPatientCodeNumber = QStringLiteral("11089012757");

// The layout the demo plug-in names, stored under its GUID: the span from the main record set
// "ReportPlugin", one line per patient of the record set "Patients".
const char* const kDemoTemplateName = "QorReportPluginDemo";
// The pipeline "Patients" has to match a query name that AddDemoPlugin stores. Positions are
// absolute within a band, and the detail columns adjoin: Name covers 0 to 240, CodeNumber 240 to
// 380 and Sex 380 to 420, so widening one means moving those after it.
const char* const kDemoLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Patients">
    <band kind="title" height="48">
      <dbText name="Title" left="0" top="0" width="480" height="24" pipeline="ReportPlugin" field="Title"/>
      <label name="BornCaption" left="0" top="26" width="80" height="18">Born</label>
      <dbText name="FromYear" left="80" top="26" width="60" height="18" pipeline="ReportPlugin" field="FromYear"/>
      <label name="ToCaption" left="140" top="26" width="30" height="18">to</label>
      <dbText name="ToYear" left="170" top="26" width="60" height="18" pipeline="ReportPlugin" field="ToYear"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="Name" left="0" top="0" width="240" height="18" pipeline="Patients" field="Name"/>
      <dbText name="CodeNumber" left="240" top="0" width="140" height="18" pipeline="Patients" field="CodeNumber"/>
      <dbText name="Sex" left="380" top="0" width="40" height="18" pipeline="Patients" field="Sex"/>
    </band>
  </report>
</qor-layout>
)";

} // namespace

// Returns whether the library was built, not whether anything was added: true also when every row
// existed already. A false result means nothing was written, so a caller can skip rows that would
// refer to the report.
bool EnsureDemoPluginReport(DemoWriter& rows, const DemoPluginReport& report)
{
    if (report.built.library.isEmpty())
        return false;
    rows.Ensure(QStringLiteral("SELECT plugin_report_id FROM report_plugins WHERE plugin_report_id = :id"),
                QStringLiteral("INSERT INTO report_plugins (plugin_report_id, name, description, run_param, library, "
                               "signature) VALUES (:id, :name, :description, :run_param, :library, :signature)"),
                {{QStringLiteral("id"), report.id},
                 {QStringLiteral("name"), report.name},
                 {QStringLiteral("description"), report.description},
                 {QStringLiteral("run_param"), report.runParam},
                 {QStringLiteral("library"), report.built.library},
                 {QStringLiteral("signature"), report.built.signature}});
    // Each query name is looked up on its own, so a report that is stored already still gains a
    // name it lacks. The rows follow the report row because they carry its id.
    for (const auto& [name, catalogQuery] : report.queries)
        rows.Ensure(
            QStringLiteral("SELECT query_name FROM report_plugin_queries WHERE plugin_report_id = :id "
                           "AND query_name = :name"),
            QStringLiteral("INSERT INTO report_plugin_queries (plugin_report_id, query_name, catalog_query) "
                           "VALUES (:id, :name, :catalog)"),
            {{QStringLiteral("id"), report.id}, {QStringLiteral("name"), name}, {QStringLiteral("catalog"), catalogQuery}});
    return true;
}

namespace {

// The library's names for its record sets, each the catalogue's PatientsByBirthYear.
void AddDemoPlugin(DemoWriter& rows)
{
    const QString catalogQuery = QStringLiteral("PatientsByBirthYear");
    // Two query names share one catalogue query, which gives two rows in report_plugin_queries.
    // The result is ignored, so AddDemoTemplate writes the report item and layout even when the
    // library was not built.
    EnsureDemoPluginReport(rows,
                           {kDemoPluginId,
                            QStringLiteral("Patients by birth year"),
                            QStringLiteral("The patients born in a span of years, of one sex or of both (demo plug-in)"),
                            1,
                            BuiltReportDemoPlugin(),
                            {{QStringLiteral("PatientsByBirthYear"), catalogQuery}, {QStringLiteral("Patients"), catalogQuery}}});
}

// The report item the plug-in reports print under, and the plug-in's layout.
void AddDemoTemplate(DemoWriter& rows)
{
    rows.Ensure(QStringLiteral("SELECT ReportName FROM report_items WHERE ReportName = 'ReportPlugin'"),
                QStringLiteral("INSERT INTO report_items (ReportName, PatientPipe, UserPipe, UnitPipe) "
                               "VALUES ('ReportPlugin', FALSE, TRUE, TRUE)"),
                {});
    // GUID and name together identify a layout. Passing the id through QUuid normalises it:
    // "{5B0F1C52-...}" is stored here as "{5b0f1c52-...}", while report_plugins keeps the
    // upper-case spelling.
    rows.Ensure(QStringLiteral("SELECT TemplateId FROM report_templates WHERE TemplateGuid = :guid AND TemplateName = :name"),
                QStringLiteral("INSERT INTO report_templates (TemplateGuid, TemplateName, Modified, Template) "
                               "VALUES (:guid, :name, :modified, :template)"),
                // Layouts are kept under the GUID in the form the report facade looks them up by.
                {{QStringLiteral("guid"), QUuid(kDemoPluginId).toString(QUuid::WithBraces)},
                 {QStringLiteral("name"), QString::fromLatin1(kDemoTemplateName)},
                 {QStringLiteral("modified"), Now()},
                 {QStringLiteral("template"), QByteArray(kDemoLayout)}});
}

} // namespace

int AddReportPluginDemoData(Database& database)
{
    DemoWriter rows(database);
    AddDemoPlugin(rows);
    AddDemoTemplate(rows);
    const QVariant patientId = rows.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                         {{QStringLiteral("code"), kTestPatientCodeNumber}});
    // Without the demo patient there is no id to store, so this row is skipped and the report rows
    // still count.
    if (!patientId.isNull())
        rows.Ensure(QStringLiteral("SELECT patient_id FROM report_test_patients WHERE patient_id = :id"),
                    QStringLiteral("INSERT INTO report_test_patients (patient_id) VALUES (:id)"),
                    {{QStringLiteral("id"), patientId}});
    return rows.Added();
}

} // namespace qor
