/*
 * Shows a patient's aid and provision lines in a grouped tree and turns toolbar clicks into
 * commands or facade calls. BuildList fetches the lines, sorts them into four groups and stores
 * their keys in hidden cells, which the row actions read back later. View and edit leave as module
 * commands, new and copy go through the module object, and sign and delete call the facade and
 * then post each change. Refresh rebuilds the tree and the button states, while the preview
 * renders again only when the focused id differs from m_previewRowId.
 */
#include "Aid_OverView.h"

#include "AidProvRules.h"
#include "AidProv_Data.h"
#include "Clock.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "NoteToolBar.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <set>

namespace qor {

namespace {

using namespace AidProvFacade;
using namespace AidProvFacade::Fields;
using namespace PrescSVFacade::Fields;

enum TButtonTag { tagNew = 1, tagEdit = 2, tagView = 3, tagSign = 4, tagDelete = 5, tagCopy = 8 };
// Register keys for lines without a register id of their own. Real ids are used only when above 0,
// so these negative texts cannot match one.
const QString kSilRegisterKey = QStringLiteral("-100");
const QString kNoRegisterKey = QStringLiteral("-200");

struct TGroupRow {
    // Holds the source text; it is translated when the group rows are built, so the language in
    // force at that moment applies.
    const char* caption;
    bool open;
};
// The order must follow TGroup, because BuildList adds one group row per entry and then picks
// groups by the enum value. The flag is the open state handed to AddGroupRow; only the last group
// starts with false.
constexpr TGroupRow kGroups[] = {
    {QT_TRANSLATE_NOOP("TfrmAidOverView", "Current aid"), true},
    {QT_TRANSLATE_NOOP("TfrmAidOverView", "Previous aid (Older than 1 year)"), true},
    {QT_TRANSLATE_NOOP("TfrmAidOverView", "Current provisions"), true},
    {QT_TRANSLATE_NOOP("TfrmAidOverView", "Previous provisions (Older than 1 year)"), false},
};

// A comment on one line: CR removed, LF as a blank.
QString SingleLine(QString text)
{
    return text.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

TfrmAidOverView::TfrmAidOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(new TfrmDataRowPreViewRich(this))
{
    SetModuleId(TModuleID::miAidProvisions);
    SetHelpContext(this, kHelpContext);
    StartOverview(tr("Aid/provisions (SV)"), QStringLiteral("btnCancel"));
    SetCanPrint(true);
    SetCanRefresh(true);
    KeepPreviewState();
    BuildToolBar();
    PlaceBelowSlideTop(*m_preview);
    PlaceOverviewList(*m_list, BuildOptions(), m_preview);
    SetupColumns();
    // The open handler returns false when no data row is focused, as on a group row, and true once
    // the view command has been sent. Preview failures are reported here, since no button handler
    // stands around that call.
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateButtons(); },
                                  .open =
                                      [this] {
                                          const int id = FocusedDataRowID(*m_list, colDataRowID);
                                          if (id < 0)
                                              return false;
                                          RunCommand(TModuleCommand::mcView, TViewState::vsView, id);
                                          return true;
                                      },
                                  .showPreview = [this] { ReportingFailures([this] { UpdatePreview(); }); },
                                  .selection = TPreviewSelection::TimerWhileOpen});
}

TfrmAidOverView::~TfrmAidOverView() = default;

TZVAidData& TfrmAidOverView::Module() const
{
    return AidModuleOf(*this);
}

