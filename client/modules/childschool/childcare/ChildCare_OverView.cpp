/*
 * Shows one patient's child care records of three kinds as a tree and runs the toolbar actions on
 * the selected row. FillList rebuilds the tree from the module's record sets, and AddRecords
 * stores each record's GUID and kind tag in cells of its row. The actions, the preview and the
 * button states read those two cells back, so a row without them can't be opened, deleted or
 * exported. RefreshList is the way to reload after a change: it skips a busy frame, refills, and
 * then updates the buttons for the selection that resulted.
 */
#include "ChildCare_OverView.h"

#include "CasebookExportService.h"
#include "ChildCareFacade.h"
#include "ChildCareTexts.h"
#include "ChildCare_Data.h"
#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "PartyToolBars.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVSortOrderGroup.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace ChildCareFacade::Fields;

// These numbers are the keys under which UpdateOverviewToolBar reports button states, so they
// can't be renumbered here alone.
constexpr int kNewTag = 1;
constexpr int kEditTag = 2;
constexpr int kViewTag = 3;
constexpr int kDeleteTag = 5;

// Admissions keep their comment in a field of their own, the other two kinds share kComment.
// OneLine makes the text fit a list cell.
QString CommentOf(TChildCareKind kind, const DataSet& record)
{
    return OneLine(record.FieldByName(kind == TChildCareKind::ckAdmission ? kAdmitComment : kComment).AsString());
}

// Admissions have no centre to show and get an empty cell. Care records leave the switch and take
// the place name below it.
QString CentreOf(TChildCareKind kind, const DataSet& record)
{
    switch (kind) {
    case TChildCareKind::ckCentreRegistration:
        return record.FieldByName(kChildCareCentralName).AsString();
    case TChildCareKind::ckAdmission:
        return {};
    case TChildCareKind::ckCare:
        break;
    }
    return CarePlaceName(record);
}

} // namespace

TfrmChildCareOverView::TfrmChildCareOverView(QWidget* owner, TZVBusDispatcher& bus) : TZVSlideFrame(owner, bus)
{
    SetModuleId(TModuleID::miChildCare);
    SetCanPrint(true);
    SetCanRefresh(true);
    SetHelpContext(this, kHelpContext);
    BuildControls();
}

void TfrmChildCareOverView::BuildControls()
{
    StartOverview(tr("Child care"), QStringLiteral("btnAvbryt"));
    QToolBar& bar = *ToolBar();
    m_btnNew = AddTextToolButton(bar, QStringLiteral("btnNew"), tr("&New"));
    m_btnEdit = AddTextToolButton(bar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnView = AddTextToolButton(bar, QStringLiteral("btnView"), tr("&View"));
    m_btnDelete = AddTextToolButton(bar, QStringLiteral("btnDelete"), tr("&Delete"));
    ShowOnToolBar(AddSettingsButton(tr("Se&ttings...")), false);
    m_btnExport = AddTextToolButton(bar, QStringLiteral("btnExport"), tr("Send casebook..."));
    for (auto [button, tag] :
         {std::pair{m_btnNew, kNewTag}, {m_btnEdit, kEditTag}, {m_btnView, kViewTag}, {m_btnDelete, kDeleteTag}})
        button->setProperty("tag", tag);
    // The button has no clicked handler: InstantPopup opens its menu on the press, and
    // InitializeFrame supplies that menu.
    m_btnNew->setPopupMode(QToolButton::InstantPopup);
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { OpenSelected(TViewState::vsEdit); });
    connect(m_btnView, &QToolButton::clicked, this, [this] { OpenSelected(TViewState::vsView); });
    connect(m_btnDelete, &QToolButton::clicked, this, &TfrmChildCareOverView::DeleteSelected);
    // SendCasebook runs inside ReportingFailures, as does the same action in the centre overview.
    connect(m_btnExport, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SendCasebook(); }); });

    m_treeList = Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"));
    auto* options = Named(new QWidget(SlidePanel()->Client()), QStringLiteral("pnlOptions"));
    m_sortOrder = new TZVSortOrderGroup(QStringLiteral("rbDateDesc"), QStringLiteral("rbDateAsc"), options);
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->addWidget(m_sortOrder);
    optionsLayout->addStretch();
    m_preview = Named(new TfrmPreViewRich(PreViewSlide()), QStringLiteral("frmPreview"));
    PlaceOverviewList(*m_treeList, options, m_preview);
    // Links in the preview text are commands, run in the same way as the ones OpenSelected builds.
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& linkText, int) { ExecuteCommand(this, linkText); });
    ConnectOverviewRows(*m_treeList, {.updateButtons = [this] { UpdateToolBar(); },
                                      .open =
                                          [this] {
                                              OpenSelected(TViewState::vsView);
                                              // False for a group row, where OpenSelected has
                                              // found no GUID and has opened nothing.
                                              return !GetSelectedItemGUID().isEmpty();
                                          },
                                      .showPreview = [this] { ShowPreview(); },
                                      .selection = TPreviewSelection::TimerWhileOpen});
    // TZVSortOrderGroup also signals when code sets the order, so the list is reloaded just when
    // the frame is idle.
    connect(m_sortOrder, &TZVSortOrderGroup::OrderChanged, this, [this] {
        if (IsIdle())
            RefreshList();
    });

    // The entries follow the Column enum one for one. The fourth is therefore colKind, which holds
    // the row tag that SelectedKind reads, and the seventh is colGuid. A column added here needs
    // its enumerator at the same position.
    m_treeList->SetColumns({{tr("From"), 130},
                            {tr("To"), 80},
                            {tr("Child care centre"), 150},
                            {tr("City"), 100, false},
                            {tr("Comment"), 100},
                            {QString(), 30, false},
                            {QString(), 30, false},
                            {tr("Ver"), 30, false}});
    m_treeList->GetColumn(colComment)->SetAutoWidth(true);
    m_treeList->SetOptions(0);
}

