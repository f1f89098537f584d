#include "PupilAbsence_OverView.h"

#include "AbsenceFacade.h"
#include "AbsenceRows.h"
#include "Absence_Data.h"
#include "ClassAdminFacade.h"
#include "Clock.h"
#include "CodeNumberHandler.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FieldLabel.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "OverviewRows.h"
#include "PupilAbsenceSettings.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace AbsenceFacade::Fields;
namespace classes = ClassAdminFacade::Fields;
using Column = TfrmPupilAbsenceOverView::Column;

const TAbsenceColumn kColumns[Column::kColumnCount] = {
    {QT_TRANSLATE_NOOP("TfrmPupilAbsenceOverView", "Patient ID"), 120, true},
    {QT_TRANSLATE_NOOP("TfrmPupilAbsenceOverView", "Name"), 150, true},
    {QT_TRANSLATE_NOOP("TfrmPupilAbsenceOverView", "From"), 70, true},
    {QT_TRANSLATE_NOOP("TfrmPupilAbsenceOverView", "To"), 70, true},
    {QT_TRANSLATE_NOOP("TfrmPupilAbsenceOverView", "Hours"), 40, true},
    {QT_TRANSLATE_NOOP("TfrmPupilAbsenceOverView", "Cause:"), 100, true},
    {QT_TRANSLATE_NOOP("TfrmPupilAbsenceOverView", "Reported by:"), 100, true},
    {QT_TRANSLATE_NOOP("TfrmPupilAbsenceOverView", "Comment"), 100, true},
    {" ", 30, false},
    {" ", 30, false},
    {" ", 30, false},
    {" ", 30, false},
};

// The formatted number of a valid code number, else the text as it stands.
QString DisplayedCodeNumber(const QString& codeNumber)
{
    TCodeNumberHandler handler = GetCodeNumberHandler();
    handler.SetCodeNumber(codeNumber);
    return handler.IsValid() ? handler.DisplayCodeNumber() : codeNumber;
}

void SelectByData(QComboBox& list, int value)
{
    list.setCurrentIndex(list.findData(value));
}

} // namespace

TfrmPupilAbsenceOverView::TfrmPupilAbsenceOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TfrmAbsenceOverViewBase(owner, bus, tr("Current Absence"),
                              {"TfrmPupilAbsenceOverView", kColumns, colFrom, colTo, colComment, colSchoolAbsenceId}),
      m_cboSchool(Named(new QComboBox, QStringLiteral("cboSchool"))),
      m_cboClass(Named(new QComboBox, QStringLiteral("cboClass"))),
      m_cboSchoolYear(Named(new QComboBox, QStringLiteral("cboSchoolYear"))),
      m_cboDatumFom(Named(new TZVDropDownMonthCalendar, QStringLiteral("cboDatumFom"))),
      m_btnBirthdate(Named(new QRadioButton(tr("PatientID")), QStringLiteral("btnBirthdate"))),
      m_btnName(Named(new QRadioButton(tr("Name")), QStringLiteral("btnName")))
{
    SetHelpContext(this, kHelpContext);
    SetCaptionBarText(tr(" Absence"));
    QToolButton* journal = AddTextToolButton(*ToolBar(), QStringLiteral("btnOpenJournal"), tr("&Open casebook..."));
    connect(journal, &QToolButton::clicked, this, &TfrmPupilAbsenceOverView::OpenJournal);
    connect(m_cboSchool, &QComboBox::activated, this, [this] { FillClasses(); });
    connect(m_cboSchoolYear, &QComboBox::activated, this, [this] { FillClasses(); });
    connect(m_cboClass, &QComboBox::activated, this, [this] {
        SetupColumns();
        BuildTree();
    });
    connect(m_cboDatumFom, &TZVDropDownMonthCalendar::OnChange, this, &TfrmPupilAbsenceOverView::ReferenceDateChanged);
    m_list->SetOnExpanding([this](TZVTreeListRow& row, bool&) {
        if (row.GetChildCount() == 0 && !LoadClass(row))
            row.SetHasChildren(false);
    });
    FinishOverview(CreateOptions());
}