void TfrmAidOverView::BuildToolBar()
{
    QToolBar& toolBar = *ToolBar();
    const auto add = [&toolBar](const char* name, const QString& text, int tag) {
        QToolButton* button = AddTextToolButton(toolBar, QString::fromLatin1(name), text);
        SetToolButtonTag(*button, tag);
        return button;
    };
    // Both New buttons carry the same tag, so a state set by tag reaches the two alike; the click
    // handlers choose the register type. The patient info button below gets no tag.
    QToolButton* btnNewAid = add("btnNewAid", tr("&New aid"), tagNew);
    QToolButton* btnNewProv = add("btnNewProv", tr("New provisions"), tagNew);
    QToolButton* btnEdit = add("btnEdit", tr("&Edit"), tagEdit);
    QToolButton* btnView = add("btnView", tr("&View"), tagView);
    m_btnCopy = add("btnCopy", tr("Copy"), tagCopy);
    QToolButton* btnSign = add("btnSign", tr("Si&gn"), tagSign);
    QToolButton* btnDelete = add("btnDelete", tr("Delete"), tagDelete);
    QToolButton* btnPatInfo = AddTextToolButton(toolBar, QStringLiteral("btnPatInfo"), tr("Patient info..."));
    AddSettingsButton(tr("Settings..."));
    connect(btnNewAid, &QToolButton::clicked, this, [this] { Module().RunNewCommand(kAidRegType); });
    connect(btnNewProv, &QToolButton::clicked, this, [this] { Module().RunNewCommand(kProvisionRegType); });
    // Edit hands over the row's register type as parameter text, which View leaves empty. A
    // focused group row has no data row id and is ignored.
    connect(btnEdit, &QToolButton::clicked, this, [this] {
        if (const TZVTreeListRow* row = FocusedRow(); row && FocusedDataRowID(*m_list, colDataRowID) >= 0)
            RunCommand(TModuleCommand::mcEdit, TViewState::vsEdit, FocusedDataRowID(*m_list, colDataRowID),
                       CellText(row, colRegType));
    });
    connect(btnView, &QToolButton::clicked, this, [this] {
        if (const int id = FocusedDataRowID(*m_list, colDataRowID); id >= 0)
            RunCommand(TModuleCommand::mcView, TViewState::vsView, id);
    });
    connect(m_btnCopy, &QToolButton::clicked, this, [this] { ReportingFailures([this] { CopySelection(); }); });
    connect(btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SignSelection(); }); });
    connect(btnDelete, &QToolButton::clicked, this, [this] { ReportingFailures([this] { DeleteSelection(); }); });
    connect(btnPatInfo, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Module().OpenPatientInfo(); }); });
}

QWidget* TfrmAidOverView::BuildOptions()
{
    auto* panel = new QWidget(SlidePanel()->Client());
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* sort = new QGroupBox(tr("Sort order"), panel);
    m_descending = Named(new QRadioButton(tr("Date descending"), sort), QStringLiteral("rdoDescending"));
    m_ascending = Named(new QRadioButton(tr("Date ascending"), sort), QStringLiteral("rdoAscending"));
    m_descending->setChecked(true);
    auto* sortLayout = new QVBoxLayout(sort);
    sortLayout->addWidget(m_descending);
    sortLayout->addWidget(m_ascending);
    auto* printouts = new QGroupBox(tr("Printouts"), panel);
    m_printouts = Named(new QComboBox(printouts), QStringLiteral("cbxPrints"));
    // Each item carries its report name as data. Print reads that data, so the captions can be
    // translated or reordered freely.
    m_printouts->addItem(tr("All prescriptions"), kAidListReport);
    m_printouts->addItem(tr("Current prescriptions"), kAidCurrentListReport);
    m_printouts->setCurrentIndex(0);
    (new QVBoxLayout(printouts))->addWidget(m_printouts);
    layout->addWidget(sort);
    layout->addWidget(printouts);
    layout->addStretch();
    // The clicked signal comes from the user's action and not from setChecked, so the preset above
    // does not load the list while the frame is still being built.
    for (QRadioButton* order : {m_descending, m_ascending})
        connect(order, &QRadioButton::clicked, this, [this] {
            if (IsIdle())
                ReportingFailures([this] { Refresh(); });
        });
    return panel;
}

