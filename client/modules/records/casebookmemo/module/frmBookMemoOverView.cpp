/*
 * Loads the notes of the party's casebook into a tree and acts on the lines the user checked or
 * selected. Load is the one place that rebuilds the tree; row messages, a new sort order, deleting
 * and signing come back to it. A note line carries its row ID, version and journal type as text in
 * hidden columns, and Number reads them back, so no note objects are kept between calls. Opening,
 * previewing and the tool bar follow the selected line, while deleting, signing and
 * FillModuleMessage go through ActedOnLines.
 */
#include "frmBookMemoOverView.h"

#include "BookMemo_Data.h"
#include "CaseBookNote.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "NoteToolBar.h"
#include "OpenModuleCommand.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "SignState.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVSortOrderGroup.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLocale>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

TfrmBookMemoOverView::TfrmBookMemoOverView(QWidget* owner, TZVBusDispatcher& bus) : TZVSlideFrame(owner, bus)
{
    KeepPreviewState();
    SetCaption(tr("Casebook note"));
    SetModuleId(TModuleID::miBookMemo);
    SetCanRefresh(true);
    SetCanPrint(false);
    BuildControls();
    // Works on the tree that BuildControls creates, so the order of these two calls is fixed.
    SetUpColumns();
}

void TfrmBookMemoOverView::BuildControls()
{
    struct ButtonDef {
        // A reference to the member pointer, so the loop below stores the created button straight
        // into its member.
        QToolButton*& button;
        const char* name;
        const char* caption;
        int tag;
    };
    const ButtonDef buttons[] = {
        {m_btnAvbryt, "btnAvbryt", QT_TR_NOOP("Close"), 0},
        {m_btnNew, "btnNew", QT_TR_NOOP("&New"), 1},
        {m_btnEdit, "btnEdit", QT_TR_NOOP("&Edit"), 2},
        {m_btnView, "btnView", QT_TR_NOOP("&View"), 3},
        {m_btnSign, "btnSign", QT_TR_NOOP("Si&gn"), 4},
        {m_btnDelete, "btnDelete", QT_TR_NOOP("&Delete"), 5},
        {m_btnSettings, "btnSettings", QT_TR_NOOP("Se&ttings..."), 0},
    };
    for (const ButtonDef& def : buttons) {
        def.button = AddTextToolButton(*ToolBar(), QLatin1String(def.name), tr(def.caption));
        SetToolButtonTag(*def.button, def.tag);
    }
    connect(m_btnAvbryt, &QToolButton::clicked, this, [this] { CloseFrame(); });
    connect(m_btnNew, &QToolButton::clicked, this, &TfrmBookMemoOverView::OpenNew);
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { OpenSelected(TModuleCommand::mcEdit); });
    connect(m_btnView, &QToolButton::clicked, this, [this] { OpenSelected(TModuleCommand::mcView); });
    connect(m_btnSign, &QToolButton::clicked, this, &TfrmBookMemoOverView::SignNotes);
    connect(m_btnDelete, &QToolButton::clicked, this, &TfrmBookMemoOverView::DeleteNotes);
    connect(m_btnSettings, &QToolButton::clicked, this, [this] { ShowSettings(); });

    m_treeList = Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"));
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_treeList);
    m_treeList->SetOnDblClick([this] { OpenSelected(TModuleCommand::mcView); });
    m_treeList->SetOnClick([this] { UpdateToolBar(); });
    m_treeList->SetOnKeyDown([this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenSelected(TModuleCommand::mcView);
            key = 0;
        }
    });
    m_treeList->SetOnKeyUp([this](int&, Qt::KeyboardModifiers) { UpdateToolBar(); });
    m_treeList->SetOnSelectRow([this](int) {
        ShowPreview();
        UpdateToolBar();
    });
    m_treeList->SetOnCopy([this] { CopyRows(); });

    m_sortOrder = new TZVSortOrderGroup(QStringLiteral("rdTimeDec"), QStringLiteral("rdTimeInc"), SlidePanel()->Client());
    // Hidden and checked, so OpenCommand sends "-1" as the params text for as long as nothing
    // unchecks it.
    m_cbNew = Named(new QCheckBox(tr("New case book notes edit"), SlidePanel()->Client()), QStringLiteral("cbNew"));
    m_cbNew->setChecked(true);
    m_cbNew->setVisible(false);
    auto* slide = new QVBoxLayout(SlidePanel()->Client());
    slide->addWidget(m_sortOrder);
    slide->addWidget(m_cbNew);
    slide->addStretch();
    connect(m_sortOrder, &TZVSortOrderGroup::OrderChanged, this, [this] { Load(); });

    m_preview = Named(new TfrmDataRowPreViewRich(PreViewSlide()), QStringLiteral("frmPreview"));
    PlaceBelowSlideTop(*m_preview);
    PreViewSlide()->SetContent(m_preview);
    // The delayed row selection runs while the preview shows.
    m_treeList->GetGrid().SetSelectRowTimer(!PreViewSlide()->IsMiniMized());
    connect(PreViewSlide(), &TZVPreViewSlide::OnChangeState, this, [this](TZVPreViewSlide*, bool miniMized) {
        m_treeList->GetGrid().SetSelectRowTimer(!miniMized);
        if (!miniMized)
            ShowPreview();
    });
}

