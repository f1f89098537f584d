/*
 * Lists the yellow notes and lets the user open, preview, delete and print them. LoadList fills
 * the tree from the module's data set and stores the ids in cells, and the other methods read the
 * note id back from the row through NoteIdOf. Opening a note goes out as a command string, while
 * deleting and printing work on data sets fetched anew from the module. Changes reported by other
 * frames lead back to Reload or LoadList, which keep the selection where they can.
 */
#include "YellowNote_OverView.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "NoteFacade.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "ReportRunner.h"
#include "YellowNote_Data.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QToolBar>
#include <QToolButton>

namespace qor {

namespace {

using namespace NoteFacade::Fields;

// The tool-bar rule's tags of the buttons that act on the selected note.
constexpr int kEditTag = 2;
// Both tags, like the one above, are keys that UpdateToolBar uses to ask the shared rule for a
// button's state, so they must match the numbers the rule knows.
constexpr int kViewTag = 3;
constexpr int kDeleteTag = 5;

// A null id becomes an empty text and not "0", so NoteIdOf can tell a missing id from a number.
QString IdText(const Field& field)
{
    return field.IsNull() ? QString() : QString::number(field.AsInteger());
}

// The note's text on one line: a CR becomes a blank, a LF is dropped.
QString OneLine(const QString& text)
{
    return QString(text).replace(QLatin1Char('\r'), QLatin1Char(' ')).remove(QLatin1Char('\n'));
}

} // namespace

TfrmYellowNoteOverView::TfrmYellowNoteOverView(QWidget* owner, TZVBusDispatcher& bus) : TZVSlideFrame(owner, bus)
{
    SetModuleId(TModuleID::miYellowNote);
    SetCanPrint(true);
    SetHelpContext(this, kHelpContext);
    // The columns are set on the tree that BuildControls creates, so this order is required.
    BuildControls();
    SetUpColumns();
}

void TfrmYellowNoteOverView::BuildControls()
{
    StartOverview(tr("Yellow notes"), QStringLiteral("btnAvbryt"));
    QToolBar& bar = *ToolBar();
    m_btnNew = AddTextToolButton(bar, QStringLiteral("btnNew"), tr("&New"));
    m_btnEdit = AddTextToolButton(bar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnView = AddTextToolButton(bar, QStringLiteral("btnView"), tr("&View"));
    m_btnPopUp = AddTextToolButton(bar, QStringLiteral("btnPopUp"), tr("Popup..."));
    m_btnDelete = AddTextToolButton(bar, QStringLiteral("btnDelete"), tr("&Delete"));
    AddSettingsButton(tr("Se&ttings..."));
    connect(m_btnNew, &QToolButton::clicked, this, &TfrmYellowNoteOverView::OpenNew);
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { OpenSelected(TViewState::vsEdit); });
    connect(m_btnView, &QToolButton::clicked, this, [this] { OpenSelected(TViewState::vsView); });
    connect(m_btnPopUp, &QToolButton::clicked, this, [this] {
        // The command names no single note: its view state is vsNone and its row id is -1.
        ExecuteCommand(this, QStringLiteral("miYellowNote;mcPopUp;vsNone:-1:\r\n") + TZVYellowNoteData::kForcePopUp);
    });
    connect(m_btnDelete, &QToolButton::clicked, this, &TfrmYellowNoteOverView::DeleteNotes);

    m_treeList = Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"));
    m_preview = Named(new TfrmPreViewRich(PreViewSlide()), QStringLiteral("frmPreview"));
    PlaceOverviewList(*m_treeList, Named(new QWidget(SlidePanel()->Client()), QStringLiteral("pnlOptions")), m_preview);
    // The shared overview code calls back into this frame: for the button states, to open a row
    // and to show the preview.
    ConnectOverviewRows(*m_treeList, {.updateButtons = [this] { UpdateToolBar(); },
                                      .open = [this] { return OpenSelectedNote(); },
                                      .showPreview = [this] { ShowPreview(); },
                                      .selection = TPreviewSelection::TimerWhileOpen});
    m_treeList->SetOnContextPopup([this] { UpdateToolBar(); });
}

void TfrmYellowNoteOverView::SetUpColumns()
{
    // The order must match the col constants by which the cells are read and written. The last
    // four columns have no caption and carry the ids that LoadList stores for later use.
    m_treeList->SetColumns({{tr("Date"), 130},
                            {tr("Init"), 30},
                            {QString(), 30},
                            {tr("Text"), 100},
                            {QString(), 50, false},
                            {QString(), 50, false},
                            {QString(), 50, false},
                            {QString(), 50, false}});
    m_treeList->GetColumn(colScope)->SetImages(ImageModule2().Common_Images16().Icons());
    // The check boxes feed CheckedNoteIds, which deleting and printing ask before they turn to the
    // selected row or the whole list.
    m_treeList->SetOptions(tgoChecked);
    m_treeList->GetGrid().SetKeyColumn(colNoteID);
}

void TfrmYellowNoteOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_treeList->ApplyWorkspaceColors();
    // Without a data set there is nothing to show, so the frame closes itself.
    if (!LoadList()) {
        CloseFrame();
        return;
    }
    // LoadList restores an earlier selection, and at the first load there is none to restore.
    m_treeList->SelectFirstRow();
    UpdateToolBar();
    m_treeList->FitColumns();
}