void TfrmAidOverView::SetupColumns()
{
    m_list->SetColCount(kColumnCount);
    const std::tuple<int, QString, int> columns[] = {
        {colDate, tr("Date"), 110},       {colName, tr("Article name"), 220}, {colCharacteristic, tr("Characteristic"), 100},
        {colSize, tr("Size/Amount"), 80}, {colRegister, tr("Register"), 80},  {colInit, tr("Init"), 30},
        {colSign, tr("Sign"), 30},        {colVersion, QString(), 30},        {colComment, tr("Comment"), 130},
    };
    for (const auto& [index, caption, width] : columns) {
        TZVTreeListColumn& column = *m_list->GetColumn(index);
        column.SetCaption(caption);
        column.SetWidth(width);
    }
    // All columns from colDataRowID to the end hold keys and not display text. A visible column
    // therefore has to be placed before colDataRowID in the enum.
    for (int hidden = colDataRowID; hidden < kColumnCount; ++hidden)
        m_list->GetColumn(hidden)->SetVisible(false);
    // The version lies among the visible columns but is hidden too; SignSelection needs its text.
    m_list->GetColumn(colVersion)->SetVisible(false);
    m_list->GetColumn(colComment)->SetAutoWidth(true);
    m_list->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    m_list->SetOptions(tgoChecked);
}

void TfrmAidOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    // The rows must exist before the first one can be selected, and the button states depend on
    // that selection. Column fitting comes last so that it measures filled cells.
    BuildList();
    m_list->SelectFirstRow();
    UpdateButtons();
    m_list->FitColumnToContent(colDate);
    m_list->FitColumns();
}

// Gives the text for the register column: the SIL flag wins over any register id, and an id of 0
// or less, or one not found in the register table, gives an empty text.
QString TfrmAidOverView::RegisterName(const DataSet& line)
{
    if (line.FieldByName(kSIL).AsBoolean())
        return QStringLiteral("SIL");
    const int registerId = line.FieldByName(kAidProvRegID).AsInteger();
    if (registerId <= 0)
        return {};
    // The registers are fetched at the first line that needs them and kept as long as the frame
    // lives. A later Refresh does not load them again.
    if (!m_registers)
        m_registers = FacadeProxy::Call(Module().Session(), GetAidProvRegisters);
    for (m_registers->First(); !m_registers->Eof(); m_registers->Next())
        if (m_registers->FieldByName(kAidProvRegID).AsInteger() == registerId)
            return m_registers->FieldByName(kName).AsString();
    return {};
}

