/*
 * The absence module: it offers the actions, menus and frames for school absences and does their
 * facade calls and printing. User actions go through RunCommand, which writes an open-module
 * command as text and executes it; the frames registered in AddFrames then serve the command. The
 * overviews call back into the module to preview, delete and print. Which frame, navigator group
 * and commands are offered depends on the container of the module's party, so the same module
 * serves both a user's own work and a patient's casebook.
 */
#include "Absence_Data.h"

#include "AbsenceFacade.h"
#include "AbsenceRows.h"
#include "Absence_Mini.h"
#include "Absence_View.h"
#include "Absence_Year_Mini.h"
#include "ClassAdminFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FrameDataModule.h"
#include "FrameDataWaitScope.h"
#include "ImageModules.h"
#include "JournalRowFields.h"
#include "ModuleCategoryMenu.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "OpenModuleCommand.h"
#include "PanelHead.h"
#include "PartySession.h"
#include "PreViewRich.h"
#include "PupilAbsencePatient_OverView.h"
#include "PupilAbsence_Edit.h"
#include "PupilAbsence_OverView.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVTreeNavigator.h"

#include <QMenu>

namespace qor {

namespace {

using namespace AbsenceFacade::Fields;

// A field of the printed rows and the field of the facade's rows it is copied from.
struct PrintedField {
    FieldDef def;
    QString source;
};

// The printed names are the same for both sources, so one report layout fits either. Only the
// source differs: rows of a class list keep the school year, school and class under the names with
// "Name", a single absence under kSchoolYear, kSchool and kClass.
QList<PrintedField> PrintedFields(bool withPupil, bool fromClassList)
{
    QList<PrintedField> fields;
    if (withPupil)
        fields << PrintedField{{QStringLiteral("PatientName"), FieldType::String, 50}, kName}
               << PrintedField{{QStringLiteral("PatientId"), FieldType::String, 20}, kCodeNumber};
    fields << PrintedField{{kCauseText, FieldType::String, 100}, kCauseText}
           << PrintedField{{kSchoolYearName, FieldType::String, 50}, fromClassList ? kSchoolYearName : kSchoolYear}
           << PrintedField{{kSchoolName, FieldType::String, 50}, fromClassList ? kSchoolName : kSchool}
           << PrintedField{{kClassName, FieldType::String, 50}, fromClassList ? kClassName : kClass}
           << PrintedField{{kReportedByText, FieldType::String, 100}, kReportedByText}
           << PrintedField{{kStartDate, FieldType::DateTime, 0}, kStartDate}
           << PrintedField{{kEndDate, FieldType::DateTime, 0}, kEndDate} << PrintedField{{kHours, FieldType::Integer, 0}, kHours}
           << PrintedField{{kComment, FieldType::Memo, 300}, kComment};
    return fields;
}

// The printed rows: the journal fields, left empty, then the absence fields.
class TAbsencePrintRows {
public:
    TAbsencePrintRows(bool withPupil, bool fromClassList) : m_fields(PrintedFields(withPupil, fromClassList))
    {
        // The journal fields are defined here but Append never sets them. The definitions have to
        // be complete before the first record is appended.
        AddJournalRowFields(m_rows);
        for (const PrintedField& field : m_fields)
            m_rows.AddFieldDef(field.def);
    }