bool TfrmYellowNoteOverView::LoadList()
{
    // The id and position are taken before Clear removes the rows; the row pointer is not used
    // after that.
    const TZVTreeListRow* selected = SelectedRow();
    const int selectedId = NoteIdOf(selected);
    const int selectedIndex = m_treeList->GetSelectedIndex();
    const TZVFrameBusyScope busy(*this);
    m_treeList->BeginUpdate();
    m_treeList->Clear();
    FacadeDataSet notes;
    try {
        notes = YellowNoteModule(*this).GetNotes();
    } catch (...) {
        // This closes the update block before the exception goes on, otherwise the list would stay
        // in its updating state.
        m_treeList->EndUpdate();
        throw;
    }
    if (!notes) {
        m_treeList->EndUpdate();
        return false;
    }
    // The newest note comes first.
    notes->SetSort(QStringLiteral("CreatedDate DESC"));
    for (notes->First(); !notes->Eof(); notes->Next()) {
        TZVTreeListRow* row = m_treeList->AddRow(0, false, NoteDateText(notes->FieldByName(kCreatedDate).AsDateTime()));
        const Field& createdBy = notes->FieldByName(kCreatedBy);
        row->GetCell(colInit)->SetText(NoteWriterInitials(createdBy.IsNull() ? 0 : createdBy.AsInteger()));
        // A note without a journal type counts as a note of the unit, and any other as a casebook
        // note; this picks the image.
        const bool unitNote = notes->FieldByName(kJournalTypeID).IsNull();
        row->GetCell(colScope)->SetImageIndex(unitNote ? TZVYellowNoteData::kUnitImageIndex
                                                       : TZVYellowNoteData::kCasebookImageIndex);
        row->GetCell(colText)->SetText(OneLine(notes->FieldByName(kText).AsString()));
        row->GetCell(colJournalTypeID)->SetText(IdText(notes->FieldByName(kJournalTypeID)));
        row->GetCell(colUnitID)->SetText(IdText(notes->FieldByName(kUnitID)));
        row->GetCell(colNoteID)->SetText(IdText(notes->FieldByName(kNoteID)));
        row->GetCell(colCreatedBy)->SetText(IdText(createdBy));
    }
    // The same note is selected again if it is still there, otherwise the row at its old position.
    // If the note at index 3 is gone and 3 rows are left, min(3, 2) selects index 2, the last row.
    const int found = selectedId > 0 ? m_treeList->FindRow(colNoteID, QString::number(selectedId)) : -1;
    if (found >= 0)
        m_treeList->SetSelectedIndex(found);
    else if (selectedIndex >= 0 && m_treeList->GetRowCount() > 0)
        m_treeList->SetSelectedIndex(std::min(selectedIndex, m_treeList->GetRowCount() - 1));
    m_treeList->EndUpdate();
    return true;
}

