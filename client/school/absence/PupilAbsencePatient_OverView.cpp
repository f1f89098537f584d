/*
 * Shows one pupil's absences of a school year as a list with a preview, and starts the commands on
 * them. The school years come from the pupil's absences, and the chosen year and date order decide
 * what SchoolYearAbsences hands to BuildList and to the list printout. The rows carry their ids
 * and the mark for imported absences in two hidden columns, from which the buttons, the preview
 * and the commands read the focused row. Filling the years must come before building the list, as
 * BuildList returns without a chosen year. Absence messages lead back to RefreshData, which does
 * both.
 */
#include "PupilAbsencePatient_OverView.h"

#include "AbsenceFacade.h"
#include "AbsenceRows.h"
#include "Absence_Data.h"
#include "ControlHelpers.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "OverviewRows.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "PupilAbsenceSettings.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVSortOrderGroup.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace AbsenceFacade::Fields;
using Column = TfrmPupilAbsencePatientOverView::Column;

struct ColumnDef {
    const char* caption;
    int width;
    bool shown;
};

// Indexed by Column, so the entries must stand in the order of the enum. The last two, colSaid and
// colSchoolAbsenceID, stay hidden and hold values that the code reads back from the rows.
const ColumnDef kColumns[Column::kColumnCount] = {
    {QT_TRANSLATE_NOOP("TfrmPupilAbsencePatientOverView", "From"), 100, true},
    {QT_TRANSLATE_NOOP("TfrmPupilAbsencePatientOverView", "To"), 70, true},
    {QT_TRANSLATE_NOOP("TfrmPupilAbsencePatientOverView", "Hours"), 40, true},
    {QT_TRANSLATE_NOOP("TfrmPupilAbsencePatientOverView", "Cause"), 100, true},
    {QT_TRANSLATE_NOOP("TfrmPupilAbsencePatientOverView", "Reported by"), 100, true},
    {QT_TRANSLATE_NOOP("TfrmPupilAbsencePatientOverView", "Comment"), 100, true},
    {" ", 30, false},
    {" ", 30, false},
};

struct Group {
    const char* caption;
    TAbsenceTime time;
};

// The order here is the order of the groups in the list. An absence appears only if AbsenceTimeOf
// gives one of these values for it.
const Group kGroups[] = {
    {QT_TRANSLATE_NOOP("TfrmPupilAbsencePatientOverView", "Current"), TAbsenceTime::Current},
    {QT_TRANSLATE_NOOP("TfrmPupilAbsencePatientOverView", "Future"), TAbsenceTime::Future},
    {QT_TRANSLATE_NOOP("TfrmPupilAbsencePatientOverView", "Previous"), TAbsenceTime::Previous},
};

// Finds a button by the object name it got in the constructor. The callers rely on a match, so a
// name changed there must change in the calls too.
QToolButton* Button(QToolBar& bar, const char* name)
{
    return bar.findChild<QToolButton*>(QString::fromLatin1(name));
}

} // namespace

TfrmPupilAbsencePatientOverView::TfrmPupilAbsencePatientOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus),
      m_list(Named(new TZVTreeList, QStringLiteral("TreeList"))),
      m_preview(Named(new TfrmPreViewRich, QStringLiteral("frmPreViewRich1"))),
      m_cboSchoolYear(Named(new QComboBox, QStringLiteral("cboSchoolYear"))),
      m_sortOrder(new TZVSortOrderGroup(QStringLiteral("btnDateDesc"), QStringLiteral("btnDateAsc")))
{
    QToolButton* close = StartOverview(tr("Absence"), QStringLiteral("btnAvbryt"));
    // Stored before the close the base connected, so that a frame kept open has stored it too.
    disconnect(close, nullptr, this, nullptr);
    connect(close, &QToolButton::clicked, this, [this] {
        StoreSchoolYear();
        CloseFrame();
    });
    SetModuleId(TModuleID::miAbsence);
    SetCanPrint(true);
    SetMessageFlags(kAbsenceEndpointFlags);
    QToolBar& bar = *ToolBar();
    QToolButton* add = AddTextToolButton(bar, QStringLiteral("btnAdd"), tr("&New"));
    QToolButton* edit = AddTextToolButton(bar, QStringLiteral("btnEdit"), tr("&Edit"));
    QToolButton* view = AddTextToolButton(bar, QStringLiteral("btnView"), tr("&View"));
    QToolButton* remove = AddTextToolButton(bar, QStringLiteral("btnDelete"), tr("&Delete"));
    AddSettingsButton(tr("Se&ttings..."))->hide();
    // A new absence has no id yet, so the command gets the patient's id instead, or -1 without a
    // party.
    connect(add, &QToolButton::clicked, this,
            [this] { Run(TModuleCommand::mcNew, TViewState::vsNew, Party() ? Party()->Patient().ID() : -1); });
    connect(edit, &QToolButton::clicked, this, [this] {
        if (GetSelectedAbsenceID() > 0)
            Run(TModuleCommand::mcEdit, TViewState::vsEdit, GetSelectedAbsenceID());
    });
    connect(view, &QToolButton::clicked, this, [this] { OpenView(GetViewAbsenceID()); });
    connect(remove, &QToolButton::clicked, this, [this] { ReportingFailures([this] { btnDeleteClick(); }); });
    // The activated signal comes only from a choice by the user, so setting the index in
    // FillSchoolYears or RestoreSchoolYear does not rebuild the list by itself.
    connect(m_cboSchoolYear, &QComboBox::activated, this, [this] { BuildList(); });
    connect(m_sortOrder, &TZVSortOrderGroup::OrderChanged, this, [this] {
        BuildList();
        ShowPreview();
    });

    SetupColumns();
    PreViewSlide()->SetAutoConstraints(30);
    PreViewSlide()->SetMaxAutoConstraints(80);
    PlaceBelowSlideTop(*m_preview);
    PlaceOverviewList(*m_list, CreateOptions(), m_preview);
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateButtons(); },
                                  .open = [this] { return Button(*ToolBar(), "btnView")->isEnabled() && OpenView(GetViewAbsenceID()); },
                                  .showPreview = [this] { ShowPreview(); },
                                  .selection = TPreviewSelection::PauseWhileMinimised});
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& linkText, int) { ExecuteCommand(this, linkText); });
}