void TfrmBookMemoOverView::SetUpColumns()
{
    // The order must follow enum Column, since cells are addressed by its values. The last four
    // columns are created hidden and hold the version, row ID, journal type and owner as text.
    m_treeList->SetColumns({{tr("Date"), 110},
                            {tr("Headline"), 200},
                            {tr("Init"), 30},
                            {tr("Sign"), 50},
                            {QString(), 50, false},
                            {QString(), 50, false},
                            {QString(), 50, false},
                            {QString(), 50, false}});
    m_treeList->GetColumn(colHeadline)->SetAutoWidth(true);
    m_treeList->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    m_treeList->SetOptions(tgoChecked);
}

void TfrmBookMemoOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_treeList->ApplyWorkspaceColors();
    if (!Load()) {
        CloseFrame();
        return;
    }
    m_treeList->SelectFirstRow();
    UpdateToolBar();
    m_treeList->FitColumns();
}

// Rebuilds the whole tree and puts the selection back by row ID, since a note's index shifts when
// others come, go or change group. Returns false without a party or an answer; in the second case
// the tree is left empty. A casebook with no notes still counts as an answer and returns true.
bool TfrmBookMemoOverView::Load()
{
    if (!Party())
        return false;
    // Read before Clear, after which the selected line is gone.
    const TZVTreeListRow* selected = SelectedNoteLine();
    const int selectedId = selected ? Number(*selected, colDataRowID) : -1;
    m_treeList->BeginUpdate();
    m_treeList->Clear();
    const TZVFrameBusyScope busy(*this);
    std::unique_ptr<TCaseBookMemo> notes;
    try {
        notes = TCaseBookMemo::LoadNotes(BookMemoModule(*this).Session(), PartyPatientID(), Party()->JournalTypeID());
    } catch (...) {
        // Ends the update before the error goes on, so that a failed facade call does not leave
        // the tree with its update open.
        m_treeList->EndUpdate();
        throw;
    }
    if (!notes) {
        m_treeList->EndUpdate();
        return false;
    }
    DataSet& rows = notes->Rows();
    rows.SetSort(m_sortOrder->Ascending() ? QStringLiteral("DataDate ASC") : QStringLiteral("DataDate DESC"));
    if (!rows.IsEmpty()) {
        // Two passes over the same rows, drafts first. Both group lines are added as soon as there
        // is one note, so 3 completed notes and no draft give 5 lines: the two groups and the
        // three notes.
        for (const bool draft : {true, false}) {
            AddGroup(draft ? tr("Draft") : tr("Completed"));
            for (rows.First(); !rows.Eof(); rows.Next()) {
                // Draft reads the row the cursor stands on, as do Title, Version and DataRowID in
                // AddNoteLine, so that method must not move the cursor.
                if (notes->Draft() == draft)
                    AddNoteLine(*notes, 1);
            }
        }
    }
    m_treeList->ExpandAll();
    const int found = selectedId > 0 ? m_treeList->FindRow(colDataRowID, QString::number(selectedId)) : -1;
    if (found >= 0)
        m_treeList->SetSelectedIndex(found);
    m_treeList->EndUpdate();
    return true;
}