TZVTreeListRow* TfrmYellowNoteOverView::SelectedRow() const
{
    return m_treeList->GetRow(m_treeList->GetSelectedIndex());
}

// Gives -1 for a null row, a missing cell or a text that is no number. Callers can therefore pass
// SelectedRow() unchecked and test the result for being above 0.
int TfrmYellowNoteOverView::NoteIdOf(const TZVTreeListRow* row)
{
    const TZVTreeListCell* cell = row ? row->GetCell(colNoteID) : nullptr;
    bool ok = false;
    const int id = cell ? cell->GetText().toInt(&ok) : 0;
    return ok ? id : -1;
}

QList<int> TfrmYellowNoteOverView::CheckedNoteIds() const
{
    QList<int> ids;
    for (int index = 0; index < m_treeList->GetRowCount(); ++index) {
        const TZVTreeListRow* row = m_treeList->GetRow(index);
        // A checked row without a valid note id is left out, so callers can use the ids as they
        // are.
        if (row->GetChecked() && NoteIdOf(row) > 0)
            ids << NoteIdOf(row);
    }
    return ids;
}

void TfrmYellowNoteOverView::UpdateToolBar()
{
    const bool hasRows = m_treeList->GetRowCount() > 0;
    m_btnPopUp->setEnabled(hasRows);
    const TZVTreeListRow* row = SelectedRow();
    OverviewToolBarInput input;
    // Without a party the input keeps its default rights.
    if (Party())
        input.party = Party()->Rights();
    input.moduleId = ModuleId();
    input.canEdit = hasRows && row && row->GetEnabled();
    // -1 tells the rule that no note is selected.
    input.rowId = hasRows ? NoteIdOf(row) : -1;
    const OverviewToolBarState states = UpdateOverviewToolBar(input);
    // The rule may say nothing about a tag, and the button then keeps its state. Popup is not part
    // of the rule and depends on the rows alone.
    for (const auto& [button, tag] : {std::pair{m_btnEdit, kEditTag}, {m_btnView, kViewTag}, {m_btnDelete, kDeleteTag}})
        if (const std::optional<bool> enabled = states.Enabled(tag))
            button->setEnabled(*enabled);
}

void TfrmYellowNoteOverView::RunCommand(TViewState viewState, int noteId)
{
    TZVOpenModuleCommand open;
    open.SetModuleID(ModuleIDToInt(TModuleID::miYellowNote));
    open.SetCommand(TModuleCommand::mcEdit);
    open.ParamCommand().SetViewState(viewState);
    open.ParamCommand().SetDataRowID(noteId);
    ExecuteCommand(this, open.ToString());
}

void TfrmYellowNoteOverView::OpenNew()
{
    // A new note has no id yet, so -1 goes in its place.
    RunCommand(TViewState::vsNew, -1);
}

void TfrmYellowNoteOverView::OpenSelected(TViewState viewState)
{
    if (const int noteId = NoteIdOf(SelectedRow()); noteId > 0)
        RunCommand(viewState, noteId);
}

bool TfrmYellowNoteOverView::OpenSelectedNote()
{
    const TZVTreeListRow* row = SelectedRow();
    const int noteId = NoteIdOf(row);
    // False tells the caller that nothing was opened. Past this point the row cannot be null,
    // because a null row has the id -1.
    if (noteId <= 0)
        return false;
    TZVFrameData& frameData = SessionFrameData();
    // The writer's id is first translated by GetCurrentUserDataID and then compared with the login
    // user's data id. The user's own notes open for editing, those of others for viewing.
    const int writer = frameData.GetCurrentUserDataID(row->GetCell(colCreatedBy)->GetText().toInt());
    RunCommand(writer == frameData.LoginUser().DataID() ? TViewState::vsEdit : TViewState::vsView, noteId);
    return true;
}