    // Copies the source's current record only and does not move its cursor.
    void Append(const DataSet& source)
    {
        m_rows.Append();
        for (const PrintedField& field : m_fields)
            m_rows.FieldByName(field.def.name).SetValue(source.FieldByName(field.source).Value());
        m_rows.Post();
    }
    // Walks the source from its first record whatever its position was, and leaves it at the end.
    void AppendAll(DataSet& source)
    {
        for (source.First(); !source.Eof(); source.Next())
            Append(source);
    }
    // The reference is valid only as long as this object, so the printing has to finish while it
    // is still in scope.
    DataSet& Rows() { return m_rows; }

private:
    QList<PrintedField> m_fields;
    DataSet m_rows;
};

} // namespace

// The container is looked up when the action is triggered, not here. In a patient container the
// new absence gets the patient's id as data row id, elsewhere -1 for no patient.
TZVAbsenceData::TZVAbsenceData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_newAbsence(AddModuleAction(
          QStringLiteral("act0FNewAbsence"), tr("Absence"), kImageIndex, TActionCategory::New,
          [this] { RunCommand(TModuleCommand::mcNew, TViewState::vsNew, InPatientContainer() ? PartyPatientID() : -1); })),
      m_overview(AddModuleAction(QStringLiteral("act0FViewAbsence"), tr("Absence"), kImageIndex, TActionCategory::OverView,
                                 [this] { RunCommand(TModuleCommand::mcOverView, TViewState::vsNone); }))
{
    AddCategoryMenuItem(MenuCreate(), QStringLiteral("muNewFranvaro"), m_newAbsence);
    AddCategoryMenuItem(QStringLiteral("muViewFranvaro"), m_overview);
    SetMenuCategory({.number = kMenuCategoryPatientAdministration, .containers = {ContainerType::ctCasebook}});
    SetCaption(tr("Absence"));
    m_newAbsence->setToolTip(tr("New absence"));
    m_overview->setToolTip(tr("Absence overview"));
    // Stays at -1 unless the overlay call stores an index, in which case the plain module image is
    // used below.
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_newAbsence, orgImageIndex, kModuleID);
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kImageIndex);
    AddFrames();
}

void TZVAbsenceData::AddFrames()
{
    TModuleFrameTable& frames = Frames();
    // The overview is chosen when it is opened, since it depends on the party at that time.
    // Without a party, or in another kind of container, there is no frame.
    frames.AddFrame(TModuleCommand::mcOverView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand&) -> QWidget* {
        if (InPatientContainer())
            return new TfrmPupilAbsencePatientOverView(owner);
        if (Party() && Party()->GetContainerType() == ContainerType::ctUser)
            return new TfrmPupilAbsenceOverView(owner);
        return nullptr;
    });
    frames.AddFrame<TfrmPupilAbsenceEdit>(TModuleCommand::mcNew);
    frames.AddFrame<TfrmPupilAbsenceEdit>(TModuleCommand::mcEdit);
    frames.AddFrame<TfrmAbsenceView>(TModuleCommand::mcView);
    frames.SetMiniPanelContainers({ContainerType::ctCasebook, ContainerType::ctPatientAdm});
    // The names of the two mini panels are the variants CreateFrame lets through; a new one has to
    // be added there as well.
    frames.AddMiniPanel<TfrmAbsenceMiniYear>(QStringLiteral("MMYear"), tr(" by schoolyear"), kMiniDefaultSize);
    frames.AddMiniPanel<TfrmAbsenceMini>(QStringLiteral("MMAll"), tr(" All"), kMiniDefaultSize);
}

bool TZVAbsenceData::InPatientContainer() const
{
    // Without a party the kind is ctNone, so the answer is false and no caller has to test for
    // null first.
    const ContainerType kind = Party() ? Party()->GetContainerType() : ContainerType::ctNone;
    return kind == ContainerType::ctCasebook || kind == ContainerType::ctPatientAdm;
}

FacadeSession TZVAbsenceData::Session() const
{
    return PartySession(Party());
}

std::unique_ptr<DataSet> TZVAbsenceData::GetSchools() const
{
    const FacadeSession session = Session();
    std::unique_ptr<DataSet> schools = FacadeProxy::Call(session, ClassAdminFacade::GetUnitSchools, session.unitId);
    // A unit with schools of its own gets just those; a unit with none gets the full list, so the
    // choice is not left empty for lack of a link to the unit.
    if (schools->RecordCount() <= 0)
        schools = FacadeProxy::Call(session, ClassAdminFacade::GetSchools);
    return schools;
}

std::unique_ptr<DataSet> TZVAbsenceData::GetClasses(int schoolId, int schoolYearId) const
{
    return FacadeProxy::Call(Session(), ClassAdminFacade::GetClasses, schoolYearId, schoolId, false);
}