void TfrmAidOverView::BuildList()
{
    const TZVFrameBusyScope busy(*this);
    // Focus is noted before Clear removes the rows, both as id and as position, because the row
    // itself may be gone after the reload.
    const int focusedId = FocusedDataRowID(*m_list, colDataRowID);
    const int focusedIndex = m_list->GetSelectedIndex();
    const FacadeDataSet lines = FacadeProxy::Call(Module().Session(), GetAidProvList, PartyPatientID(), Party()->JournalTypeID());
    {
        // The block ends the tree's update scope before rows are expanded and the focus is
        // restored below.
        const TZVTreeListUpdate update(*m_list);
        m_list->Clear();
        QList<TZVTreeListRow*> groups;
        for (const TGroupRow& group : kGroups)
            groups << AddGroupRow(*m_list, nullptr, tr(group.caption), int(groups.size()), group.open);
        lines->SetSort(m_ascending->isChecked() ? QStringLiteral("DataDate ASC, DataRowID, SortOrder")
                                                : QStringLiteral("DataDate DESC, DataRowID, SortOrder"));
        // The date is read once, so all lines of a run are measured against the same day even if
        // midnight passes meanwhile.
        const QDate today = Today();
        int previousSet = -1;
        for (lines->First(); !lines->Eof(); lines->Next()) {
            const bool aid = lines->FieldByName(kRegType).AsString() == kAidRegType;
            const bool older = IsOlderThanAYear(lines->FieldByName(kDataDate).AsDateTime(), today);
            // Picks the group from type and age. An aid line older than a year gives
            // grPreviousAid, which is 1 and so the second entry of kGroups; a type other than aid
            // falls under provisions.
            TZVTreeListRow& row =
                *groups[aid ? (older ? grPreviousAid : grCurrentAid) : (older ? grPreviousProvisions : grCurrentProvisions)]
                     ->AddChildRow(QString());
            const int dataRowId = lines->FieldByName(kDataRowID).AsInteger();
            const int owner = lines->FieldByName(kOwnedBy).AsInteger();
            // Date, initials, signature and version belong to the whole set and are written on its
            // first line only. The sort keeps a set's lines adjacent: ids 12, 12, 15 fill these
            // cells on the first and third line. The empty version on the second line matters to
            // SignSelection.
            if (dataRowId != previousSet) {
                SetCellText(row, colDate, ShortDateOf(*lines, kDataDate));
                SetCellText(row, colInit, InitialsOfUser(owner));
                SetSignStateCell(row, colSign, *lines);
                SetCellText(row, colVersion, lines->FieldByName(kVersion).AsString());
            }
            previousSet = dataRowId;
            SetCellText(row, colName, lines->FieldByName(kName).AsString());
            SetCellText(row, colCharacteristic, lines->FieldByName(kCharacteristic).AsString());
            SetCellText(row, colSize, lines->FieldByName(kSize).AsString());
            SetCellText(row, colRegister, RegisterName(*lines));
            SetCellText(row, colComment, SingleLine(lines->FieldByName(kComment).AsString()));
            // The keys below are written on every line, also on later lines of a set, so that any
            // line can be opened, copied or deleted.
            SetCellText(row, colDataRowID, QString::number(dataRowId));
            SetCellText(row, colJournalTypeID, lines->FieldByName(kJournalTypeID).AsString());
            SetCellText(row, colOwnedBy, QString::number(owner));
            SetCellText(row, colRegType, lines->FieldByName(kRegType).AsString());
            SetCellText(row, colSortOrder, lines->FieldByName(kSortOrder).AsString());
            // CollectCopies compares this key, so it must tell all cases apart: a SIL line gives
            // "-100" whatever its register id, register id 7 gives "7", and id 0 without SIL gives
            // "-200".
            const QString registerKey = lines->FieldByName(kSIL).AsBoolean() ? kSilRegisterKey
                                        : lines->FieldByName(kAidProvRegID).AsInteger() > 0
                                            ? lines->FieldByName(kAidProvRegID).AsString()
                                            : kNoRegisterKey;
            SetCellText(row, colRegisterKey, registerKey);
            // Lines of another journal type stay visible but disabled; UpdateButtons reads this
            // state and withholds canEdit for them.
            if (lines->FieldByName(kJournalTypeID).AsInteger() != Party()->JournalTypeID())
                row.SetEnabled(false);
        }
        groups[grCurrentAid]->SetExpanded(true);
        groups[grCurrentProvisions]->SetExpanded(true);
    }
    m_list->ExpandMarkedRows();
    // The same data row is preferred. If it is gone, the old position is used, cut to the last
    // row: position 9 with 7 rows left becomes 6.
    const int found = focusedId >= 0 ? m_list->FindRow(colDataRowID, QString::number(focusedId)) : -1;
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else if (focusedIndex >= 0 && m_list->GetRowCount() > 0)
        m_list->SetSelectedIndex(std::min(focusedIndex, m_list->GetRowCount() - 1));
}

void TfrmAidOverView::Refresh()
{
    // A call during other work is dropped, not queued, so the list keeps its present rows until
    // the next refresh.
    if (!IsIdle())
        return;
    BuildList();
    // Returns the keyboard to the list, for example after a click on a sort button.
    m_list->setFocus();
    UpdateButtons();
}