QWidget* TfrmPupilAbsenceOverView::CreateOptions()
{
    auto* options = new QWidget;
    auto* layout = new QVBoxLayout(options);
    const auto labelled = [&](const char* name, const QString& text, QWidget* control) {
        auto* label = Named(NewFieldLabel(text, *control), QString::fromLatin1(name));
        layout->addWidget(label);
        layout->addWidget(control);
    };
    labelled("lblSchool", tr("School:"), m_cboSchool);
    labelled("lblClass", tr("Class:"), m_cboClass);
    labelled("lblAbsenceUntilDate", tr("Date:"), m_cboDatumFom);
    layout->addWidget(m_cboSchoolYear);
    m_cboSchoolYear->hide();
    layout->addWidget(Named(new QLabel(tr("Selection")), QStringLiteral("lblSelect")));
    auto* sort = Named(new QGroupBox(tr("Sort by")), QStringLiteral("lblSort"));
    auto* sortLayout = new QVBoxLayout(sort);
    sortLayout->addWidget(m_btnBirthdate);
    sortLayout->addWidget(m_btnName);
    m_btnName->setChecked(true);
    layout->addWidget(sort);
    layout->addStretch();
    m_cboDatumFom->SetDate(Today());
    return options;
}

int TfrmPupilAbsenceOverView::ChosenId(const QComboBox& list) const
{
    return list.currentIndex() >= 0 ? list.currentData().toInt() : -1;
}

void TfrmPupilAbsenceOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    UpdateButtons();
    FillSchoolYears();
    FillSchools();
    RestoreSelection();
    FillClasses(true);
    m_list->FitColumns();
}

void TfrmPupilAbsenceOverView::FillSchools()
{
    m_cboSchool->clear();
    const std::unique_ptr<DataSet> schools = Module().GetSchools();
    for (schools->First(); !schools->Eof(); schools->Next())
        if (schools->FieldByName(classes::kSchoolActive).AsBoolean())
            m_cboSchool->addItem(schools->FieldByName(classes::kName).AsString(),
                                 schools->FieldByName(classes::kAddressId).AsInteger());
    if (m_cboSchool->count() > 0)
        m_cboSchool->setCurrentIndex(0);
}

// The school year the reference date falls in; the last of several, none for no year.
void TfrmPupilAbsenceOverView::FillSchoolYears()
{
    m_cboSchoolYear->clear();
    const QDate day = m_cboDatumFom->GetDate();
    const std::unique_ptr<DataSet> years = FacadeProxy::Call(Module().Session(), ClassAdminFacade::GetSchoolYears);
    int chosen = -1;
    for (years->First(); !years->Eof(); years->Next()) {
        m_cboSchoolYear->addItem(years->FieldByName(classes::kName).AsString(),
                                 years->FieldByName(classes::kSchoolYearId).AsInteger());
        const QDate starts = years->FieldByName(classes::kStartDate).AsDateTime().date();
        const QDate ends = years->FieldByName(classes::kEndDate).AsDateTime().date();
        if (day >= starts && day <= ends)
            chosen = m_cboSchoolYear->count() - 1;
    }
    m_cboSchoolYear->setCurrentIndex(chosen);
}

void TfrmPupilAbsenceOverView::RestoreSelection()
{
    const TZVPupilAbsenceSettings settings(GetAbsenceSettingsRoot(*SessionFrameData().Settings()));
    SelectByData(*m_cboSchool, settings.School());
}

void TfrmPupilAbsenceOverView::StoreSelection()
{
    TZVPupilAbsenceSettings settings(GetAbsenceSettingsRoot(*SessionFrameData().Settings()));
    settings.SetSchool(ChosenId(*m_cboSchool));
    settings.SetSchoolClass(ChosenId(*m_cboClass));
}

