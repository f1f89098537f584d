/*
 * Lists the pupil's absences of one school year in a tree grouped by time, with a year selector
 * and a sort order as options. The years offered come from the absences themselves, so the
 * selector is filled before a year is chosen and the list is built from that choice.
 * SchoolYearAbsences supplies the same filtered and sorted rows to the tree and to the list
 * printout. Two extra cells in each line, colSaid and colSchoolAbsenceID, carry what the buttons
 * and the delete check read back later.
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
#include "HelpService.h"
#include "MessageDialogs.h"
#include "OverviewRows.h"
#include "PupilAbsenceSettings.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVSortOrderGroup.h"
#include "ZVTreeList.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace AbsenceFacade::Fields;
using Column = TfrmPupilAbsencePatientOverView::Column;

// Indexed by Column, so the entries must stay in the order of that enum. The last two have blank
// captions and hold colSaid and colSchoolAbsenceID.
const TAbsenceColumn kColumns[Column::kColumnCount] = {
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

// The order here is the order of the headings in the tree.
const Group kGroups[] = {
    {QT_TRANSLATE_NOOP("TfrmPupilAbsencePatientOverView", "Current"), TAbsenceTime::Current},
    {QT_TRANSLATE_NOOP("TfrmPupilAbsencePatientOverView", "Future"), TAbsenceTime::Future},
    {QT_TRANSLATE_NOOP("TfrmPupilAbsencePatientOverView", "Previous"), TAbsenceTime::Previous},
};

} // namespace

TfrmPupilAbsencePatientOverView::TfrmPupilAbsencePatientOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TfrmAbsenceOverViewBase(owner, bus, tr("Absence"),
                              {"TfrmPupilAbsencePatientOverView", kColumns, colFrom, colTo, colComment, colSchoolAbsenceID}),
      m_cboSchoolYear(Named(new QComboBox, QStringLiteral("cboSchoolYear"))),
      m_sortOrder(new TZVSortOrderGroup(QStringLiteral("btnDateDesc"), QStringLiteral("btnDateAsc")))
{
    SetHelpContext(this, kHelpContext);
    // The activated signal comes only from a choice by the user, so setCurrentIndex in the fill
    // and restore methods does not rebuild the list; their callers do that afterwards.
    connect(m_cboSchoolYear, &QComboBox::activated, this, [this] { BuildList(); });
    connect(m_sortOrder, &TZVSortOrderGroup::OrderChanged, this, [this] {
        BuildList();
        ShowPreview();
    });
    // Comes last, when both selectors exist and are connected.
    FinishOverview(CreateOptions());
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

void TfrmPupilAbsencePatientOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    UpdateButtons();
    // The order matters: the stored year can only be found among filled entries, and BuildList
    // reads the selected one.
    FillSchoolYears();
    RestoreSchoolYear();
    BuildList();
    m_list->FitColumns();
}

void TfrmPupilAbsencePatientOverView::FillSchoolYears()
{
    m_cboSchoolYear->clear();
    if (!Party())
        return;
    const std::unique_ptr<DataSet> absences = FacadeProxy::Call(Module().Session(), AbsenceFacade::GetPatientAbsences,
                                                                PartyPatientID());
    // Several absences share a year, so each name is added once, in order of first appearance:
    // rows with years A, A, B give the entries A and B.
    for (absences->First(); !absences->Eof(); absences->Next()) {
        const QString year = absences->FieldByName(kSchoolYear).AsString();
        if (m_cboSchoolYear->findText(year) < 0)
            m_cboSchoolYear->addItem(year);
    }
    if (m_cboSchoolYear->count() > 0)
        m_cboSchoolYear->setCurrentIndex(0);
}

void TfrmPupilAbsencePatientOverView::RestoreSchoolYear()
{
    const TZVPupilAbsencePatientSettings settings(GetAbsenceSettingsRoot(*SessionFrameData().Settings()));
    // The setting may name a year in which this pupil has no absence; the first entry is taken
    // then.
    const int stored = m_cboSchoolYear->findText(settings.SchoolYear());
    if (stored >= 0)
        m_cboSchoolYear->setCurrentIndex(stored);
    else if (m_cboSchoolYear->count() > 0)
        m_cboSchoolYear->setCurrentIndex(0);
}

void TfrmPupilAbsencePatientOverView::StoreSelection()
{
    TZVPupilAbsencePatientSettings settings(GetAbsenceSettingsRoot(*SessionFrameData().Settings()));
    // Without a selection an empty name is stored.
    settings.SetSchoolYear(m_cboSchoolYear->currentIndex() >= 0 ? m_cboSchoolYear->currentText() : QString());
}

// The pupil's absences of the chosen school year in the chosen date order.
std::unique_ptr<DataSet> TfrmPupilAbsencePatientOverView::SchoolYearAbsences()
{
    std::unique_ptr<DataSet> absences = FacadeProxy::Call(Module().Session(), AbsenceFacade::GetPatientAbsences,
                                                          PartyPatientID());
    const QString year = m_cboSchoolYear->currentText();
    // The facade returns the absences of every year, and the filter narrows them here. It captures
    // the year by value because the data set outlives this method.
    absences->SetFilter([year](const Record& row) { return row[kSchoolYear].AsString() == year; });
    absences->SetFiltered(true);
    absences->SetSort(m_sortOrder->Ascending() ? QStringLiteral("StartDate ASC") : QStringLiteral("StartDate DESC"));
    return absences;
}

void TfrmPupilAbsencePatientOverView::BuildList()
{
    if (m_cboSchoolYear->currentIndex() < 0 || !Party())
        return;
    // Both guards last until the method returns, so they also cover the expanding, the column
    // widths and the buttons below.
    const TZVFrameBusyScope busy(*this);
    const TZVTreeListUpdate update(*m_list);
    m_list->Clear();
    const std::unique_ptr<DataSet> absences = SchoolYearAbsences();
    const QDate today = Today();
    for (const Group& group : kGroups) {
        TZVTreeListRow* groupRow = AddGroupRow(*m_list, nullptr, tr(group.caption), 0, false);
        // The rows are walked once for each group, so lines keep the chosen date order inside
        // their group. The one value of today keeps an absence from changing group between passes.
        for (absences->First(); !absences->Eof(); absences->Next())
            if (AbsenceTimeOf(*absences, today) == group.time)
                AddLine(*groupRow, *absences);
        // A group without absences keeps its heading but cannot be opened.
        groupRow->SetHasChildren(groupRow->GetChildCount() > 0);
        groupRow->SetExpanded(groupRow->GetChildCount() > 0);
    }
    m_list->ExpandMarkedRows();
    WidenDateColumns();
    UpdateButtons();
}

void TfrmPupilAbsencePatientOverView::AddLine(TZVTreeListRow& group, const DataSet& absences)
{
    // The start date is the text the row is created with, which is why colFrom is not set below.
    TZVTreeListRow& line = *group.AddChildRow(DayText(absences, kStartDate));
    SetCellText(line, colTo, DayText(absences, kEndDate));
    SetCellText(line, colHours, absences.FieldByName(kHours).AsString());
    SetCellText(line, colCause, absences.FieldByName(kCauseText).AsString());
    SetCellText(line, colReportedBy, absences.FieldByName(kReportedByText).AsString());
    SetCellText(line, colComment, CommentLine(absences.FieldByName(kComment).AsString()));
    // An empty cell here marks an imported absence; GetSelectedAbsenceID and MayDelete both test
    // it.
    SetCellText(line, colSaid, absences.FieldByName(kSaid).AsString());
    SetCellText(line, colSchoolAbsenceID, absences.FieldByName(kSchoolAbsenceId).AsString());
}

int TfrmPupilAbsencePatientOverView::GetSelectedAbsenceID() const
{
    const int id = GetViewAbsenceID();
    if (id < 0)
        return -1;
    // With absence 57 focused, a filled colSaid gives 57 and an empty one 0, so callers can tell
    // an imported absence from no selection.
    return CellText(m_list->GetRow(m_list->GetSelectedIndex()), colSaid).isEmpty() ? 0 : id;
}

void TfrmPupilAbsencePatientOverView::UpdateButtons()
{
    // For -1 neither Edit nor View is enabled, for 0 only View, and for 57 both. Delete is also
    // enabled by checked rows, even imported ones, which MayDelete then refuses one by one.
    const int editId = GetSelectedAbsenceID();
    Button("btnEdit")->setEnabled(editId > 0);
    Button("btnDelete")->setEnabled(editId > 0 || !CheckedDataRows(*m_list, colSchoolAbsenceID).isEmpty());
    Button("btnView")->setEnabled(editId >= 0);
}

int TfrmPupilAbsencePatientOverView::NewAbsenceRowID() const
{
    return Party() ? Party()->Patient().ID() : -1;
}

bool TfrmPupilAbsencePatientOverView::MayDelete(const TZVTreeListRow& row)
{
    if (!CellText(&row, colSaid).isEmpty())
        return true;
    ShowMessageDlg(tr("Imported abscense can not be deleted"), MsgDlgType::mtConfirmation, mbOK);
    return false;
}

void TfrmPupilAbsencePatientOverView::PrintList()
{
    // The rows are read again from the facade, so the printout follows the chosen year and order
    // and not the focus or the check marks in the tree.
    const std::unique_ptr<DataSet> absences = SchoolYearAbsences();
    Module().PrintPatientAbsenceList(*absences);
}

// Each card with the print dialog.
bool TfrmPupilAbsencePatientOverView::PrintCard(const DataSet& absence, bool)
{
    return Module().PrintPatientAbsenceCard(absence);
}

// The school years are read again too: the first absence of a pupil, or of a new school year,
// would otherwise stay out of the list until the overview is opened again.
void TfrmPupilAbsencePatientOverView::RefreshData()
{
    // Taken before FillSchoolYears, which empties the selector and selects its first entry. If B
    // was chosen and still has absences, B is selected again; if its last absence is gone, the
    // first remaining year stays selected.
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
    // The absence shown in the preview may be the one that changed, so the preview is rebuilt
    // after the list.
    RefreshData();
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

} // namespace qor