// The sort order must be set before FillList, because AddRecords reads it, and the toolbar comes
// last because it depends on the selected row.
void TfrmChildCareOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_treeList->ApplyWorkspaceColors();
    {
        // Keeps the OrderChanged handler from loading the list here, ahead of the FillList call
        // below.
        const TZVFrameBusyScope busy(*this);
        m_sortOrder->SetAscending(false);
    }
    // The menu stays the module's own: QToolButton::setMenu takes no ownership.
    m_btnNew->setMenu(&ChildCareModuleOf(*this).PopupNavigatorMenu());
    FillList();
    // The first fill has no earlier selection to restore, so one is made here.
    m_treeList->SelectFirstRow();
    UpdateToolBar();
}

// Adds the records of one kind below two group rows, current or other, chosen per record by
// IsCurrentRecord. The sort is set before the loop and rows are appended in that order, so both
// groups come out sorted. Descending, periods starting 2021-08-01 and 2020-01-15 appear in that
// order; equal start dates are settled by the end date.
void TfrmChildCareOverView::AddRecords(TChildCareKind kind, DataSet& records, TZVTreeListRow& current, TZVTreeListRow& other)
{
    records.SetSort(m_sortOrder->Ascending() ? QStringLiteral("StartDate ASC, EndDate ASC")
                                             : QStringLiteral("StartDate DESC, EndDate DESC"));
    // Taken once, so that a fill running past midnight judges the whole set by the same day.
    const QDate today = Today();
    for (records.First(); !records.Eof(); records.Next()) {
        TZVTreeListRow& group = IsCurrentRecord(records, today) ? current : other;
        TZVTreeListRow* row = group.AddChildRow(DateText(records.FieldByName(kStartDate)));
        SetCellText(*row, colTo, DateText(records.FieldByName(kEndDate)));
        SetCellText(*row, colCentre, CentreOf(kind, records));
        // The tag is what ChildCareKindOfTag turns back into the kind; without it the row has no
        // kind for the actions.
        SetCellText(*row, colKind, ChildCareKindInfo(kind).rowTag);
        SetCellText(*row, colComment, CommentOf(kind, records));
        SetCellText(*row, colPatientID, records.FieldByName(kPatientID).AsString());
        // The key field differs by kind, so the GUID has a meaning only together with the tag in
        // colKind.
        SetCellText(*row, colGuid, records.FieldByName(ChildCareKindInfo(kind).keyField).AsString());
        SetCellText(*row, colVersion, records.FieldByName(kVersion).AsString());
    }
}