QWidget* TfrmPupilAbsencePatientOverView::CreateOptions()
{
    auto* options = new QWidget;
    auto* layout = new QVBoxLayout(options);
    layout->addWidget(Named(new QLabel(tr("School year:")), QStringLiteral("lblSchoolYear")));
    layout->addWidget(m_cboSchoolYear);
    layout->addWidget(Named(new QLabel(tr("Selection")), QStringLiteral("lblSelect")));
    layout->addWidget(m_sortOrder);
    layout->addStretch();
    m_sortOrder->SetAscending(true);
    return options;
}

void TfrmPupilAbsencePatientOverView::SetupColumns()
{
    m_list->SetColCount(kColumnCount);
    for (int index = 0; index < kColumnCount; ++index) {
        TZVTreeListColumn& column = *m_list->GetColumn(index);
        column.SetCaption(tr(kColumns[index].caption));
        column.SetWidth(kColumns[index].width);
        column.SetVisible(kColumns[index].shown);
    }
    m_list->GetColumn(colComment)->SetAutoWidth(true);
    m_list->SetOptions(tgoChecked);
}

TZVAbsenceData& TfrmPupilAbsencePatientOverView::Module() const
{
    return AbsenceModuleOf(*this);
}

void TfrmPupilAbsencePatientOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    UpdateButtons();
    // RestoreSchoolYear can only choose among the years that FillSchoolYears has just added, and
    // BuildList needs the chosen one. The columns are fitted last, when the rows have their texts.
    FillSchoolYears();
    RestoreSchoolYear();
    BuildList();
    m_list->FitColumns();
}

// Adds each school year once, in the order in which the absences first name it, and chooses the
// first one. Absences of 2024/25, 2025/26 and 2024/25 give two entries, 2024/25 and 2025/26.
// Without a party the box stays empty.
void TfrmPupilAbsencePatientOverView::FillSchoolYears()
{
    m_cboSchoolYear->clear();
    if (!Party())
        return;
    const std::unique_ptr<DataSet> absences =
        FacadeProxy::Call(Module().Session(), AbsenceFacade::GetPatientAbsences, Party()->Patient().ID());
    for (absences->First(); !absences->Eof(); absences->Next()) {
        const QString year = absences->FieldByName(kSchoolYear).AsString();
        if (m_cboSchoolYear->findText(year) < 0)
            m_cboSchoolYear->addItem(year);
    }
    if (m_cboSchoolYear->count() > 0)
        m_cboSchoolYear->setCurrentIndex(0);
}

// The setting is read without a patient id, so the stored year may be one in which this pupil has
// no absence; the first year is chosen then.
void TfrmPupilAbsencePatientOverView::RestoreSchoolYear()
{
    const TZVPupilAbsencePatientSettings settings(GetAbsenceSettingsRoot(*SessionFrameData().Settings()));
    const int stored = m_cboSchoolYear->findText(settings.SchoolYear());
    if (stored >= 0)
        m_cboSchoolYear->setCurrentIndex(stored);
    else if (m_cboSchoolYear->count() > 0)
        m_cboSchoolYear->setCurrentIndex(0);
}

