/*
 * Turns a report item name and a party into a printed, designed or archived report. SelectAndPrint
 * finds the item's printouts and lets one be chosen, and RunReportDefinition builds the report:
 * module pipelines, standard pipelines from the facade, then the template, then print or design.
 * Forms and templates stored by GUID follow the same pattern with their own lookups. The manager
 * owns the fetched datasets and code tables that the pipelines refer to, so it must outlive the
 * reports it builds. The last printout id and the dialog flags are shared by the whole process.
 */
#include "ZVReportManager.h"

#include "Captions.h"
#include "ClassAdminFacade.h"
#include "FacadeProxy.h"
#include "Clock.h"
#include "DataSet.h"
#include "Error.h"
#include "FormInput.h"
#include "FormPlacement.h"
#include "MessageDialogs.h"
#include "PrintDialogState.h"
#include "ReportDesigner.h"
#include "ReportFacade.h"
#include "ReportManagerDialogs.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVReport.h"
#include "ZVStoredPosForm.h"

#include <algorithm>

namespace qor {

namespace fields = ReportFacade::Fields;

namespace {

// Set by each RunReportDefinition, and reset to -1 by SelectAndPrint unless the manager keeps the
// last report. A direct print looks it up among the active printouts.
int g_lastReportDefId = 0;

const auto kNoPrintouts = QStringLiteral("No printouts defined");

void ShowError(const QString& text)
{
    ShowMessageDlg(text, MsgDlgType::mtError, mbOK);
}

// The first row of rows with the extra string fields added after the row's own.
std::unique_ptr<DataSet> FirstRowWith(DataSet& rows, const QStringList& extraFields)
{
    auto copy = std::make_unique<DataSet>();
    for (const FieldDef& def : rows.FieldDefs())
        copy->AddFieldDef(def);
    for (const QString& name : extraFields)
        copy->AddFieldDef({name, FieldType::String, 200});
    rows.First();
    // Without a row the copy still has its field definitions, so a layout that names the fields
    // can find them.
    if (rows.Eof())
        return copy;
    copy->Append();
    // Copying by index works because the row's own fields were added first and in the same order;
    // the extra fields after them stay unset for the caller to fill.
    for (int index = 0; index < rows.FieldCount(); ++index)
        copy->FieldByIndex(index).SetValue(rows.FieldByIndex(index).Value());
    copy->Post();
    return copy;
}

// The facade calls of one kind of code table: its terms, and the codes of one owner.
struct CodeSource {
    const FacadeOp<FacadeDataSet()>& terms;
    const FacadeOp<FacadeDataSet(int ownerId)>& codes;
};

// The attention rows with the text of their category letter.
std::unique_ptr<DataSet> AttentionsWithCategoryText(DataSet& rows)
{
    // Only these fields and the category text reach the pipeline; other fields of the attention
    // rows are left out.
    const FieldDef copied[] = {
        {QStringLiteral("Text"), FieldType::String, 40},         {QStringLiteral("ATCCode"), FieldType::String, 8},
        {QStringLiteral("ATCCodeDesc"), FieldType::String, 100}, {QStringLiteral("Comment"), FieldType::Memo},
        {QStringLiteral("Category"), FieldType::String, 1},
    };
    const QString categoryText = QStringLiteral("CategoryText");
    auto attentions = std::make_unique<DataSet>();
    for (const FieldDef& def : copied)
        attentions->AddFieldDef(def);
    attentions->AddFieldDef({categoryText, FieldType::String, 40});
    for (rows.First(); !rows.Eof(); rows.Next()) {
        attentions->Append();
        for (const FieldDef& def : copied)
            attentions->FieldByName(def.name).SetValue(rows.FieldByName(def.name).Value());
        attentions->FieldByName(categoryText)
            .SetAsString(GetAttentionTypeText(rows.FieldByName(QStringLiteral("Category")).AsString()));
        attentions->Post();
    }
    return attentions;
}

bool Confirm(const QString& question)
{
    // Yes is the default button, and any answer other than Yes counts as no.
    return MessageDlgDefault(question, MsgDlgType::mtConfirmation, mbYesNo, mbYes, 0) == mrYes;
}

// Picks the facade calls by pipeline name. Names not listed here use the person codes, which is
// how "CareliableCodes" and "UserCodes" share one source.
CodeSource CodeSourceOf(const QString& pipelineName)
{
    if (pipelineName == QLatin1String("PatientCodes"))
        return {ReportFacade::GetPatientCodeTerms, ReportFacade::GetPatientCodes};
    if (pipelineName == QLatin1String("UnitCodes"))
        return {ReportFacade::GetUnitCodeTerms, ReportFacade::GetUnitCodes};
    if (pipelineName == QLatin1String("AddressCodes"))
        return {ReportFacade::GetAddressCodeTerms, ReportFacade::GetAddressCodes};
    return {ReportFacade::GetPersonCodeTerms, ReportFacade::GetPersonCodes};
}

} // namespace

int LastReportDefId()
{
    return g_lastReportDefId;
}

std::optional<int> CurrentSchoolClassId(const DataSet& attendance, const QDate& day)
{
    // Filters a clone, so the caller's dataset keeps its own filter and current record.
    const auto rows = attendance.Clone();
    rows->SetFilter([&day](const Record& row) {
        const FieldValue starts = row[QStringLiteral("StartDate")];
        const FieldValue ends = row[QStringLiteral("EndDate")];
        // Both ends count: a class from the 1st to the 20th is current on the 1st and on the 20th.
        // A missing end date means it is still running, while a row without a start date never
        // matches.
        return !starts.IsNull() && starts.AsDateTime().date() <= day && (ends.IsNull() || ends.AsDateTime().date() >= day);
    });
    rows->SetFiltered(true);
    rows->First();
    if (rows->Eof())
        return std::nullopt;
    // When several classes are current on the day, the first row in the dataset's order decides.
    return rows->FieldByName(QStringLiteral("ClassId")).AsInteger();
}

// One record with a field "F<TermId>" per term; layouts name the fields by term name.
struct TZVReportManager::CodeTable {
    // The pipeline name, such as "PatientCodes", by which AddCodePipeline finds the table again.
    QString name;
    DataSet data;
    QList<std::pair<QString, QString>> aliases; // alias, field
};

TZVReportManager::TZVReportManager()
{
    // Cleared here and not before each print: once a dialog has been cancelled, NotCancelled stays
    // false until another manager is created.
    ProcessPrintDialogState().printCancelled = false;
}

// Defined here because destroying the code tables needs the complete CodeTable type above.
TZVReportManager::~TZVReportManager() = default;

void TZVReportManager::CheckName(const char* operation, const QString& name) const
{
    // Only shows the message; the caller goes on and registers the dataset under the empty name.
    if (name.isEmpty())
        ShowError(QStringLiteral("%1: \"DataSet.Name\" not assigned").arg(QLatin1String(operation)));
}

void TZVReportManager::AddMainDataSet(DataSet& data, const QString& name)
{
    CheckName("AddMainDataSet", name);
    // Keeps just a pointer, so the dataset must live until the reports are done. A second call
    // replaces the first, whereas AddXDataset collects its datasets.
    m_main = {&data, name};
}

void TZVReportManager::AddRelaDataset(DataSet& data, const QString& name)
{
    CheckName("AddRelaDataset", name);
    m_related = {&data, name};
}

void TZVReportManager::AddXDataset(DataSet& data, const QString& name)
{
    CheckName("AddXDataset", name);
    m_extra.append({&data, name});
}

FacadeSession TZVReportManager::Session() const
{
    // Needs a party with frame data; callers that can run without a party test for it first.
    return Party->FrameData()->Facade();
}

std::optional<TZVReportManager::ItemFlags> TZVReportManager::ReadItem(const QString& reportItemName)
{
    auto item = FacadeProxy::Call(Session(), ReportFacade::GetReportItem, reportItemName);
    // An unknown item is told apart from an item with all flags off: the first gives nullopt, the
    // second merely adds fewer pipelines.
    if (item->IsEmpty())
        return std::nullopt;
    item->First();
    return ItemFlags{item->FieldByName(fields::kPatientPipe).AsBoolean(), item->FieldByName(fields::kCareliablePipe).AsBoolean(),
                     item->FieldByName(fields::kUserPipe).AsBoolean(), item->FieldByName(fields::kUnitPipe).AsBoolean()};
}

void TZVReportManager::ComputeAdministrator()
{
    const TZVFrameData* frameData = FrameData();
    // Without frame data nobody counts as administrator, so the design buttons stay hidden.
    m_isSystemAdministrator = frameData && frameData->AdminLevel() == 2;
}

bool TZVReportManager::NotCancelled() const
{
    return !ProcessPrintDialogState().printCancelled;
}

void TZVReportManager::ShowAdministration()
{
    ReportManagerDialogs* dialogs = InstalledReportManagerDialogs();
    // Without dialogs this does nothing, unlike EditForms, which throws. SelectAndPrint calls it
    // as a follow-up step.
    if (!dialogs)
        return;
    // The callback uses this manager, which is fine because the dialog is modal and has closed
    // before the call returns.
    dialogs->ShowAdministration({AdministrationMode::Printouts, Party, ReportName,
                                 [this](int id, const QString& caption, bool hideDesign, QByteArray* stream) {
                                     return RunReportDefinition(id, caption, hideDesign, stream);
                                 }});
}

void TZVReportManager::EditForms()
{
    if (!Party)
        throw Exception(QStringLiteral("Forms design needs a party"));
    ReportManagerDialogs* dialogs = InstalledReportManagerDialogs();
    if (!dialogs)
        throw Exception(QStringLiteral("No report manager dialogs are installed"));
    dialogs->ShowAdministration(
        {AdministrationMode::Forms, Party, QString(),
         [this](int id, const QString& caption, bool, QByteArray* stream) { return ShowForm(id, caption, stream); }});
}

// Answers whether the print went through without a cancelled dialog. It takes one of three ways:
// the remembered printout for a direct print, the only active printout for a print with dialog, or
// else the list dialog.
bool TZVReportManager::SelectAndPrint()
{
    // Forgets the earlier choice before any check can return, so a direct print finds nothing
    // remembered and goes to the list dialog, even when just one printout is active.
    if (!m_keepLastReport)
        g_lastReportDefId = -1;
    if (ReportName.isEmpty() || !Party)
        return false;
    ComputeAdministrator();
    // Only tests that the item exists; RunReportDefinition reads it again for the pipeline flags.
    if (!ReadItem(ReportName)) {
        ShowError(QStringLiteral("No data in report item"));
        return false;
    }
    auto definitions = FacadeProxy::Call(Session(), ReportFacade::GetReportDefinitions, ReportName);
    if (definitions->IsEmpty()) {
        // An administrator gets the chance to create the first printout. The answer is false
        // either way.
        if (m_isSystemAdministrator)
            ShowAdministration();
        else
            ShowError(kNoPrintouts);
        return false;
    }
    // The entries keep this order, so it is also the order passed to the list dialog.
    definitions->SetSort(QStringLiteral("Name ASC"));
    QList<PrintoutEntry> entries;
    for (definitions->First(); !definitions->Eof(); definitions->Next()) {
        if (definitions->FieldByName(fields::kActive).AsBoolean())
            entries.append(
                {definitions->FieldByName(fields::kReportDefId).AsInteger(), definitions->FieldByName(fields::kName).AsString()});
    }
    // An administrator goes on with an empty list, because the list dialog can offer the way to
    // the design.
    if (entries.isEmpty() && !m_isSystemAdministrator) {
        ShowError(kNoPrintouts);
        return false;
    }
    const auto print = [this](int reportDefId, const QString& name) {
        return RunReportDefinition(reportDefId, name, false, nullptr);
    };
    const auto remembered = std::find_if(entries.begin(), entries.end(),
                                         [](const PrintoutEntry& entry) { return entry.reportDefId == g_lastReportDefId; });
    // The remembered id counts only while it is among this item's active printouts; one that was
    // deactivated since, or belongs to another item, leads to the list dialog.
    if (m_directPrint && remembered != entries.end()) {
        print(remembered->reportDefId, remembered->name);
        // The result of print only says that the report was run. Whether the user cancelled is
        // known from the shared flag, so that is what gets answered.
        return NotCancelled();
    }
    // With a single printout there is nothing to choose, so the list dialog is skipped and the
    // print dialog comes up at once.
    if (!m_directPrint && entries.size() == 1) {
        print(entries.first().reportDefId, entries.first().name);
        // Set by the Design button of the print dialog that has just closed.
        if (ProcessPrintDialogState().designRequested) {
            ShowAdministration();
            return false;
        }
        return NotCancelled();
    }
    ReportManagerDialogs* dialogs = InstalledReportManagerDialogs();
    if (!dialogs)
        throw Exception(QStringLiteral("No report manager dialogs are installed"));
    const bool designVisible = m_isSystemAdministrator && InstalledReportDesigner();
    const PrintoutListResult result = dialogs->ShowPrintoutList(entries, designVisible, print);
    // Design can be asked for in two places: in the list dialog itself, or in the print dialog
    // that was opened from it through print.
    if (result == PrintoutListResult::Design || ProcessPrintDialogState().designRequested)
        ShowAdministration();
    return result == PrintoutListResult::Printed && NotCancelled();
}

// Prints a known definition without looking at the item's list or its active flags. The print
// dialog shows no Design button, and the answer is true once the report was run, even if the user
// then cancelled the dialog.
bool TZVReportManager::PrintReportDefinition(int reportDefId, const QString& reportItemName)
{
    ComputeAdministrator();
    ReportName = reportItemName;
    const bool run = RunReportDefinition(reportDefId, QString(), true, nullptr);
    if (!run)
        ShowError(kNoPrintouts);
    return run;
}

std::unique_ptr<TZVReport> TZVReportManager::NewReport()
{
    // The reports share the manager's page request, so the pages chosen in one print dialog are
    // the starting point for the next.
    auto report = std::make_unique<TZVReport>(m_pageRequest);
    // Set even when null, so that a frame left in the shared state by an earlier report is
    // dropped.
    report->SetOptionsFrame(m_optionsFrame);
    report->SetDesignAllowed(m_isSystemAdministrator && InstalledReportDesigner());
    if (!m_printerName.isEmpty())
        report->SetPrinterName(m_printerName);
    return report;
}

// The common path for printing and designing. A stream means design into it; without one the
// definition is printed. False means that the item or definition was not found, that the design
// was discarded, or that there was nothing to print.
bool TZVReportManager::RunReportDefinition(int reportDefId, const QString& caption, bool hideDesign, QByteArray* stream)
{
    // Remembered before the lookups, so the id is kept even when this run ends early.
    g_lastReportDefId = reportDefId;
    auto report = NewReport();
    // Replaces the value NewReport has set, this time taking hideDesign into account.
    report->SetDesignAllowed(m_isSystemAdministrator && InstalledReportDesigner() && !hideDesign);
    report->SetDirectPrint(m_directPrint);
    const std::optional<ItemFlags> flags = ReadItem(ReportName);
    if (!flags)
        return false;
    // Module pipelines have to come first, because the detail link takes the pipelines at
    // positions 0 and 1 as main and related.
    AddModulePipelines(*report);
    AddStandardPipelines(*report, *flags, SchoolAttendance::With);
    QString definitionName;
    // Id 0 is a new layout: it gets its pipelines so that the designer can offer them, but no
    // template is fetched.
    if (reportDefId != 0) {
        auto definition = FacadeProxy::Call(Session(), ReportFacade::GetReportDefinition, reportDefId);
        if (definition->RecordCount() != 1)
            return false;
        definition->First();
        const QByteArray layout = definition->FieldByName(fields::kTemplate).AsBytes();
        // A definition saved without a template keeps the report's blank layout.
        if (!layout.isEmpty())
            report->LoadTemplate(layout);
        definitionName = definition->FieldByName(fields::kName).AsString();
    }
    if (stream)
        return DesignInto(*report, caption, *stream);
    // A new layout has nothing to print yet; it can only be designed.
    if (reportDefId == 0)
        return false;
    // Setting the party is what makes Print log the printout, under the names given next.
    report->SetParty(Party);
    report->SetReportItemName(ReportName);
    report->SetReportName(definitionName);
    // The result is left aside on purpose of the return value below, which says that the report
    // was run; a cancelled dialog shows in printCancelled.
    report->Print();
    return true;
}

bool TZVReportManager::DesignInto(TZVReport& report, const QString& caption, QByteArray& stream)
{
    // When the user discards the changes, the stream stays untouched. Without a designer the
    // layout goes into the stream just as it was loaded.
    if (InstalledReportDesigner() && !report.Design(caption))
        return false;
    stream = report.SaveTemplate();
    return true;
}

void TZVReportManager::AddModulePipelines(TZVReport& report)
{
    // The pipeline names are fixed, so layouts work for any module; the module's own name is
    // passed on as the user name.
    if (m_main.data)
        report.AddPipeline(*m_main.data, QStringLiteral("MainDataSet"), true, m_main.name);
    if (m_related.data) {
        report.AddPipeline(*m_related.data, QStringLiteral("XtraDataSet"), false, m_related.name);
        // Linked only when both datasets are there, since the link needs main and related as the
        // first two pipelines.
        if (m_main.data && !m_relationFields.isEmpty())
            report.LinkDetailDataSet(m_relationFields);
    }
    // Numbered in the order of the AddXDataset calls: "XData0", "XData1" and so on. Changing that
    // order changes which data a layout gets.
    for (int index = 0; index < m_extra.size(); ++index)
        report.AddPipeline(*m_extra[index].data, QStringLiteral("XData%1").arg(index), false, m_extra[index].name);
}

void TZVReportManager::AddStandardPipelines(TZVReport& report, const ItemFlags& flags, SchoolAttendance schoolAttendance)
{
    if (flags.patient)
        AddPatientPipelines(report, schoolAttendance);
    // An id of 0 or more replaces the party's own; a negative one means that none was set.
    if (flags.careliable)
        AddPersonPipelines(report, QStringLiteral("Careliable"), CareliableID >= 0 ? CareliableID : Party->CareLiable().ID());
    if (flags.user)
        AddPersonPipelines(report, QStringLiteral("User"), Party->FrameData()->LoginUser().ID());
    if (flags.unit)
        AddUnitPipelines(report);
    FacadeProxy::Call(Session(), ReportFacade::GetAddressCodeTerms);
    if (m_addressId != -1)
        AddCodePipeline(report, QStringLiteral("AddressCodes"), m_addressId);
}

void TZVReportManager::AddPatientPipelines(TZVReport& report, SchoolAttendance schoolAttendance)
{
    // Id 0 also counts as an override; only a negative id falls back to the party's patient.
    const bool overridden = m_patientId >= 0;
    const int patientId = overridden ? m_patientId : Party->Patient().ID();
    auto rows = FacadeProxy::Call(Session(), ReportFacade::GetPatient, patientId);
    // Works on a copy with three extra fields, which are computed below because the facade's row
    // does not supply them.
    auto patient = FirstRowWith(*rows,
                                {QStringLiteral("DisplayCodeNumber"), QStringLiteral("FirstName"), QStringLiteral("SurName")});
    if (!patient->IsEmpty()) {
        TZVPatient names;
        // An overridden patient is known only from the fetched row, so the name parts are derived
        // from there; otherwise the party already holds the patient.
        if (overridden) {
            names.SetName(patient->FieldByName(QStringLiteral("Name")).AsString());
            names.SetNMark(patient->FieldByName(QStringLiteral("NMark")).AsString());
        } else {
            names.Assign(Party->Patient());
        }
        // Serves only to format the code number: it takes number, type and birth date from the row
        // and gives back the display form.
        TZVPerson code;
        code.SetCodeNumber(patient->FieldByName(QStringLiteral("CodeNumber")).AsString());
        code.SetCodeNumberType(patient->FieldByName(QStringLiteral("CodeNumberType")).AsString());
        code.SetBirthDate(patient->FieldByName(QStringLiteral("BirthDate")).AsDateTime());
        patient->Edit();
        patient->FieldByName(QStringLiteral("DisplayCodeNumber")).SetAsString(code.GetDisplayCodeNumber());
        patient->FieldByName(QStringLiteral("FirstName")).SetAsString(names.FirstName());
        patient->FieldByName(QStringLiteral("SurName")).SetAsString(names.LastName());
        patient->Post();
    }
    // Added even when no patient was found; the pipeline is then empty but its fields exist.
    AddFetchedPipeline(report, QStringLiteral("Patient"), std::move(patient));
    AddFetchedPipeline(report, QStringLiteral("ActivePatientAddr"),
                       FacadeProxy::Call(Session(), ReportFacade::GetPatientAddresses, patientId));
    // Warnings are fetched for the party's patient and journal type together, so an overridden
    // patient or a party without a journal type gets no such pipeline.
    if (!overridden && Party->JournalTypeID() > 0)
        AddFetchedPipeline(report, QStringLiteral("PatientWarnings"),
                           FacadeProxy::Call(Session(), ReportFacade::GetPatientWarnings, Party->Patient().ID(),
                                             Party->JournalTypeID()));
    AddCodePipeline(report, QStringLiteral("PatientCodes"), patientId);
    if (!overridden && Party->JournalTypeID() > 0)
        AddAttentionsPipeline(report);
    if (schoolAttendance == SchoolAttendance::With && Party->Patient().ID() > 0 && Party->JournalTypeID() > 0)
        AddSchoolAttendancePipelines(report);
}

void TZVReportManager::AddAttentionsPipeline(TZVReport& report)
{
    auto rows = FacadeProxy::Call(Session(), ReportFacade::GetPatientAttentions, Party->Patient().ID(), Party->JournalTypeID());
    AddFetchedPipeline(report, QStringLiteral("PatientAttentions"), AttentionsWithCategoryText(*rows));
}

void TZVReportManager::AddSchoolAttendancePipelines(TZVReport& report)
{
    auto attendance = FacadeProxy::Call(Session(), ReportFacade::GetSchoolAttendance, Party->Patient().ID());
    // Must come before the pipeline is added, since that moves the attendance rows away.
    auto teachers = SchoolAttendanceTeachers(*attendance);
    AddFetchedPipeline(report, QStringLiteral("PatientSchoolAttendance"), std::move(attendance));
    AddFetchedPipeline(report, QStringLiteral("PatientSchoolAttendanceTeachers"), std::move(teachers));
}

std::unique_ptr<DataSet> TZVReportManager::SchoolAttendanceTeachers(const DataSet& attendance)
{
    const FacadeSession session = Session();
    if (const std::optional<int> classId = CurrentSchoolClassId(attendance, Today()))
        return FacadeProxy::Call(session, ClassAdminFacade::GetClassContacts, *classId);
    // With no current class the teachers pipeline is still added, on the set this call returns, so
    // layouts can rely on its name.
    return FacadeProxy::Call(session, ClassAdminFacade::NewClassContact);
}

void TZVReportManager::AddPersonPipelines(TZVReport& report, const QString& name, int personId)
{
    AddFetchedPipeline(report, name, FacadeProxy::Call(Session(), ReportFacade::GetPerson, personId));
    // "User" gives the pipelines "User" and "UserCodes".
    AddCodePipeline(report, name + QStringLiteral("Codes"), personId);
}

void TZVReportManager::AddUnitPipelines(TZVReport& report)
{
    const int unitId = UnitID >= 0 ? UnitID : Party->FrameData()->UnitID();
    AddFetchedPipeline(report, QStringLiteral("Unit"), FacadeProxy::Call(Session(), ReportFacade::GetUnit, unitId));
    AddCodePipeline(report, QStringLiteral("UnitCodes"), unitId);
}

void TZVReportManager::AddFetchedPipeline(TZVReport& report, const QString& name, std::unique_ptr<DataSet> rows)
{
    rows->First();
    report.AddPipeline(*rows, name, false, name);
    // Keeps the dataset alive for the report. Only the pointer moves, so the reference that
    // AddPipeline has just received stays valid.
    m_standardData.emplace_back(name, std::move(rows));
}

// Builds the code table on the first call for a pipeline name and reuses it for the manager's
// later reports. The terms become the fields, and the owner's codes become the values of the
// single record.
void TZVReportManager::AddCodePipeline(TZVReport& report, const QString& name, int ownerId)
{
    auto known = std::find_if(m_codeTables.begin(), m_codeTables.end(),
                              [&name](const std::unique_ptr<CodeTable>& table) { return table->name == name; });
    if (known == m_codeTables.end()) {
        const CodeSource source = CodeSourceOf(name);
        auto terms = FacadeProxy::Call(Session(), source.terms);
        // Without terms there is no pipeline at all, and nothing is stored, so the next report
        // asks again.
        if (terms->IsEmpty())
            return;
        auto table = std::make_unique<CodeTable>();
        table->name = name;
        for (terms->First(); !terms->Eof(); terms->Next()) {
            const QString field = QStringLiteral("F%1").arg(terms->FieldByName(QStringLiteral("TermId")).AsInteger());
            table->data.AddFieldDef({field, FieldType::String, 50});
            // A term 12 named "Blood type" gives the field "F12" with the alias "Blood_type". The
            // id keeps fields apart even when two names turn into the same alias.
            table->aliases.append(
                {MakeComponentName(terms->FieldByName(QStringLiteral("TermName")).AsString().trimmed()), field});
        }
        // Appended after the last field definition and before the codes are read, so an owner
        // without codes still has one record with blank fields.
        table->data.Append();
        auto codes = FacadeProxy::Call(Session(), source.codes, ownerId);
        for (codes->First(); !codes->Eof(); codes->Next()) {
            const QString field = QStringLiteral("F%1").arg(codes->FieldByName(QStringLiteral("TermId")).AsInteger());
            // Codes of a term that is not in the term list are skipped. If a term occurs twice,
            // the later row wins.
            if (Field* target = table->data.FindField(field))
                target->SetAsString(codes->FieldByName(QStringLiteral("Code")).AsString());
        }
        table->data.Post();
        // Takes the iterator from insert, because the insertion makes the old one invalid.
        known = m_codeTables.insert(m_codeTables.end(), std::move(table));
    }
    Pipeline& pipeline = report.AddPipeline((*known)->data, name, false, name);
    // Aliases belong to the pipeline, which is new for each report, so they are added again even
    // when the table is reused.
    for (const auto& [alias, field] : (*known)->aliases)
        pipeline.AddFieldAlias(alias, field);
}

std::unique_ptr<TZVReport> TZVReportManager::FormReport()
{
    auto report = NewReport();
    report->RegisterInputComponents();
    // A form has no report item to read flags from, so it gets all the standard pipelines.
    AddStandardPipelines(*report, ItemFlags{true, true, true, true}, SchoolAttendance::With);
    for (int index = 0; index < m_extra.size(); ++index)
        report->AddPipeline(*m_extra[index].data, QStringLiteral("XData%1").arg(index), false, m_extra[index].name);
    return report;
}

std::unique_ptr<DataSet> TZVReportManager::FetchForm(int docFormId)
{
    auto form = FacadeProxy::Call(Session(), ReportFacade::GetDocForm, docFormId);
    if (form->RecordCount() != 1)
        return nullptr;
    form->First();
    // Remembered as the title for ShowFormWindow.
    m_formName = form->FieldByName(fields::kFormName).AsString();
    return form;
}

// Hands the report to the caller, who has to drop it before the manager. An empty layout gives
// nullptr here, whereas ShowForm goes on with a blank form.
std::unique_ptr<TZVReport> TZVReportManager::CreateFormReport(int docFormId)
{
    if (docFormId == 0 || !Party)
        return nullptr;
    auto report = FormReport();
    const auto form = FetchForm(docFormId);
    if (!form)
        return nullptr;
    const QByteArray layout = form->FieldByName(fields::kForm).AsBytes();
    if (layout.isEmpty())
        return nullptr;
    report->LoadTemplate(layout);
    return report;
}

bool TZVReportManager::ShowForm(int docFormId, const QString& caption, QByteArray* stream)
{
    if (!Party)
        return false;
    auto report = FormReport();
    if (docFormId != 0) {
        const auto form = FetchForm(docFormId);
        if (!form)
            return false;
        const QByteArray layout = form->FieldByName(fields::kForm).AsBytes();
        if (!layout.isEmpty())
            report->LoadTemplate(layout);
    }
    // With a stream the form is designed; without one it opens for filling in.
    if (stream)
        return DesignInto(*report, caption, *stream);
    ShowFormWindow(*report);
    return true;
}

void TZVReportManager::ShowFormWindow(TZVReport& report)
{
    TZVStoredPosForm window(nullptr, QStringLiteral("FormInPut"));
    window.setWindowTitle(m_formName);
    window.setWindowFlag(Qt::WindowMaximizeButtonHint);
    // The stored placement is restored here, once, so that showing the window keeps the page size below.
    window.AfterConstruction();
    PlaceAsPageOverScreenHeight(&window, 10, 12);
    // Without an installed form input the window still opens, but has no form in it.
    if (FormInput* input = InstalledFormInput())
        input->ShowFormInWindow(window, report);
    // Blocks until the window closes, so the report given to the form input outlives its use.
    window.exec();
}

// The common start of the three template calls below. It returns nullptr for an unknown item, and
// leaves out the school attendance that printouts and forms get.
std::unique_ptr<TZVReport> TZVReportManager::TemplateReport(const QString& reportItemName)
{
    ComputeAdministrator();
    auto report = NewReport();
    report->SetParty(Party);
    const std::optional<ItemFlags> flags = ReadItem(reportItemName);
    if (!flags)
        return nullptr;
    AddModulePipelines(*report);
    AddStandardPipelines(*report, *flags, SchoolAttendance::Without);
    return report;
}

// Loads the layout and returns the stored row as well, which DesignTemplateByGuid needs for
// writing the change back. Anything but exactly one match gives nullptr.
std::unique_ptr<DataSet> TZVReportManager::LoadStoredTemplate(TZVReport& report, const QUuid& guid, const QString& templateName)
{
    auto stored = FacadeProxy::Call(Session(), ReportFacade::GetTemplate, guid.toString(QUuid::WithBraces), templateName);
    if (stored->RecordCount() != 1)
        return nullptr;
    stored->First();
    const QByteArray layout = stored->FieldByName(fields::kTemplate).AsBytes();
    if (!layout.isEmpty())
        report.LoadTemplate(layout);
    return stored;
}

void TZVReportManager::PrintTemplateByGuid(const QUuid& guid, const QString& reportItemName, const QString& templateName,
                                           const QString& reportName)
{
    auto report = TemplateReport(reportItemName);
    if (!report || !LoadStoredTemplate(*report, guid, templateName))
        return;
    report->SetPipelinesVisible(true);
    // Printing always goes through the dialog here, as direct print is not passed on to the
    // report.
    report->SetAllowPrintToArchive(AllowPrintToArchive);
    report->SetReportItemName(reportItemName);
    report->SetReportName(reportName);
    report->Print();
}

void TZVReportManager::ArchiveTemplateByGuid(const QUuid& guid, const QString& reportItemName, const QString& templateName,
                                             const QString& fileName)
{
    auto report = TemplateReport(reportItemName);
    if (!report || !LoadStoredTemplate(*report, guid, templateName))
        return;
    report->SetPipelinesVisible(true);
    if (fileName.isEmpty()) {
        ShowError(QStringLiteral("Filename is empty"));
        return;
    }
    // Writes the file without asking the user and without logging the printout.
    report->PrintToArchive(fileName);
}

void TZVReportManager::DesignTemplateByGuid(const QUuid& guid, const QString& reportItemName, const QString& templateName,
                                            const QString& caption)
{
    auto report = TemplateReport(reportItemName);
    if (!report)
        return;
    const auto stored = LoadStoredTemplate(*report, guid, templateName);
    if (!stored)
        return;
    report->SetPipelinesVisible(true);
    // Saving takes two agreements: the designer must keep the changes, and the user must then
    // confirm.
    if (!report->Design(caption) || !Confirm(QStringLiteral("Do you want to save changes?")))
        return;
    // Changes the fetched row and sends it back whole, so its other fields keep their stored
    // values.
    stored->Edit();
    stored->FieldByName(fields::kTemplate).SetAsBytes(report->SaveTemplate());
    stored->Post();
    FacadeProxy::Call(Session(), ReportFacade::SaveTemplate, *stored);
}

} // namespace qor