// Rebuilds the whole tree and then puts the selection back. The groups are created before the
// records are read, so a kind without records still shows its heading. It has no idle test of its
// own; RefreshList makes that test for its callers.
void TfrmChildCareOverView::FillList()
{
    const TZVFrameBusyScope busy(*this);
    // Index and GUID have to be read before Clear, which removes the rows they come from.
    const int selectedIndex = m_treeList->GetSelectedIndex();
    const QString selectedGuid = GetSelectedItemGUID();
    const TZVTreeListUpdate update(*m_treeList);
    m_treeList->Clear();
    const QString kinds[] = {tr("Child care centre"), tr("Child health care"), tr("Child care")};
    TZVTreeListRow* current = AddGroupRow(*m_treeList, nullptr, tr("Current"), 0, true);
    TZVTreeListRow* currentKinds[3];
    for (int kind = 0; kind < 3; ++kind)
        currentKinds[kind] = AddGroupRow(*m_treeList, current, kinds[kind], 1, false);
    TZVTreeListRow* other = AddGroupRow(*m_treeList, nullptr, tr("Previous/Future"), 0, true);
    TZVTreeListRow* otherKinds[3];
    for (int kind = 0; kind < 3; ++kind)
        otherKinds[kind] = AddGroupRow(*m_treeList, other, kinds[kind], 1, false);

    TZVChildCareData& module = ChildCareModuleOf(*this);
    for (const TChildCareKind kind :
         {TChildCareKind::ckCentreRegistration, TChildCareKind::ckAdmission, TChildCareKind::ckCare}) {
        const std::unique_ptr<DataSet> records = module.PatientRecords(kind);
        // The kind's number is the index into both arrays, so the enumerators must stay within 0
        // to 2 and in the order of the labels in kinds.
        AddRecords(kind, *records, *currentKinds[int(kind)], *otherKinds[int(kind)]);
    }
    for (TZVTreeListRow* row : currentKinds)
        row->SetExpanded(true);
    m_treeList->ExpandMarkedRows();
    // The end dates are read whole.
    m_treeList->WidenColumnsToContent({colTo});

    // The same record is preferred, wherever it now stands. If it is gone, or a group row was
    // selected, the old position is used, cut to the last row: with index 11 and 11 rows left,
    // min(11, 10) selects row 10.
    const int found = selectedGuid.isEmpty() ? -1 : m_treeList->FindRow(colGuid, selectedGuid);
    if (found >= 0)
        m_treeList->SetSelectedIndex(found);
    else if (selectedIndex >= 0)
        m_treeList->SetSelectedIndex(std::min(selectedIndex, m_treeList->GetRowCount() - 1));
}

void TfrmChildCareOverView::RefreshList()
{
    if (!IsIdle())
        return;
    m_treeList->GetGrid().ResetLastSelection();
    FillList();
    if (m_treeList->isEnabled())
        m_treeList->setFocus();
    UpdateToolBar();
}

// The result can be null, so test it before using the row.
TZVTreeListRow* TfrmChildCareOverView::SelectedRow() const
{
    return m_treeList->GetRow(m_treeList->GetSelectedIndex());
}

QString TfrmChildCareOverView::GetSelectedItemGUID() const
{
    const TZVTreeListRow* row = SelectedRow();
    return row && !row->GetIsGroup() ? CellText(row, colGuid) : QString();
}

// Has no value when the tag cell names no kind, as on group rows, which get no tag in FillList.
// Callers must test it before use.
std::optional<TChildCareKind> TfrmChildCareOverView::SelectedKind() const
{
    return ChildCareKindOfTag(CellText(SelectedRow(), colKind));
}

void TfrmChildCareOverView::UpdateToolBar()
{
    const TZVTreeListRow* row = SelectedRow();
    OverviewToolBarInput input;
    if (Party())
        input.party = Party()->Rights();
    input.moduleId = ModuleId();
    input.canEdit = m_treeList->GetRowCount() > 0 && row && row->GetEnabled();
    // Just tells whether a record is selected: 1 stands for whichever record it is, -1 for none or
    // a group row.
    input.rowId = GetSelectedItemGUID().isEmpty() ? -1 : 1;
    const OverviewToolBarState states = UpdateOverviewToolBar(input);
    for (const auto& [button, tag] :
         {std::pair{m_btnNew, kNewTag}, {m_btnEdit, kEditTag}, {m_btnView, kViewTag}, {m_btnDelete, kDeleteTag}})
        if (const std::optional<bool> enabled = states.Enabled(tag))
            button->setEnabled(*enabled);
    // The export takes centre registrations alone, so this button is decided here and not by a
    // tag. SendCasebook repeats the test.
    m_btnExport->setEnabled(SelectedKind() == TChildCareKind::ckCentreRegistration && !GetSelectedItemGUID().isEmpty());
}