void TfrmPupilAbsencePatientOverView::StoreSchoolYear()
{
    TZVPupilAbsencePatientSettings settings(GetAbsenceSettingsRoot(*SessionFrameData().Settings()));
    settings.SetSchoolYear(m_cboSchoolYear->currentIndex() >= 0 ? m_cboSchoolYear->currentText() : QString());
}

// The pupil's absences of the chosen school year in the chosen date order.
std::unique_ptr<DataSet> TfrmPupilAbsencePatientOverView::SchoolYearAbsences()
{
    std::unique_ptr<DataSet> absences =
        FacadeProxy::Call(Module().Session(), AbsenceFacade::GetPatientAbsences, Party()->Patient().ID());
    const QString year = m_cboSchoolYear->currentText();
    // The year is captured by value because the filter stays with the data set after this method
    // has returned.
    absences->SetFilter([year](const Record& row) { return row[kSchoolYear].AsString() == year; });
    absences->SetFiltered(true);
    absences->SetSort(m_sortOrder->Ascending() ? QStringLiteral("StartDate ASC") : QStringLiteral("StartDate DESC"));
    return absences;
}

void TfrmPupilAbsencePatientOverView::BuildList()
{
    if (m_cboSchoolYear->currentIndex() < 0 || !Party())
        return;
    const TZVFrameBusyScope busy(*this);
    const TZVTreeListUpdate update(*m_list);
    m_list->Clear();
    const std::unique_ptr<DataSet> absences = SchoolYearAbsences();
    // Today is read once, so that all three passes compare with the same date; a change of day
    // between two passes could otherwise show an absence twice or not at all.
    const QDate today = Today();
    for (const Group& group : kGroups) {
        TZVTreeListRow* groupRow = AddGroupRow(*m_list, nullptr, tr(group.caption), 0, false);
        for (absences->First(); !absences->Eof(); absences->Next())
            if (AbsenceTimeOf(*absences, today) == group.time)
                AddLine(*groupRow, *absences);
        groupRow->SetHasChildren(groupRow->GetChildCount() > 0);
        groupRow->SetExpanded(groupRow->GetChildCount() > 0);
    }
    m_list->ExpandMarkedRows();
    UpdateButtons();
}

// The start date becomes the first cell through AddChildRow, so only the cells after it are set
// here. The id is kept as text and turned back into a number by its readers.
void TfrmPupilAbsencePatientOverView::AddLine(TZVTreeListRow& group, const DataSet& absences)
{
    TZVTreeListRow& line = *group.AddChildRow(DayText(absences, kStartDate));
    SetCellText(line, colTo, DayText(absences, kEndDate));
    SetCellText(line, colHours, absences.FieldByName(kHours).AsString());
    SetCellText(line, colCause, absences.FieldByName(kCauseText).AsString());
    SetCellText(line, colReportedBy, absences.FieldByName(kReportedByText).AsString());
    SetCellText(line, colComment, CommentLine(absences.FieldByName(kComment).AsString()));
    SetCellText(line, colSaid, absences.FieldByName(kSaid).AsString());
    SetCellText(line, colSchoolAbsenceID, absences.FieldByName(kSchoolAbsenceId).AsString());
}

int TfrmPupilAbsencePatientOverView::GetViewAbsenceID() const
{
    return FocusedDataRowID(*m_list, colSchoolAbsenceID);
}

// An empty colSaid cell marks the imported absence. With id 17 focused the result is 17 if that
// cell has a text and 0 if it has none; a group row gives -1.
int TfrmPupilAbsencePatientOverView::GetSelectedAbsenceID() const
{
    const int id = GetViewAbsenceID();
    if (id < 0)
        return -1;
    return CellText(m_list->GetRow(m_list->GetSelectedIndex()), colSaid).isEmpty() ? 0 : id;
}

void TfrmPupilAbsencePatientOverView::UpdateButtons()
{
    QToolBar& bar = *ToolBar();
    // This one value settles three buttons: 17 enables all of them, 0 only View, -1 none. Checked
    // rows enable Delete whatever row has the focus, as btnDeleteClick takes them first.
    const int editId = GetSelectedAbsenceID();
    Button(bar, "btnEdit")->setEnabled(editId > 0);
    Button(bar, "btnDelete")->setEnabled(editId > 0 || !CheckedDataRows(*m_list, colSchoolAbsenceID).isEmpty());
    Button(bar, "btnView")->setEnabled(editId >= 0);
}

void TfrmPupilAbsencePatientOverView::ShowPreview()
{
    const int id = GetViewAbsenceID();
    if (PreViewSlide()->IsMiniMized() || id < 0) {
        m_preview->Clear();
        return;
    }
    Module().BuildPreview(*m_preview, id);
}