// The facade takes a dataset with the deleted record in it, not an id. So the record is fetched,
// deleted locally and the dataset sent back. When the absence is already gone nothing is sent and
// no error is raised.
void TZVAbsenceData::DeleteAbsence(int schoolAbsenceId) const
{
    const FacadeSession session = Session();
    const std::unique_ptr<DataSet> absence = FacadeProxy::Call(session, AbsenceFacade::GetAbsence, schoolAbsenceId);
    absence->First();
    if (absence->IsEmpty())
        return;
    absence->Delete();
    FacadeProxy::Call(session, AbsenceFacade::DeleteAbsence, *absence);
}

void TZVAbsenceData::BuildPreview(TfrmPreViewRich& preview, int schoolAbsenceId, const QString& schoolYearCaption) const
{
    TFrameDataWaitScope wait;
    // Fetched before BeginLoad, so a failing call leaves the preview out of its loading state.
    const std::unique_ptr<DataSet> absence = FacadeProxy::Call(Session(), AbsenceFacade::GetAbsence, schoolAbsenceId);
    absence->First();
    preview.BeginLoad();
    TZVPanelHead& head = *preview.Head();
    head.SetCols(3);
    head.SetModuleImage(OrgImageIndex());
    head.GetColumn(0)->SetText(tr("Absence"));
    // For an id without a record the preview shows its head alone. EndLoad follows in either case
    // and closes the BeginLoad above.
    if (!absence->IsEmpty()) {
        const auto text = [&absence](const QString& field) { return absence->FieldByName(field).AsString(); };
        preview.SetTextRow(0, tr("From-To:"), FromToText(*absence));
        preview.SetTextRow(1, tr("Cause:"), text(kCauseText));
        preview.SetTextRow(2, tr("Reported by:"), text(kReportedByText));
        preview.SetTextRow(3, schoolYearCaption.isEmpty() ? tr("School year:") : schoolYearCaption, text(kSchoolYear));
        preview.SetTextRow(4, tr("Class/School"), text(kClass) + u' ' + text(kSchool));
        preview.SetTextRow(5, tr("Comment"), text(kComment));
    }
    preview.EndLoad();
}

// Without directPrint: the list, printed through the dialog, which answers true whatever it did.
bool TZVAbsenceData::PrintRows(const QString& reportName, DataSet& rows, std::optional<bool> directPrint)
{
    rows.First();
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = reportName;
    // The optional has three cases. Without a value the report keeps its own settings and the
    // result is always true; with true or false the setting is handed over, the last report is
    // kept and the real outcome is returned, which lets a run of cards stop.
    if (directPrint) {
        report.SetDirectPrint(*directPrint);
        report.SetKeepLastReport(true);
    }
    report.AddMainDataSet(rows, QStringLiteral("Absence"));
    const bool printed = RunReport(m_reportRunner, report, directPrint.value_or(false));
    return directPrint ? printed : true;
}

void TZVAbsenceData::PrintAbsenceList(const TAbsenceListChoice& choice)
{
    const FacadeSession session = Session();
    TAbsencePrintRows print(true, true);
    const std::unique_ptr<DataSet> classes = GetClasses(choice.schoolId, choice.schoolYearId);
    // The rows of all matching classes are gathered into one set and printed as one report.
    for (classes->First(); !classes->Eof(); classes->Next()) {
        const int classId = classes->FieldByName(kClassId).AsInteger();
        // A class id below 1 stands for every class: with 0 and three classes there are three
        // calls for absences, with the id of one of them just one.
        if (choice.classId >= 1 && classId != choice.classId)
            continue;
        const std::unique_ptr<DataSet> absences = FacadeProxy::Call(session, AbsenceFacade::GetClassAbsences, classId,
                                                                    choice.date);
        print.AppendAll(*absences);
    }
    PrintRows(kAbsenceListMyWorkReport, print.Rows(), std::nullopt);
}