// The group flag set here is what SelectedNoteLine and ActedOnLines test to keep caption lines out
// of the note actions.
void TfrmBookMemoOverView::AddGroup(const QString& caption)
{
    TZVTreeListRow* group = m_treeList->AddRow(0, true, caption);
    group->SetIsGroup(true);
    QFont bold = group->GetFont();
    bold.setBold(true);
    group->SetFont(bold);
}

// Adds a line for the row at the cursor. At level 1 it lands under the group line added last, so
// the caller must add the group first.
void TfrmBookMemoOverView::AddNoteLine(const TCaseBookMemo& notes, int level)
{
    const DataSet& row = notes.Rows();
    const auto field = [&row](const char* name) -> const Field& { return row.FieldByName(QLatin1String(name)); };
    const QDate date = field("DataDate").AsDateTime().date();
    TZVTreeListRow* line = m_treeList->AddRow(level, false, DateToShortStr(date));
    const auto cell = [line](Column column) { return line->GetCell(column); };
    cell(colHeadline)->SetText(notes.Title());
    const int owner = field("OwnedBy").AsInteger();
    cell(colInit)->SetText(UserInitials(owner));
    const int sign = GetSignStateImageIndex(notes.Version(), field("FirstSignedVersion").AsInteger(),
                                            field("SignedBy").AsInteger(), notes.Draft());
    // The index for unsigned becomes -1, so an unsigned note shows no icon.
    cell(colSign)->SetImageIndex(sign == TfrmDataRowPreViewRich::kUnsignedImage ? -1 : sign);
    cell(colVersion)->SetText(QString::number(notes.Version()));
    cell(colDataRowID)->SetText(QString::number(notes.DataRowID()));
    const int journalTypeId = field("JournalTypeID").AsInteger();
    cell(colJournalTypeID)->SetText(QString::number(journalTypeId));
    cell(colOwnedBy)->SetText(QString::number(owner));
    // A note of another journal type stays visible but disabled, and UpdateToolBar turns that into
    // canEdit false.
    line->SetEnabled(journalTypeId == Party()->JournalTypeID());
}

// Reads a cell's text as a whole number: "12" gives 12, while a missing cell or text that is no
// number gives the fallback. Callers looking for a saved note test for > 0, so the default of -1
// reads as no note.
int TfrmBookMemoOverView::Number(const TZVTreeListRow& line, Column column, int fallback)
{
    const TZVTreeListCell* cell = line.GetCell(column);
    bool ok = false;
    const int number = cell ? cell->GetText().toInt(&ok) : 0;
    return ok ? number : fallback;
}

// Null when the index gives no line or a group line, so callers need no group check of their own.
// The tree owns the line, and the next Load clears it.
TZVTreeListRow* TfrmBookMemoOverView::SelectedNoteLine() const
{
    TZVTreeListRow* line = m_treeList->GetRow(m_treeList->GetSelectedIndex());
    return line && !line->GetIsGroup() ? line : nullptr;
}

QList<TZVTreeListRow*> TfrmBookMemoOverView::ActedOnLines() const
{
    QList<TZVTreeListRow*> lines;
    for (int index = 0; index < m_treeList->GetRowCount(); ++index) {
        TZVTreeListRow* line = m_treeList->GetRow(index);
        if (line && !line->GetIsGroup() && line->GetChecked() && Number(*line, colDataRowID) > 0)
            lines.append(line);
    }
    if (lines.isEmpty()) {
        if (TZVTreeListRow* selected = SelectedNoteLine(); selected && Number(*selected, colDataRowID) > 0)
            lines.append(selected);
    }
    return lines;
}

