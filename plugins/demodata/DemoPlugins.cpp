#include "DemoPlugins.h"

#include "BillValidationResource.h"
#include "CasebookPrintoutResource.h"
#include "Clock.h"
#include "DemoPluginReport.h"
#include "DemoWriter.h"
#include "EDkAdminFacade.h"
#include "EDkDemoPlugins.h"
#include "EconomyPluginDemoData.h"
#include "ExternalPrintoutDemoData.h"
#include "ExternalPrintoutFacade.h"
#include "ReportDemoPlugin.h"
#include "ReportPluginDemoData.h"
#include "SummationExportResource.h"

#include <QUuid>
#include <QVariantHash>

namespace qor {

namespace {

// A built library of the tree's resources as the demo keeps it.
template <typename Built>
SignedDemoLibrary Signed(const Built& built)
{
    return {built.library, built.signature};
}

// Our bill validation library, so that bills can be validated and saved.
void AddBillValidationLibrary(DemoWriter& writer)
{
    const SignedDemoLibrary validation = Signed(BuiltBillValidationLibrary());
    if (validation.library.isEmpty())
        return;
    writer.Ensure(QStringLiteral("SELECT libraryid FROM edk_validation_libraries"),
                  QStringLiteral("INSERT INTO edk_validation_libraries (description, library, signature) VALUES "
                                 "(:description, :library, :signature)"),
                  {{QStringLiteral("description"), EDkAdminFacade::kValidationLibraryDescription},
                   {QStringLiteral("library"), validation.library},
                   {QStringLiteral("signature"), validation.signature}});
}

// Our demo casebook printout library prints the cover sheet of every kind of casebook printout.
void AddCasebookPrintouts(DemoWriter& rows)
{
    const SignedDemoLibrary printout = Signed(BuiltDemoCasebookPrintout());
    if (printout.library.isEmpty())
        return;
    const struct {
        int type;
        const char* name;
        const char* description;
        const char* guid;
    } kinds[] = {
        {ExternalPrintoutFacade::kSchoolCasebook, "School cover sheet", "School casebook cover sheet (demo)",
         "{6C1F0E52-3A41-4C7B-9D8E-2F5B1A0C7E11}"},
        {ExternalPrintoutFacade::kChildCareCasebook, "Child care cover sheet", "Child care casebook cover sheet (demo)",
         "{6C1F0E52-3A41-4C7B-9D8E-2F5B1A0C7E12}"},
        {ExternalPrintoutFacade::kCasebookExport, "Casebook cover sheet", "Casebook cover sheet (demo)",
         "{6C1F0E52-3A41-4C7B-9D8E-2F5B1A0C7E13}"},
    };
    for (const auto& kind : kinds)
        rows.Ensure(QStringLiteral("SELECT printout_id FROM external_printouts WHERE type_of_printout = :type"),
                    QStringLiteral("INSERT INTO external_printouts (type_of_printout, name, description, ver, guid, "
                                   "library, signature) VALUES (:type, :name, :description, '1.0', :guid, :library, "
                                   ":signature)"),
                    {{QStringLiteral("type"), kind.type},
                     {QStringLiteral("name"), QString::fromLatin1(kind.name)},
                     {QStringLiteral("description"), QString::fromLatin1(kind.description)},
                     {QStringLiteral("guid"), QString::fromLatin1(kind.guid)},
                     {QStringLiteral("library"), printout.library},
                     {QStringLiteral("signature"), printout.signature}});
}

// The layout the demo report plug-in names, stored under its GUID: the span from the main record
// set "ReportPlugin", one line per patient of the record set "Patients".
const char* const kDemoTemplateName = "QorReportPluginDemo";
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

// Our demo report plug-in "Patients by birth year" with its layout; the library's names for its
// record sets, each the catalogue's PatientsByBirthYear.
void AddReportDemoPlugin(DemoWriter& rows)
{
    const QString id = QString(kDemoPluginReportId);
    const QString catalogQuery = QStringLiteral("PatientsByBirthYear");
    if (!EnsureDemoPluginReport(
            rows, {id,
                   QStringLiteral("Patients by birth year"),
                   QStringLiteral("The patients born in a span of years, of one sex or of both (demo plug-in)"),
                   1,
                   Signed(BuiltReportDemoPlugin()),
                   {{QStringLiteral("PatientsByBirthYear"), catalogQuery}, {QStringLiteral("Patients"), catalogQuery}}}))
        return;
    rows.Ensure(QStringLiteral("SELECT TemplateId FROM report_templates WHERE TemplateGuid = :guid AND TemplateName = :name"),
                QStringLiteral("INSERT INTO report_templates (TemplateGuid, TemplateName, Modified, Template) "
                               "VALUES (:guid, :name, :modified, :template)"),
                // Layouts are kept under the GUID in the form the report facade looks them up by.
                {{QStringLiteral("guid"), QUuid(id).toString(QUuid::WithBraces)},
                 {QStringLiteral("name"), QString::fromLatin1(kDemoTemplateName)},
                 {QStringLiteral("modified"), Now()},
                 {QStringLiteral("template"), QByteArray(kDemoLayout)}});
}

const auto kSummationExportId = QStringLiteral("{7D3E2A91-4C6B-4F0E-8B52-1E9A6C3D5F27}");
const auto kSummationExportModule = QStringLiteral("Ekonomi Norrby");
const auto kSummationExportDescription = QStringLiteral("Bankfil");

// Our demo summation export plug-in with the summation queries, each the catalogue's query of
// the same name, and the file export "Bankfil" of the economy module "Ekonomi Norrby" naming it,
// so that the module's period summations offer "Create file(s)".
void AddSummationExportPlugin(DemoWriter& rows)
{
    DemoPluginReport report{kSummationExportId,
                            QStringLiteral("Summation export"),
                            QStringLiteral("A period summation's bank file, one line per payment type (demo plug-in)"),
                            0,
                            Signed(BuiltSummationExportPlugin()),
                            {}};
    for (const char* name : {"SummationExportDefinitions", "SummationPaymentTotals", "SummationRefundTotals"})
        report.queries.append({QString::fromLatin1(name), QString::fromLatin1(name)});
    if (!EnsureDemoPluginReport(rows, report))
        return;
    const QVariant module = rows.Find(QStringLiteral("SELECT ec_module_id FROM ec_modules WHERE name = :name"),
                                      {{QStringLiteral("name"), kSummationExportModule}});
    if (!module.isNull())
        rows.Ensure(QStringLiteral("SELECT ec_file_export_id FROM ec_file_exports WHERE ec_module_id = :module AND "
                                   "plugin_report_id = :plugin"),
                    QStringLiteral("INSERT INTO ec_file_exports (ec_module_id, plugin_report_id, description, settings, "
                                   "active) VALUES (:module, :plugin, :description, '', :active)"),
                    {{QStringLiteral("module"), module},
                     {QStringLiteral("plugin"), kSummationExportId},
                     {QStringLiteral("description"), kSummationExportDescription},
                     {QStringLiteral("active"), true}});
}

} // namespace

void RegisterDemoPlugins()
{
    [[maybe_unused]] static const bool registered = [] {
        EDkDemoPlugins().Register(AddBillValidationLibrary);
        ExternalPrintoutDemoPlugins().Register(AddCasebookPrintouts);
        ReportPluginDemoPlugins().Register(AddReportDemoPlugin);
        EconomyPluginDemoPlugins().Register(AddSummationExportPlugin);
        return true;
    }();
}

} // namespace qor