bool TZVAbsenceData::PrintAbsenceCard(const DataSet& absence, bool directPrint)
{
    // The record comes from a single absence, not from a class list, hence the second flag; the
    // pupil's name and number are included.
    TAbsencePrintRows print(true, false);
    print.Append(absence);
    return PrintRows(kAbsenceCardMyWorkReport, print.Rows(), directPrint);
}

// The patient's printouts leave out the pupil's name and number. The caller's dataset is read
// through, so its cursor has moved afterwards.
void TZVAbsenceData::PrintPatientAbsenceList(DataSet& absences)
{
    TAbsencePrintRows print(false, false);
    print.AppendAll(absences);
    PrintRows(kAbsenceListPatAdmReport, print.Rows(), std::nullopt);
}

bool TZVAbsenceData::PrintPatientAbsenceCard(const DataSet& absence)
{
    TAbsencePrintRows print(false, false);
    print.Append(absence);
    // Passing false instead of no value makes the outcome of the print come back to the caller.
    return PrintRows(kAbsenceCardPatAdmReport, print.Rows(), false);
}

void TZVAbsenceData::RunCommand(TModuleCommand kind, TViewState viewState, int dataRowID, const QString& paramLine)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(kModuleID));
    command.SetCommand(kind);
    // With vsNone the command is only the module and the command kind; the data row id and
    // parameter line are ignored. The overview action relies on this and passes neither.
    if (viewState != TViewState::vsNone) {
        command.ParamCommand().SetViewState(viewState);
        command.ParamCommand().SetDataRowID(dataRowID);
        if (!paramLine.isEmpty())
            command.ParamCommand().ParamList().AddLine(paramLine);
    }
    // The command is executed from its text form, the same way as one that comes from a link.
    ExecuteCommand(this, command.ToString());
}

void TZVAbsenceData::CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command)
{
    // A mini panel of an unknown variant gets a null frame here and never reaches the base class.
    // Other commands pass straight through.
    if (command.GetCommand() == TModuleCommand::mcMini) {
        const QString variant = command.ParamCommand().ToString();
        if (variant != QStringLiteral("MMYear") && variant != QStringLiteral("MMAll")) {
            frame = nullptr;
            return;
        }
    }
    TZVdaModuleOf::CreateFrame(owner, frame, command);
}

void TZVAbsenceData::GetMiniVariants(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items)
{
    // A user container has no mini panels, so they are hidden. For containers other than the three
    // named here the caller's values stay as they were.
    if (framesetKind == ContainerType::ctUser)
        visible = false;
    else if (framesetKind == ContainerType::ctCasebook || framesetKind == ContainerType::ctPatientAdm)
        TZVdaModuleOf::GetMiniVariants(framesetKind, caption, visible, items);
}

// Where the item goes depends on the container: administration for a user, patient administration
// for a patient. Elsewhere no item is added and the result is null.
TZVNavigatorItem* TZVAbsenceData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    int group = 0;
    if (context == ContainerType::ctUser)
        group = ngAdministration;
    else if (context == ContainerType::ctCasebook || context == ContainerType::ctPatientAdm)
        group = ngPatientAdministration;
    else
        return nullptr;
    return navigator->AddModuleItem(group, ModuleIDToInt(kModuleID), tr("Absence"), m_overview, -1, m_newAbsence);
}

void TZVAbsenceData::GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list)
{
    // The New command is listed for a user container only; patient containers list just the
    // overview.
    if (kind == ContainerType::ctUser) {
        list.Add(tr("Overview"), TModuleCommand::mcOverView);
        list.Add(tr("New"), TModuleCommand::mcNew);
    } else if (kind == ContainerType::ctCasebook || kind == ContainerType::ctPatientAdm) {
        list.Add(tr("Overview"), TModuleCommand::mcOverView);
    }
}

TZVAbsenceData& AbsenceModuleOf(const TZVModuleFrame& frame)
{
    return FrameDataModule<TZVAbsenceData>(frame);
}

bool RegisterAbsenceModule()
{
    return RegisterModule<TZVAbsenceData>();
}

} // namespace qor