void TfrmPupilAbsenceOverView::FillClasses(bool restoreClass)
{
    m_cboClass->clear();
    if (m_cboSchool->currentIndex() < 0 || m_cboSchoolYear->currentIndex() < 0) {
        m_list->Clear();
        UpdateButtons();
        return;
    }
    m_cboClass->addItem(tr("All classes"), 0);
    const std::unique_ptr<DataSet> found = Module().GetClasses(ChosenId(*m_cboSchool), ChosenId(*m_cboSchoolYear));
    for (found->First(); !found->Eof(); found->Next())
        m_cboClass->addItem(found->FieldByName(classes::kName).AsString(), found->FieldByName(classes::kClassId).AsInteger());
    m_cboClass->setCurrentIndex(-1);
    if (restoreClass)
        SelectByData(*m_cboClass, TZVPupilAbsenceSettings(GetAbsenceSettingsRoot(*SessionFrameData().Settings())).SchoolClass());
    SetupColumns();
    BuildTree();
}

void TfrmPupilAbsenceOverView::ReferenceDateChanged()
{
    if (m_cboDatumFom->GetDate().isNull())
        return;
    FillSchoolYears();
    if (m_cboSchoolYear->currentIndex() < 0) {
        m_list->Clear();
        UpdateButtons();
        return;
    }
    FillClasses();
}

void TfrmPupilAbsenceOverView::BuildTree(int classToOpen)
{
    const TZVFrameBusyScope busy(*this);
    {
        const TZVTreeListUpdate update(*m_list);
        m_list->Clear();
        if (m_cboSchool->currentIndex() >= 0 && m_cboSchoolYear->currentIndex() >= 0) {
            const std::unique_ptr<DataSet> found = FacadeProxy::Call(Module().Session(), AbsenceFacade::GetSchoolAbsenceClasses,
                                                                     ChosenId(*m_cboSchool), m_cboDatumFom->GetDate());
            const int onlyClass = m_cboClass->currentIndex() > 0 ? ChosenId(*m_cboClass) : 0;
            for (found->First(); !found->Eof(); found->Next()) {
                const int classId = found->FieldByName(kClassId).AsInteger();
                if (onlyClass > 0 && classId != onlyClass)
                    continue;
                TZVTreeListRow* row = AddGroupRow(*m_list, nullptr, found->FieldByName(kClassName).AsString(), 0, false);
                SetCellText(*row, colClassId, QString::number(classId));
                SetCellText(*row, colLoadedClassId, QString::number(classId));
                row->SetHasChildren(true);
            }
        }
        const int found = classToOpen > 0 ? m_list->FindRow(colClassId, QString::number(classToOpen)) : -1;
        if (found >= 0)
            OpenClass(found);
        else if (m_list->GetRowCount() > 0)
            OpenClass(0);
    }
    UpdateButtons();
}

void TfrmPupilAbsenceOverView::OpenClass(int index)
{
    TZVTreeListRow* row = m_list->GetRow(index);
    if (!row)
        return;
    m_list->SetSelectedIndex(index);
    if (row->GetChildCount() == 0 && !LoadClass(*row)) {
        row->SetHasChildren(false);
        return;
    }
    row->SetExpanded(true);
    m_list->ExpandMarkedRows();
}

bool TfrmPupilAbsenceOverView::LoadClass(TZVTreeListRow& classRow)
{
    const int classId = CellText(&classRow, colClassId).toInt();
    const std::unique_ptr<DataSet> absences = FacadeProxy::Call(Module().Session(), AbsenceFacade::GetClassAbsences, classId,
                                                                m_cboDatumFom->GetDate());
    absences->SetSort(m_btnName->isChecked() ? kName : kCodeNumber);
    if (absences->IsEmpty())
        return false;
    const TZVTreeListUpdate update(*m_list);
    for (absences->First(); !absences->Eof(); absences->Next())
        AddLine(classRow, *absences, classId);
    WidenDateColumns();
    return true;
}