// The button states follow from the party's rights and the selected line, so this must run after a
// change of either. Checked lines play no part.
void TfrmBookMemoOverView::UpdateToolBar()
{
    if (!Party())
        return;
    const TZVTreeListRow* line = SelectedNoteLine();
    OverviewToolBarInput input;
    input.party = Party()->Rights();
    input.moduleId = ModuleId();
    input.rowId = line ? Number(*line, colDataRowID) : -1;
    input.canEdit = line && line->GetEnabled();
    ApplyToolButtonStates(*ToolBar(), UpdateOverviewToolBar(input));
    SetCanCopyLink(line && Number(*line, colDataRowID) > 0);
}

// Sends the command as text through ExecuteCommand, so this frame needs to know no editor class.
void TfrmBookMemoOverView::OpenCommand(TModuleCommand command, TViewState viewState, int dataRowId)
{
    TZVOpenModuleCommand open;
    open.SetModuleID(ModuleIDToInt(TModuleID::miBookMemo));
    open.SetCommand(command);
    open.ParamCommand().SetViewState(viewState);
    open.ParamCommand().SetDataRowID(dataRowId);
    open.ParamCommand().SetParamsText(m_cbNew->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
    ExecuteCommand(this, open.ToString());
}

void TfrmBookMemoOverView::OpenNew()
{
    OpenCommand(TModuleCommand::mcNew, TViewState::vsNew, -1);
}

// Does nothing on a group line or without a selection. Only mcEdit maps to vsEdit; any other
// command opens the note for viewing.
void TfrmBookMemoOverView::OpenSelected(TModuleCommand command)
{
    const TZVTreeListRow* line = SelectedNoteLine();
    const int dataRowId = line ? Number(*line, colDataRowID) : -1;
    if (dataRowId <= 0)
        return;
    OpenCommand(command, command == TModuleCommand::mcEdit ? TViewState::vsEdit : TViewState::vsView, dataRowId);
}

// Goes back to the old position rather than the old note, overriding the selection Load restored.
// If index 6 of 7 lines was selected and one line is deleted, min(6, 5) selects the new last line;
// an empty tree gives -1.
void TfrmBookMemoOverView::ReloadKeepingPlace(int oldIndex)
{
    Load();
    m_treeList->setFocus();
    m_treeList->SetSelectedIndex(std::min(oldIndex, m_treeList->GetRowCount() - 1));
    ShowPreview();
    UpdateToolBar();
}

void TfrmBookMemoOverView::DeleteNotes()
{
    const QList<TZVTreeListRow*> lines = ActedOnLines();
    if (lines.isEmpty())
        return;
    const bool checked = m_treeList->GetCheckedCount() > 0;
    const QString question = checked ? tr("Do you want to delete %1 registrations?").arg(lines.size())
                                     : tr("Do you want to delete selected registration?");
    if (MessageDlgDefault(question, MsgDlgType::mtConfirmation, mbOKCancel, mbCancel, 0) != mrOk)
        return;
    const int oldIndex = m_treeList->GetSelectedIndex();
    // The IDs are copied out before the first delete, because a reload clears the lines they come
    // from. Prepending turns the order round, so the lowest line in the tree is deleted first.
    QList<int> ids;
    for (const TZVTreeListRow* line : lines)
        ids.prepend(Number(*line, colDataRowID));
    const FacadeSession session = BookMemoModule(*this).Session();
    for (const int id : ids) {
        TCaseBookNote::DeleteNote(session, id);
        // Posted after each delete, so if a later one throws, the earlier ones are already
        // announced.
        PostDataRowDeleted(id);
    }
    ReloadKeepingPlace(oldIndex);
}

void TfrmBookMemoOverView::SignNotes()
{
    const QList<TZVTreeListRow*> lines = ActedOnLines();
    if (lines.isEmpty())
        return;
    // Pairs each ID with the version in the list, so the signature goes to the version the user
    // saw listed rather than to whichever is newest by then.
    QList<std::pair<int, int>> rows;
    for (const TZVTreeListRow* line : lines)
        rows.prepend({Number(*line, colDataRowID), Number(*line, colVersion)});
    const FacadeSession session = BookMemoModule(*this).Session();
    for (const auto& [id, version] : rows) {
        TCaseBookNote::SignNote(session, id, version);
        PostDataRowSigned(id);
    }
    ReloadKeepingPlace(m_treeList->GetSelectedIndex());
}

// Loads the listed version of the selected note. A minimised slide gets a cleared preview instead
// of a load; the state handler in BuildControls calls this again when the slide opens.
void TfrmBookMemoOverView::ShowPreview()
{
    const TZVTreeListRow* line = SelectedNoteLine();
    const int dataRowId = line ? Number(*line, colDataRowID) : -1;
    if (PreViewSlide()->IsMiniMized() || dataRowId <= 0) {
        m_preview->Clear();
        return;
    }
    BookMemoModule(*this).LoadNotePreview(*m_preview, dataRowId, Number(*line, colVersion));
}

void TfrmBookMemoOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    Load();
    UpdateToolBar();
}