// May give a group row, which has no data row id, or null; callers test the pointer, the id or
// both before acting.
const TZVTreeListRow* TfrmAidOverView::FocusedRow() const
{
    return m_list->GetRow(m_list->GetSelectedIndex());
}

void TfrmAidOverView::UpdateButtons()
{
    // Copy is switched off before the common states are applied, so it stays off if they do not
    // mention it.
    m_btnCopy->setEnabled(false);
    const TZVTreeListRow* row = FocusedRow();
    const bool hasRows = m_list->GetRowCount() > 0;
    OverviewToolBarInput input;
    // Without a party the input keeps its default rights.
    if (Party())
        input.party = Party()->Rights();
    input.moduleId = TModuleID::miAidProvisions;
    input.canEdit = hasRows && row && row->GetEnabled();
    input.rowId = hasRows ? FocusedDataRowID(*m_list, colDataRowID) : -1;
    ApplyToolButtonStates(*ToolBar(), UpdateOverviewToolBar(input));
    SetCanCopyLink(hasRows && FocusedDataRowID(*m_list, colDataRowID) >= 0);
}

// Renders the focused set into the preview slide. Lines of one set share an id, so moving between
// them costs no new rendering.
void TfrmAidOverView::UpdatePreview()
{
    const int id = FocusedDataRowID(*m_list, colDataRowID);
    // Nothing is rendered while the slide is minimized. Forgetting the id makes the next call with
    // an open slide render again, even for the same row.
    if (PreViewSlide()->IsMiniMized() || id < 0) {
        m_preview->Clear();
        m_previewRowId = -1;
        return;
    }
    if (id == m_previewRowId)
        return;
    m_previewRowId = id;
    const TZVFrameBusyScope busy(*this);
    Module().RenderPreview(*m_preview, id, -1);
}

// Packs the request into a command text for ExecuteCommand, so the target module is addressed by
// its id and not called directly. The params text is empty unless the caller gives one.
void TfrmAidOverView::RunCommand(TModuleCommand kind, TViewState viewState, int dataRowId, const QString& params)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miAidProvisions));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(viewState);
    command.ParamCommand().SetDataRowID(dataRowId);
    command.ParamCommand().SetParamsText(params);
    ExecuteCommand(this, command.ToString());
}

void TfrmAidOverView::Print()
{
    // The lines are fetched again instead of being read from the tree, so checked rows and the
    // chosen sort order are not applied here.
    const FacadeDataSet list = FacadeProxy::Call(Module().Session(), GetAidProvList, PartyPatientID(), Party()->JournalTypeID());
    Module().PrintList(m_printouts->currentData().toString(), *list);
}

void TfrmAidOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    Refresh();
}

void TfrmAidOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    AddRowLinks(links, *m_list, colDataRowID, colJournalTypeID, PartyPatientID());
}

void TfrmAidOverView::DoDataRowChanged(TModuleID, int)
{
    Refresh();
    // The id is unchanged although the content may differ. Without this reset UpdatePreview would
    // return early and leave the old text standing.
    m_previewRowId = -1;
    UpdatePreview();
}

void TfrmAidOverView::DoDataRowSigned(TModuleID, int)
{
    Refresh();
}

void TfrmAidOverView::DoDataRowAdded(TModuleID, int)
{
    Refresh();
}

void TfrmAidOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    // The party's rights feed the toolbar, so the states are worked out again when the party
    // changes.
    UpdateButtons();
}

void TfrmAidOverView::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