// The kind selects the command pair, and view states other than vsEdit take the view command. The
// GUID travels as a parameter in the command text.
void TfrmChildCareOverView::OpenSelected(TViewState viewState)
{
    const QString guid = GetSelectedItemGUID();
    const std::optional<TChildCareKind> kind = SelectedKind();
    if (guid.isEmpty() || !kind)
        return;
    const TChildCareKindInfo& info = ChildCareKindInfo(*kind);
    const TModuleCommand command = viewState == TViewState::vsEdit ? info.editCommand : info.viewCommand;
    ExecuteCommand(this, ModuleCommandText(TModuleID::miChildCare, command, viewState, -1, {{kCCGUIDParam, guid}}));
}

void TfrmChildCareOverView::DeleteSelected()
{
    if (!SelectedRow())
        return;
    if (MessageDlgWithCaption(QString(), tr("Do you want to delete selected registration?"), MsgDlgType::mtConfirmation,
                              mbOKCancel, mbCancel, 0) != mrOk)
        return;
    const QString guid = GetSelectedItemGUID();
    const std::optional<TChildCareKind> kind = SelectedKind();
    if (guid.isEmpty() || !kind)
        return;
    const FacadeSession session = ChildCareModuleOf(*this).Session();
    // Each kind has its own delete call, so a new kind needs a case here as well as in CentreOf.
    switch (*kind) {
    case TChildCareKind::ckCentreRegistration:
        DeleteCentreRegistration(session, guid);
        break;
    case TChildCareKind::ckAdmission:
        DeleteAdmission(session, guid);
        break;
    case TChildCareKind::ckCare:
        DeleteCare(session, guid);
        break;
    }
    // The list goes first: the preview is drawn for the row that FillList selects in place of the
    // deleted one.
    RefreshList();
    ShowPreview();
}

void TfrmChildCareOverView::SendCasebook()
{
    const QString guid = GetSelectedItemGUID();
    if (guid.isEmpty() || SelectedKind() != TChildCareKind::ckCentreRegistration)
        return;
    // The export identifies a casebook by patient and registration together. QUuid::fromString
    // gives a null id for text that is no GUID.
    const TCasebookExportRecord record{PartyPatientID(), 0, QUuid::fromString(guid)};
    RequireCasebookExportService().ShowCasebookExport(this, QStringLiteral("C"), {record});
}

// Draws the selected record, or empties the pane when it is minimised or no record is selected, so
// that no earlier record's text stays visible. The kind goes along because the GUID alone doesn't
// tell which sort of record to render.
void TfrmChildCareOverView::ShowPreview()
{
    const QString guid = GetSelectedItemGUID();
    const std::optional<TChildCareKind> kind = SelectedKind();
    if (PreViewSlide()->IsMiniMized() || guid.isEmpty() || !kind) {
        m_preview->Clear();
        return;
    }
    ChildCareModuleOf(*this).RenderPreview(*kind, *m_preview, guid, TZVChildCareData::TPreviewMode::pmSlide);
}

void TfrmChildCareOverView::Print()
{
    // The printout is for the patient as a whole and doesn't depend on the selected row.
    ChildCareModuleOf(*this).PrintCasebookCard(kChildCareListPatAdmReport, PartyPatientID());
}

void TfrmChildCareOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    RefreshList();
}

// Reloads whichever module and row the message names, then redraws the preview, since the selected
// record's content may have changed.
void TfrmChildCareOverView::DoDataRowChanged(TModuleID, int)
{
    RefreshList();
    ShowPreview();
}

void TfrmChildCareOverView::DoDataRowSigned(TModuleID, int)
{
    RefreshList();
}

void TfrmChildCareOverView::DoDataRowAdded(TModuleID, int)
{
    RefreshList();
}

void TfrmChildCareOverView::DoWorkForChanged(const TZVParty*)
{
    // The button states are worked out from the party's rights, so they are computed again while
    // the rows stay.
    UpdateToolBar();
}

void TfrmChildCareOverView::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

} // namespace qor