// Load puts the selection back on the same note, so the preview needs loading again only when the
// changed note is the selected one.
void TfrmBookMemoOverView::DoDataRowChanged(TModuleID, int dataRowID)
{
    Load();
    const TZVTreeListRow* line = SelectedNoteLine();
    if (line && Number(*line, colDataRowID) == dataRowID)
        ShowPreview();
    UpdateToolBar();
}

void TfrmBookMemoOverView::DoDataRowSigned(TModuleID senderModuleID, int dataRowID)
{
    DoDataRowChanged(senderModuleID, dataRowID);
}

void TfrmBookMemoOverView::DoDataRowAdded(TModuleID, int)
{
    Load();
    UpdateToolBar();
}

void TfrmBookMemoOverView::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    ShowPreview();
}

void TfrmBookMemoOverView::DoWorkForChanged(const TZVParty*)
{
    UpdateToolBar();
}

// decided is true only while the focus is in the tree, which is when this frame answers for the
// copy. Copying then also needs a selected note with a row ID; with the focus elsewhere the result
// is false.
bool TfrmBookMemoOverView::CanCopy(bool& decided)
{
    decided = m_treeList->hasFocus() || m_treeList->isAncestorOf(focusWidget());
    const TZVTreeListRow* line = SelectedNoteLine();
    return decided && line && Number(*line, colDataRowID) > 0;
}

QString TfrmBookMemoOverView::FillModuleMessage(ModuleDataExchange::TXMLQorModuleDataExchange& document)
{
    for (TZVTreeListRow* line : ActedOnLines()) {
        ModuleDataExchange::TXMLQorDataRowType row = document.Datarow().Add();
        row.SetPatientID(Party() ? Party()->Patient().ID() : -1);
        row.SetModuleID(ModuleIDToInt(TModuleID::miBookMemo));
        row.SetRowID(Number(*line, colDataRowID));
        // A version that cannot be read is sent as 1 rather than as Number's usual -1.
        row.SetVersion(Number(*line, colVersion, 1));
        row.SetCaption(line->GetCell(colHeadline)->GetText());
        row.SetJournalID(Number(*line, colJournalTypeID, -1));
    }
    return QString();
}

void TfrmBookMemoOverView::GetDataRowLinks(TZVDataRowLinkList& links, int)
{
    bool anyChecked = false;
    for (int index = 0; index < m_treeList->GetRowCount(); ++index) {
        const TZVTreeListRow* line = m_treeList->GetRow(index);
        if (line && !line->GetIsGroup() && line->GetChecked()) {
            TZVDataRowLink& link = links.AddLink();
            link.DataRowID = Number(*line, colDataRowID);
            link.JournalTypeID = Number(*line, colJournalTypeID);
            anyChecked = true;
        }
    }
    // The selected note is linked only when no note line is checked, the same precedence as in
    // ActedOnLines.
    if (const TZVTreeListRow* selected = SelectedNoteLine(); !anyChecked && selected)
        links.AddLink().DataRowID = Number(*selected, colDataRowID);
}

} // namespace qor
