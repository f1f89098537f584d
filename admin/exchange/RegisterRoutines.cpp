/*
 * Holds the table that ties the element names of a register file to what the import dialog does
 * with them: the label, an optional caption function, the import routine and an optional refusal
 * test. ListRegisters looks up a row to build a list line, and ButtonImportClick looks it up again
 * to run the import. The routines themselves are declared by the included headers and receive the
 * dialog, from which they take server, session and journal type. To support another register, add
 * a row here; without one, a file that contains the element cannot be listed at all.
 */
#include "CatalogueImports.h"
#include "CodeNumberTypeRegister.h"
#include "DiaListRegister.h"
#include "DocTypeRegister.h"
#include "DrugDosageRegister.h"
#include "EDkRegisters.h"
#include "EcModuleRegister.h"
#include "ExtModuleRegister.h"
#include "JournalTemplateImports.h"
#include "MeasureListRegister.h"
#include "OrvexClientRegister.h"
#include "PictureRegisters.h"
#include "PluginReportRegister.h"
#include "PrintoutRegisters.h"
#include "RegImport.h"
#include "TermImport.h"
#include "TimeSerieRegister.h"
#include "TmCodeRegister.h"
#include "WholeRegisters.h"

#include <utility>
#include <vector>

namespace qor {

namespace {

// A listed register with the label, a blank and the text of the register's field; never marked.
TRegisterRoutine ListedWithField(const char* element, const char* label, const char* field, TRegisterRoutine::Import import = {},
                                 TRegisterRoutine::Refused refused = {})
{
    // The blank is added here, so labels are passed without one: "Note template:" and a
    // TemplateName of "Intake" give "Note template: Intake".
    const QString caption = QLatin1String(label) + QLatin1Char(' ');
    const QString name = QLatin1String(field);
    // The lambda captures the two strings by value because it lives on in the static table, long
    // after this call has returned.
    return {QLatin1String(element), QLatin1String(label),
            [caption, name](TFormRegImport&, const TRegisterItem& item) {
                // The text is read from the item when the list is built, so two elements of the
                // same register in one file get their own captions.
                return caption + item.Node.FirstChildElement(name).Text();
            },
            std::move(import), std::move(refused)};
}

// A register kept under a casebook type is refused by an import that has none.
bool WithoutJournalType(TFormRegImport& form, const TRegisterItem&)
{
    // 0 is the dialog's initial journal type and stands for none. The refusal changes the check
    // state and flags of the line but not its caption, so the user still sees which template the
    // file holds.
    return form.JournalTypeID() == 0;
}

// The registers the dialog knows, with their list labels; those with a routine can be chosen.
const std::vector<TRegisterRoutine>& Routines()
{
    // Built on the first call and kept until the program ends. The vector is const, so its rows do
    // not move and the pointers given out by RegisterRoutineOf stay valid. A row reads element,
    // label, caption, import, refused; one with four entries has no refusal test, and {} in third
    // place makes the list show the label alone. Element names must match the file letter for
    // letter, including irregular ones such as RegCodeNumbertype with its small t, or
    // RegEDkArticles beside RegEDkArticleGroup. The order of rows has no effect on the list, which
    // follows the file.
    static const std::vector<TRegisterRoutine> routines = {
        {QStringLiteral("RegMeasure"), QStringLiteral("Procedure:"), MeasureListCaption, ImportRegMeasure},
        {QStringLiteral("RegDiagnose"), QStringLiteral("Diagnoses:"), DiaListCaption, ImportRegDiagnose},
        {QStringLiteral("RegTerm"), QStringLiteral("Term:"), TermRegisterCaption, ImportRegTerm},
        {QStringLiteral("RegZipCode"), QStringLiteral("ZipCode:"), {}, ImportRegZipCode},
        {QStringLiteral("RegAtcCode"), QStringLiteral("ATC Codes:"), {}, ImportRegAtcCode},
        {QStringLiteral("RegKeyword"), QStringLiteral("Keyword:"), {}, ImportRegKeyword},
        ListedWithField("RegNoteTemplate", "Note template:", "TemplateName", ImportRegNoteTemplate, WithoutJournalType),
        {QStringLiteral("RegExtModule"), QStringLiteral("Integrated software:"), ExtModuleCaption, ImportRegExtModule},
        {QStringLiteral("RegPluginReport"), QStringLiteral("Plugin report:"), PluginReportCaption, ImportRegPluginReport},
        {QStringLiteral("RegMeasurement"), QStringLiteral("Measurement:"), {}, ImportRegMeasurement},
        {QStringLiteral("RegSymbol"), QStringLiteral("Symbol:"), {}, ImportRegSymbol},
        ListedWithField("RegMeasurementTemplate", "Mesurement template:", "TemplateName", ImportRegMeasurementTemplate,
                        WithoutJournalType),
        {QStringLiteral("RegReportDef"), QStringLiteral("Report definition:"), ReportDefCaption, ImportRegReportDef},
        {QStringLiteral("RegDocForm"), QStringLiteral("Form:"), DocFormCaption, ImportRegDocForm},
        {QStringLiteral("RegVaccine"), QStringLiteral("Vaccine:"), {}, ImportRegVaccine},
        {QStringLiteral("RegPrescReg"), QStringLiteral("Drug register:"), PrescRegCaption, ImportRegPrescReg},
        {QStringLiteral("RegCPSInfo"), QStringLiteral("CPS Info:"), {}, ImportRegCPSInfo},
        {QStringLiteral("RegOrvexServer"), QStringLiteral("Orvex server info"), {}, ImportRegOrvexServer},
        ListedWithField("RegOrvexClient", "Orvex client:", "EAN", ImportRegOrvexClient,
                        [](TFormRegImport& form, const TRegisterItem& item) {
                            // Asks the server while the list is being built, so session and server
                            // must be set on the dialog before ListRegisters. The answer is not
                            // asked for again at import time; the line simply stays unchecked if
                            // the client was found.
                            return OrvexClientExists(form, item.As<TXMLRegOrvexClient>().EAN());
                        }),
        {QStringLiteral("RegLabCatalog"), QStringLiteral("Analysis-register:"), LabCatalogCaption, ImportRegLabCatalog},
        {QStringLiteral("RegTimeSerie"), QStringLiteral("Time serie"), TimeSerieCaption, ImportRegTimeSerie},
        {QStringLiteral("RegStatusCheckTemplate"), QStringLiteral("Status-check Template:"), StatusCheckTemplateCaption,
         ImportRegStatusCheckTemplate},
        {QStringLiteral("RegDrugDosage"), QStringLiteral("Shortdosage"), {}, ImportRegDrugDosage},
        {QStringLiteral("RegHealthIssuesReg"), QStringLiteral("HealthIssue register:"), HealthIssuesRegCaption,
         ImportRegHealthIssuesReg},
        {QStringLiteral("RegDrawSymbol"), QStringLiteral("Draw symbol:"), {}, ImportRegDrawSymbol},
        {QStringLiteral("RegDrawImage"), QStringLiteral("Draw background:"), {}, ImportRegDrawImage},
        {QStringLiteral("RegEcModule"), QStringLiteral("Economy application:"), EcModuleCaption, ImportRegEcModule,
         [](TFormRegImport& form, const TRegisterItem& item) { return EcModuleExists(form, item.As<TXMLRegEcModule>().Name()); }},
        {QStringLiteral("RegTmCode"), QStringLiteral("Planner codes:"), {}, ImportRegTmCode},
        {QStringLiteral("RegCodeNumbertype"), QStringLiteral("Codenumber type:"), CodeNumberTypeCaption, ImportRegCodeNumbertype},
        {QStringLiteral("RegOccasionTemplate"), QStringLiteral("Case template:"), OccasionTemplateCaption,
         ImportRegOccasionTemplate},
        {QStringLiteral("RegEDkArticles"), QStringLiteral("EDkArticles"), {}, ImportRegEDkArticles},
        {QStringLiteral("RegEDkArticleCodes"), QStringLiteral("EDkArticleCodes"), {}, ImportRegEDkArticleCodes},
        {QStringLiteral("RegEDkArticleGroup"), QStringLiteral("EDkArticleGroups"), {}, ImportRegEDkArticleGroups},
        {QStringLiteral("RegEDkPatientGroup"), QStringLiteral("EDkPatientGroups"), {}, ImportRegEDkPatientGroups},
        {QStringLiteral("RegEDkHealthInsuranceGroup"),
         QStringLiteral("EDkHealthInsuranceGroups"),
         {},
         ImportRegEDkHealthInsuranceGroups},
        {QStringLiteral("RegEDkInvoiceType"), QStringLiteral("EDkInvoiceTypes"), {}, ImportRegEDkInvoiceTypes},
        {QStringLiteral("RegEDkOrganizationType"), QStringLiteral("EDkOrganizationTypes"), {}, ImportRegEDkOrganizationTypes},
        {QStringLiteral("RegEDkReferralType"), QStringLiteral("EDkReferralTypes"), {}, ImportRegEDkReferralTypes},
        {QStringLiteral("RegEDkListReferralType"), QStringLiteral("EDkListReferralTypes"), {}, ImportRegEDkListReferralTypes},
        {QStringLiteral("RegRadiologyCatalog"), QStringLiteral("Radiology catalog:"), RadiologyCatalogCaption,
         ImportRegRadiologyCatalog},
        {QStringLiteral("RegDocType"), QStringLiteral("Document template:"), DocTypeCaption, ImportRegDocType},
        {QStringLiteral("RegUserCodeSys"), QStringLiteral("User code system"), {}, ImportRegUserCodeSys},
        {QStringLiteral("RegUnitCodeSys"), QStringLiteral("Unit code system"), {}, ImportRegUnitCodeSys},
        {QStringLiteral("RegAddressCodeSys"), QStringLiteral("Address code system"), {}, ImportRegAddressCodeSys},
        {QStringLiteral("RegPatientCodeSys"), QStringLiteral("Patient code system"), {}, ImportRegPatientCodeSys},
        ListedWithField("RegPrSvTemplate", "Prescription template list:", "Name"),
        {QStringLiteral("RegAidProv"), QStringLiteral("Aid / Provision register:"), AidProvCaption, ImportRegAidProv},
        ListedWithField("RegExternalPrintout", "External printouts:", "Name", ImportRegExternalPrintout),
    };
    // Returned by reference: a copy would be destroyed after the caller's loop and leave
    // RegisterRoutineOf with a dangling pointer.
    return routines;
}

} // namespace

const TRegisterRoutine* RegisterRoutineOf(const QString& elementName)
{
    // The first match wins, so a second row with the same element name would have no effect. The
    // comparison is case-sensitive: "RegTerm" finds its row, "regterm" does not.
    for (const TRegisterRoutine& routine : Routines()) {
        if (routine.element == elementName)
            return &routine;
    }
    // ListRegisters turns this null into its "Unknown import type" exception, while
    // ButtonImportClick skips the line.
    return nullptr;
}

} // namespace qor
