#include "AdminReportPluginDemoData.h"
#include "BillValidationResource.h"
#include "CasebookPrintoutResource.h"
#include "DemoPluginReport.h"
#include "EDkDemoPlugins.h"
#include "EconomyFileExports.h"
#include "EconomyPluginDemoData.h"
#include "ExternalPrintoutDemoData.h"
#include "ExternalPrintoutFacade.h"
#include "ReportDemoPlugin.h"
#include "ReportPluginDemoData.h"
#include "SummationExportResource.h"

namespace qor {

namespace {

// A built library of the tree's resources as the demo keeps it.
template <typename Built>
SignedDemoLibrary Signed(const Built& built)
{
    return {built.library, built.signature};
}

// Our bill validation library, so that bills can be validated and saved.
void AddBillValidationLibrary(DemoWriter& rows)
{
    EnsureDemoValidationLibrary(rows, Signed(BuiltBillValidationLibrary()));
}

// Our demo casebook printout library prints the cover sheet of every kind of casebook printout.
void AddCasebookPrintouts(DemoWriter& rows)
{
    const SignedDemoLibrary printout = Signed(BuiltDemoCasebookPrintout());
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
        EnsureDemoPrintout(rows, {kind.type, QString::fromLatin1(kind.name), QString::fromLatin1(kind.description),
                                  QString::fromLatin1(kind.guid), printout});
}

// The GUID of our demo report plug-in, as its library names it.
const auto kDemoPluginReportId = QStringLiteral("{5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}");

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
    const QString catalogQuery = QStringLiteral("PatientsByBirthYear");
    EnsureDemoPluginReport(rows,
                           {kDemoPluginReportId,
                            QStringLiteral("Patients by birth year"),
                            QStringLiteral("The patients born in a span of years, of one sex or of both (demo plug-in)"),
                            1,
                            Signed(BuiltReportDemoPlugin()),
                            {{QStringLiteral("PatientsByBirthYear"), catalogQuery}, {QStringLiteral("Patients"), catalogQuery}},
                            {{QString::fromLatin1(kDemoTemplateName), QByteArray(kDemoLayout)}}});
}

// The demo doctors' access level runs the demo report plug-in.
void AddReportDemoPluginAccess(DemoWriter& rows)
{
    EnsureDemoPluginReportAccess(rows, {QStringLiteral("Læger, Østerby"), kDemoPluginReportId});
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
    if (EnsureDemoPluginReport(rows, report))
        EnsureDemoFileExport(rows, {kSummationExportModule, kSummationExportId, kSummationExportDescription});
}

// Before main runs, so that every demo the program makes holds the plug-ins.
[[maybe_unused]] const bool kDemoPluginsRegistered = [] {
    EDkDemoPlugins().Register(AddBillValidationLibrary);
    ExternalPrintoutDemoPlugins().Register(AddCasebookPrintouts);
    ReportPluginDemoPlugins().Register(AddReportDemoPlugin);
    AdminReportPluginAccessDemoPlugins().Register(AddReportDemoPluginAccess);
    EconomyPluginDemoPlugins().Register(AddSummationExportPlugin);
    return true;
}();

} // namespace

} // namespace qor