// Signs the sets of the checked rows, or the focused row's when nothing is checked, then rebuilds
// the list to show the new signature state.
void TfrmAidOverView::SignSelection()
{
    const QList<TZVTreeListRow*> checked = CheckedDataRows(*m_list, colDataRowID);
    QList<const TZVTreeListRow*> rows(checked.begin(), checked.end());
    if (rows.isEmpty() && FocusedRow())
        rows << FocusedRow();
    for (const TZVTreeListRow* row : rows) {
        // Only the first line of a set carries a version, so a set with all its lines checked is
        // signed once. Group rows have no version either and are passed over.
        const QString version = CellText(row, colVersion);
        if (version.isEmpty())
            continue;
        const int dataRowId = CellText(row, colDataRowID).toInt();
        FacadeProxy::Call(Module().Session(), SignAidProv, dataRowId, version.toInt());
        PostDataRowSigned(dataRowId);
    }
    Refresh();
}

void TfrmAidOverView::DeleteSelection()
{
    const TRowIds ids = ConfirmedRowsToDelete(*m_list, colDataRowID);
    for (int dataRowId : ids) {
        // A set is deleted by loading it, marking its header row as deleted and saving header and
        // items together. A set that comes back without a header is skipped and not announced.
        auto [header, items] = FacadeProxy::Call(Module().Session(), GetAidProv, dataRowId);
        if (header->IsEmpty())
            continue;
        header->First();
        header->Delete();
        FacadeProxy::Call(Module().Session(), SaveAidProv, *header, *items);
        PostDataRowDeleted(dataRowId);
    }
    // With no ids the list and preview stay as they are. Otherwise the remembered preview id is
    // dropped, since it may name a set that has just been deleted.
    if (!ids.empty()) {
        Refresh();
        m_previewRowId = -1;
        UpdatePreview();
    }
}

// Fills the module's copy list with rows of one register type and tells whether there is anything
// to copy. The list is cleared first, so entries from an earlier call never mix in.
bool TfrmAidOverView::CollectCopies(const QString& regType, bool hasChecked)
{
    TCopyAidList& copies = Module().CopyList();
    copies.Clear();
    if (!hasChecked) {
        const TZVTreeListRow* row = FocusedRow();
        const int id = FocusedDataRowID(*m_list, colDataRowID);
        // CopySelection calls once per type, and the type test lets the focused row through in the
        // matching call only.
        if (row && id > 0 && CellText(row, colRegType) == regType)
            copies.Add(id, CellText(row, colSortOrder).toInt(), regType);
        return copies.Count() > 0;
    }
    QList<TZVTreeListRow*> rows;
    for (TZVTreeListRow* row : CheckedDataRows(*m_list, colDataRowID))
        if (CellText(row, colRegType) == regType)
            rows << row;
    // All rows must share the register key of the first: "7" beside "-100" is refused. The check
    // runs before any row is unchecked or added, so after a refusal the user's marks remain and
    // the copy list is empty. With no rows the loop body, and thus first(), is not reached.
    for (const TZVTreeListRow* row : rows)
        if (CellText(row, colRegisterKey) != CellText(rows.first(), colRegisterKey)) {
            ShowMessageDlg(tr("You can not copy prescriptions from different registers."), MsgDlgType::mtError, mbOK);
            return false;
        }
    for (TZVTreeListRow* row : rows) {
        row->SetChecked(false);
        copies.Add(CellText(row, colDataRowID).toInt(), CellText(row, colSortOrder).toInt(), regType);
    }
    return copies.Count() > 0;
}

void TfrmAidOverView::CopySelection()
{
    // Taken once, before the first call unchecks its rows. If it were asked again after copying
    // checked aid lines, it could be false, and the second call would copy a focused provision
    // line nobody had checked.
    const bool hasChecked = !CheckedDataRows(*m_list, colDataRowID).isEmpty();
    if (CollectCopies(kAidRegType, hasChecked))
        Module().RunNewCommand(QStringLiteral("NewCopyAid"));
    // Reuses and clears the same copy list, which is why the aid command is run before the
    // provisions are collected. With both types checked, two commands are run.
    if (CollectCopies(kProvisionRegType, hasChecked))
        Module().RunNewCommand(QStringLiteral("NewCopyProv"));
}

} // namespace qor