void TfrmPupilAbsenceOverView::AddLine(TZVTreeListRow& classRow, const DataSet& absences, int classId)
{
    TZVTreeListRow& line = *classRow.AddChildRow(DisplayedCodeNumber(absences.FieldByName(kCodeNumber).AsString()));
    SetCellText(line, colName, absences.FieldByName(kName).AsString());
    SetCellText(line, colFrom, DayText(absences, kStartDate));
    SetCellText(line, colTo, DayText(absences, kEndDate));
    SetCellText(line, colHours, absences.FieldByName(kHours).AsString());
    SetCellText(line, colCause, absences.FieldByName(kCauseText).AsString());
    SetCellText(line, colReportedBy, absences.FieldByName(kReportedByText).AsString());
    SetCellText(line, colComment, CommentLine(absences.FieldByName(kComment).AsString()));
    SetCellText(line, colSchoolAbsenceId, absences.FieldByName(kSchoolAbsenceId).AsString());
    SetCellText(line, colLoadedClassId, QString::number(classId));
    SetCellText(line, colPatientId, absences.FieldByName(kPatientId).AsString());
}

void TfrmPupilAbsenceOverView::UpdateButtons()
{
    const bool absence = GetSelectedAbsenceID() > 0;
    for (const char* name : {"btnEdit", "btnDelete", "btnView", "btnOpenJournal"})
        Button(name)->setEnabled(absence);
    if (!CheckedDataRows(*m_list, colSchoolAbsenceId).isEmpty())
        Button("btnDelete")->setEnabled(true);
}

void TfrmPupilAbsenceOverView::OpenJournal()
{
    const QString patientId = CellText(m_list->GetRow(m_list->GetSelectedIndex()), colPatientId);
    if (GetSelectedAbsenceID() <= 0 || patientId.isEmpty())
        return;
    TZVMacroCommand macro;
    macro.Journal().SetJournalTypeID(-1);
    macro.Journal().SetPatientID(patientId.toInt());
    macro.Journal().SetShowPopUps(true);
    ExecuteCommand(this, macro.ToString());
}

void TfrmPupilAbsenceOverView::PrintList()
{
    if (m_cboSchoolYear->currentIndex() < 0 || m_cboSchool->currentIndex() < 0 || m_cboClass->currentIndex() < 0) {
        ShowMessageDlg(tr("Before printing, please pick a schoolyear,school and a class(or all classes)"),
                       MsgDlgType::mtInformation, mbOK);
        return;
    }
    Module().PrintAbsenceList(
        {ChosenId(*m_cboSchool), ChosenId(*m_cboSchoolYear), ChosenId(*m_cboClass), m_cboDatumFom->GetDate()});
}

bool TfrmPupilAbsenceOverView::PrintCard(const DataSet& absence, bool directPrint)
{
    return Module().PrintAbsenceCard(absence, directPrint);
}

void TfrmPupilAbsenceOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    BuildTree();
}

// The tree is rebuilt with the changed absence's class open.
void TfrmPupilAbsenceOverView::DoDataRowChanged(TModuleID senderModuleID, int dataRowID)
{
    if (senderModuleID != TModuleID::miAbsence || dataRowID <= 0)
        return;
    const FacadeSession session = Module().Session();
    const std::unique_ptr<DataSet> absence = FacadeProxy::Call(session, AbsenceFacade::GetAbsence, dataRowID);
    absence->First();
    if (absence->IsEmpty() || absence->FieldByName(kSaid).IsNull())
        return;
    const std::unique_ptr<DataSet> attendance = FacadeProxy::Call(session, ClassAdminFacade::GetPupilAttendance,
                                                                  absence->FieldByName(kSaid).AsInteger());
    attendance->First();
    if (!attendance->IsEmpty())
        BuildTree(attendance->FieldByName(classes::kClassId).AsInteger());
}

void TfrmPupilAbsenceOverView::DoDataRowAdded(TModuleID senderModuleID, int)
{
    if (senderModuleID != TModuleID::miAbsence)
        return;
    BuildTree();
    ClearMessageQueue();
}

void TfrmPupilAbsenceOverView::DoDataRowDeleted(TModuleID senderModuleID, int dataRowID)
{
    DoDataRowAdded(senderModuleID, dataRowID);
}

} // namespace qor