// The start date shown in the selected row goes along with the command, so dataRowID has to be the
// absence of that row; for a new absence the text is empty.
void TfrmPupilAbsencePatientOverView::Run(TModuleCommand command, TViewState viewState, int dataRowID)
{
    const QString from = command == TModuleCommand::mcNew ? QString() : CellText(m_list->GetRow(m_list->GetSelectedIndex()), colFrom);
    Module().RunCommand(command, viewState, dataRowID, from);
}

bool TfrmPupilAbsencePatientOverView::OpenView(int absenceId)
{
    if (absenceId <= 0)
        return false;
    Run(TModuleCommand::mcView, TViewState::vsView, absenceId);
    return true;
}

// Checked rows come first; the focused row counts only when none is checked. ConfirmDeleting gets
// the number of checked rows, imported ones included, or 0 for the focused row.
void TfrmPupilAbsencePatientOverView::btnDeleteClick()
{
    const QList<TZVTreeListRow*> checked = CheckedDataRows(*m_list, colSchoolAbsenceID);
    if (!checked.isEmpty()) {
        if (ConfirmDeleting(int(checked.size()))) {
            for (const TZVTreeListRow* row : checked) {
                if (CellText(row, colSaid).isEmpty()) {
                    ShowMessageDlg(tr("Imported abscense can not be deleted"), MsgDlgType::mtConfirmation, mbOK);
                    continue;
                }
                Module().DeleteAbsence(CellText(row, colSchoolAbsenceID).toInt());
            }
            // The list is rebuilt only after the loop, because BuildList clears the rows that
            // checked points to.
            AfterDelete();
        }
    } else if (const int id = GetSelectedAbsenceID(); id > 0 && ConfirmDeleting(0)) {
        Module().DeleteAbsence(id);
        PostDataRowDeleted(id);
        AfterDelete();
    }
    PostDataRowDeleted(0);
}

void TfrmPupilAbsencePatientOverView::AfterDelete()
{
    // Rebuilding drops the rows, so the buttons and the preview are set again for whatever has the
    // focus now; the preview would otherwise still show the deleted absence.
    BuildList();
    m_list->setFocus();
    UpdateButtons();
    ShowPreview();
}

// Prints one list of the chosen year, in the chosen order, if no row is checked, and otherwise one
// card for each checked absence.
void TfrmPupilAbsencePatientOverView::Print()
{
    const QList<TZVTreeListRow*> checked = CheckedDataRows(*m_list, colSchoolAbsenceID);
    if (checked.isEmpty()) {
        const std::unique_ptr<DataSet> absences = SchoolYearAbsences();
        Module().PrintPatientAbsenceList(*absences);
        return;
    }
    const FacadeSession session = Module().Session();
    for (const TZVTreeListRow* row : checked) {
        const std::unique_ptr<DataSet> absence =
            FacadeProxy::Call(session, AbsenceFacade::GetAbsence, CellText(row, colSchoolAbsenceID).toInt());
        absence->First();
        // An absence that the server no longer returns is passed over, while a card that reports
        // false ends the whole printout.
        if (!absence->IsEmpty() && !Module().PrintPatientAbsenceCard(*absence))
            return;
    }
}

// The school years are read again too: the first absence of a pupil, or of a new school year,
// would otherwise stay out of the list until the overview is opened again.
void TfrmPupilAbsencePatientOverView::RefreshData()
{
    // The chosen year is kept by its text, since FillSchoolYears empties the box and goes to the
    // first year, and the index may have moved. If the year is gone, the first one stays chosen.
    const QString chosen = m_cboSchoolYear->currentText();
    FillSchoolYears();
    if (const int index = m_cboSchoolYear->findText(chosen); index >= 0)
        m_cboSchoolYear->setCurrentIndex(index);
    BuildList();
}

void TfrmPupilAbsencePatientOverView::DoDataRowChanged(TModuleID senderModuleID, int)
{
    if (senderModuleID != TModuleID::miAbsence)
        return;
    RefreshData();
    // The preview is built again here because the changed absence may be the one it shows.
    ShowPreview();
}

void TfrmPupilAbsencePatientOverView::DoDataRowAdded(TModuleID senderModuleID, int)
{
    if (senderModuleID == TModuleID::miAbsence)
        RefreshData();
}

void TfrmPupilAbsencePatientOverView::DoDataRowDeleted(TModuleID senderModuleID, int)
{
    if (senderModuleID == TModuleID::miAbsence)
        RefreshData();
}

void TfrmPupilAbsencePatientOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateButtons();
}

void TfrmPupilAbsencePatientOverView::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

} // namespace qor