void TfrmYellowNoteOverView::DeleteNotes()
{
    TZVYellowNoteData& module = YellowNoteModule(*this);
    const QList<int> checked = CheckedNoteIds();
    // Checked notes take precedence: while at least one is checked, the selected row is not
    // considered.
    if (!checked.isEmpty()) {
        // Cancel is the default button, so pressing Enter without reading deletes nothing.
        if (MessageDlgDefault(tr("Do you want to delete %1 registrations?").arg(checked.size()), MsgDlgType::mtConfirmation,
                              mbOKCancel, mbCancel, 0) != mrOk)
            return;
        FacadeDataSet notes = module.GetNotes();
        for (const int noteId : checked) {
            // A note that has gone since the list was loaded is skipped, and the others are still
            // deleted.
            if (!notes->Locate(kNoteID, noteId))
                continue;
            notes->Delete();
            PostDataRowDeleted(noteId);
        }
        // The rows were removed from the fetched data set; this one call hands the whole set back.
        module.SaveNotes(*notes);
    } else if (const int noteId = NoteIdOf(SelectedRow()); noteId > 0) {
        if (MessageDlgDefault(tr("Do you want to delete selected registration?"), MsgDlgType::mtConfirmation, mbOKCancel,
                              mbCancel, 0) != mrOk)
            return;
        module.DeleteNote(noteId);
        PostDataRowDeleted(noteId);
    } else {
        return;
    }
    // Reached after either kind of deletion, but not after a cancel or with nothing to delete.
    Reload();
}

void TfrmYellowNoteOverView::ShowPreview()
{
    const int noteId = NoteIdOf(SelectedRow());
    // A minimized panel needs no rendering, and clearing it keeps the text of an earlier note from
    // showing when it opens again.
    if (PreViewSlide()->IsMiniMized() || noteId <= 0) {
        m_preview->Clear();
        return;
    }
    YellowNoteModule(*this).RenderPreview(*m_preview, noteId);
}

void TfrmYellowNoteOverView::Reload()
{
    // While the frame is not idle the request is dropped and not repeated later.
    if (!IsIdle())
        return;
    m_treeList->GetGrid().ResetLastSelection();
    LoadList();
    // With rows the focus returns to the list. With an empty list ShowPreview finds no note id and
    // clears the text left from before.
    if (m_treeList->isEnabled() && m_treeList->GetRowCount() > 0)
        m_treeList->setFocus();
    else
        ShowPreview();
    UpdateToolBar();
}

void TfrmYellowNoteOverView::Print()
{
    TZVYellowNoteData& module = YellowNoteModule(*this);
    const QList<int> checked = CheckedNoteIds();
    // With nothing checked the list report prints the notes of a fresh fetch, otherwise each
    // checked note gets a card of its own.
    if (checked.isEmpty()) {
        FacadeDataSet notes = module.GetNotes();
        module.PrintNotes(TZVYellowNoteData::kListReport, *notes, false);
        return;
    }
    // PrintCards supplies the note id and the choice of direct printing, and the function fetches
    // that single note for its card.
    PrintCards(checked, [&module](int noteId, bool directPrint) {
        FacadeDataSet note = module.GetNote(noteId);
        return module.PrintNotes(TZVYellowNoteData::kCardReport, *note, directPrint);
    });
}

void TfrmYellowNoteOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    Reload();
}

void TfrmYellowNoteOverView::DoDataRowChanged(TModuleID, int)
{
    Reload();
}

void TfrmYellowNoteOverView::DoDataRowSigned(TModuleID, int)
{
    Reload();
}

void TfrmYellowNoteOverView::DoDataRowAdded(TModuleID, int)
{
    // This calls LoadList directly, so unlike Reload it does not wait for an idle frame and does
    // not move the focus.
    LoadList();
}

void TfrmYellowNoteOverView::DoWorkForChanged(const TZVParty*)
{
    // The rights in the tool-bar rule come from the party, so the buttons are worked out again;
    // the rows stay as they are.
    UpdateToolBar();
}

} // namespace qor
