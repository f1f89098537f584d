/*
 * Lists the casebook's warnings in a current and a discontinued group, with a preview of the
 * selected one, and runs the tool bar commands on them. Load() reads the rows and writes what the
 * commands need, such as row id and version, into cells of the tree, from which the handlers read
 * it back. After an action a handler posts notices for other frames and reloads. Loading clears
 * the tree, so row pointers hold no longer than until the next load.
 */
#include "Warning_OverView.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "ModuleDataExchange.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "SignState.h"
#include "StrUtils.h"
#include "WarningFacade.h"
#include "WarningRows.h"
#include "WarningToolBar.h"
#include "Warning_Data.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "uCanceledWarning.h"

#include <QLabel>
#include <QToolBar>
#include <QToolButton>

namespace qor {

namespace {

using namespace WarningFacade::Fields;

// With kEditTag 2 and kSignTag 4 from the shared header these fill 1 to 6, so no two buttons here
// share a tag.
constexpr int kNewTag = 1;
constexpr int kViewTag = 3;
constexpr int kDeleteTag = 5;
constexpr int kDiscontinueTag = 6;

// Cells hold numbers as text. An empty cell, or one that is not a number, gives the fallback: "17"
// gives 17 and "" gives -1, which callers testing for above 0 take as no row.
int Number(const TZVTreeListRow& line, int column, int fallback = -1)
{
    bool ok = false;
    const int number = line.GetCell(column)->GetText().toInt(&ok);
    return ok ? number : fallback;
}

} // namespace

TfrmWarningOverView::TfrmWarningOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList, QStringLiteral("TreeList"))),
      m_preview(Named(new TfrmDataRowPreViewRich, QStringLiteral("frmPreview")))
{
    StartOverview(tr("Warning"), QStringLiteral("btnAvbryt"));
    SetModuleId(TModuleID::miWarning);
    SetCanPrint(true);
    BuildControls();
}

// Creates the buttons in the order they stand in the bar, then the list with its columns, and last
// hooks up row selection, opening, preview, copy and paste. The button states are left to
// UpdateButtons() and AddGroup().
void TfrmWarningOverView::BuildControls()
{
    QToolBar& bar = *ToolBar();
    m_btnNew = AddTextToolButton(bar, QStringLiteral("btnNew"), tr("&New"));
    m_btnEdit = AddTextToolButton(bar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnView = AddTextToolButton(bar, QStringLiteral("btnView"), tr("&View"));
    m_btnSign = AddTextToolButton(bar, QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnCancelWarning = AddTextToolButton(bar, QStringLiteral("btnCancelWarning"), tr("Discontinue..."));
    m_btnDelete = AddTextToolButton(bar, QStringLiteral("btnDelete"), tr("&Delete"));
    AddSettingsButton(tr("Se&ttings..."));
    m_btnPopUp = AddTextToolButton(bar, QStringLiteral("btnViewPopWarning"), tr("Popup..."));
    connect(m_btnNew, &QToolButton::clicked, this,
            [this] { WarningModuleOf(*this).RunCommand(TModuleCommand::mcNew, TViewState::vsNew); });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { OpenSelected(TModuleCommand::mcEdit, TViewState::vsEdit); });
    connect(m_btnView, &QToolButton::clicked, this, [this] { OpenSelected(TModuleCommand::mcView, TViewState::vsView); });
    connect(m_btnSign, &QToolButton::clicked, this, &TfrmWarningOverView::btnSignClick);
    connect(m_btnCancelWarning, &QToolButton::clicked, this, &TfrmWarningOverView::btnCancelWarningClick);
    connect(m_btnDelete, &QToolButton::clicked, this, &TfrmWarningOverView::btnDeleteClick);
    connect(m_btnPopUp, &QToolButton::clicked, this, [this] {
        const TZVTreeListRow* line = SelectedLine();
        // Without a selected warning the command still runs, with -1 for the row, as the pop-up
        // shows the current warnings whichever line is selected.
        WarningModuleOf(*this).RunCommand(TModuleCommand::mcPopUp, TViewState::vsNone, line ? Number(*line, colDataRowID) : -1);
    });

    // The position of an entry is the column number used with GetCell(), so a column moved here
    // must move in the Column values too. The untitled columns carry ids, versions and record
    // numbers for the code.
    m_list->SetColumns({{tr("Text"), 200},
                        {tr("ATC-code"), 60},
                        {tr("Date"), 70},
                        {tr("Init"), 40},
                        {tr("Sign"), 40},
                        {QString(), 40, false},
                        {tr("Discontinued"), 70},
                        {tr("Comment"), 0},
                        {QString(), 0, false},
                        {QString(), 0, false},
                        {QString(), 0, false},
                        {QString(), 0, false},
                        {QString(), 0, false}});
    m_list->GetColumn(colComment)->SetAutoWidth(true);
    for (const int dates : {colDate, colDiscontinued})
        m_list->GetColumn(dates)->SetWidensToContent(true);
    // AddLine() sets image indexes in this column, which mean nothing without this icon set.
    m_list->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    m_list->SetOptions(tgoChecked);
    PlaceBelowSlideTop(*m_preview);
    PlaceOverviewList(*m_list, new QLabel, m_preview);
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateButtons(); },
                                  .open = [this] { return OpenSelected(TModuleCommand::mcView, TViewState::vsView); },
                                  .showPreview = [this] { ShowPreview(); },
                                  .selection = TPreviewSelection::PauseWhileMinimised});
    m_list->SetOnCopy([this] { CopyRows(); });
    m_list->SetOnPaste([this] { PasteRows(); });
}

// Without a party there is nothing to list and the frame closes itself. The columns are fitted
// last, when the rows they should suit are in place.
void TfrmWarningOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    if (!Load()) {
        CloseFrame();
        return;
    }
    m_list->SelectFirstRow();
    UpdateButtons();
    m_list->FitColumns();
}

bool TfrmWarningOverView::Load()
{
    if (!Party())
        return false;
    // The id is taken out before Clear(), which removes the row it is read from, so that the same
    // warning can be selected again in the new list.
    const TZVTreeListRow* selected = SelectedLine();
    const int selectedId = selected ? Number(*selected, colDataRowID) : -1;
    m_list->BeginUpdate();
    m_list->Clear();
    const TZVFrameBusyScope busy(*this);
    std::unique_ptr<DataSet> rows;
    try {
        rows = WarningModuleOf(*this).Facade().GetDataRows();
    } catch (...) {
        // Ends the update begun above before the error goes on; otherwise the list would stay in
        // its updating state.
        m_list->EndUpdate();
        throw;
    }
    // Both groups walk this one sorted set, so each runs from the newest to the oldest.
    rows->SetSort(QStringLiteral("DataDate DESC"));
    AddGroup(*rows, tr("Current"), true, true);
    AddGroup(*rows, tr("Discontinued"), false, false);
    m_list->ExpandMarkedRows();
    // Looks up the old selection by id, since its position may have changed. If the warning is
    // gone, or a group heading was selected, no row is reselected here.
    const int found = selectedId > 0 ? m_list->FindRow(colDataRowID, QString::number(selectedId)) : -1;
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    m_list->EndUpdate();
    return true;
}

// Goes through the whole set from the start and takes the rows of one kind, so the second call
// does not depend on where the first left off. The heading is added even when no row follows.
void TfrmWarningOverView::AddGroup(DataSet& rows, const QString& caption, bool current, bool expanded)
{
    TZVTreeListRow* group = m_list->AddRow(0, expanded, caption);
    group->SetIsGroup(true);
    QFont bold = group->GetFont();
    bold.setBold(true);
    group->SetFont(bold);
    bool any = false;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // A row with no canceller gives true: it passes when current is true and is skipped when
        // it is false. With a canceller it is the other way round.
        if (rows.FieldByName(kCanceledBy).IsNull() != current)
            continue;
        AddLine(*group, rows);
        any = true;
    }
    // The pop-up shows current warnings, so only that group decides its button; the discontinued
    // group, added afterwards, must not overwrite it.
    if (current)
        m_btnPopUp->setEnabled(any);
}

// Writes one record into the tree, both the visible columns and the values the handlers later read
// with Number().
void TfrmWarningOverView::AddLine(TZVTreeListRow& group, DataSet& rows)
{
    TZVTreeListRow* line = group.AddChildRow(rows.FieldByName(kText).AsString());
    const auto cell = [line](Column column) { return line->GetCell(column); };
    cell(colAtcCode)->SetText(rows.FieldByName(kATCCode).AsString());
    cell(colDate)->SetText(DateToShortStr(false, rows.FieldByName(QStringLiteral("DataDate")).AsDateTime()));
    const int owner = rows.FieldByName(QStringLiteral("OwnedBy")).AsInteger();
    cell(colInit)->SetText(SessionFrameData().GetUserByDataID(owner).Initial());
    const int sign = GetSignStateImageIndex(rows.FieldByName(QStringLiteral("Version")).AsInteger(),
                                            rows.FieldByName(QStringLiteral("FirstSignedVersion")).AsInteger(),
                                            rows.FieldByName(QStringLiteral("SignedBy")).AsInteger(), false);
    // Unsigned is shown as an empty cell: -1 replaces its icon, and the other states keep theirs.
    cell(colSign)->SetImageIndex(sign == TfrmDataRowPreViewRich::kUnsignedImage ? -1 : sign);
    cell(colVersion)->SetText(QString::number(rows.FieldByName(QStringLiteral("Version")).AsInteger()));
    // Current warnings leave both cells empty. UpdateButtons() takes a filled date as the sign of
    // a discontinued warning, and an empty cancel id reads as -1.
    if (!WarningRows::IsCurrent(rows)) {
        cell(colDiscontinued)->SetText(DateToShortStr(false, rows.FieldByName(kCanceledDate).AsDateTime()));
        cell(colCancelDataRowID)->SetText(QString::number(rows.FieldByName(kCancelDataRowID).AsInteger()));
    }
    // Keeps a comment of several lines on one line of the list.
    cell(colComment)->SetText(ReplaceLineBreaks(rows.FieldByName(kComment).AsString(), QStringLiteral(" ")));
    cell(colDataRowID)->SetText(QString::number(rows.FieldByName(QStringLiteral("DataRowID")).AsInteger()));
    cell(colRecNo)->SetText(QString::number(rows.RecNo()));
    const int journalTypeId = rows.FieldByName(QStringLiteral("JournalTypeID")).AsInteger();
    cell(colJournalTypeID)->SetText(QString::number(journalTypeId));
    cell(colOwnedBy)->SetText(QString::number(owner));
    // Lines from another journal type than the party's are disabled, which UpdateButtons() passes
    // on as not editable.
    line->SetEnabled(journalTypeId == Party()->JournalTypeID());
}

// Does nothing while the frame is busy. Load() restores the selection first, because the buttons
// and the preview both depend on the selected line.
void TfrmWarningOverView::Reload()
{
    if (!IsIdle())
        return;
    Load();
    if (m_list->GetGrid().isEnabled())
        m_list->setFocus();
    UpdateButtons();
    ShowPreview();
}

void TfrmWarningOverView::RefreshData()
{
    Reload();
}

// The module and row id are not looked at: the whole list is read again, as it is for signed and
// added rows.
void TfrmWarningOverView::DoDataRowChanged(TModuleID, int)
{
    Reload();
}

void TfrmWarningOverView::DoDataRowSigned(TModuleID, int)
{
    Reload();
}

void TfrmWarningOverView::DoDataRowAdded(TModuleID, int)
{
    Reload();
}

// The list stays as it is; the buttons are worked out again because they depend on the party's
// rights.
void TfrmWarningOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateButtons();
}

// Null for no selection and for a group heading, so callers need a single test. The row belongs to
// the list and is gone after the next Load().
const TZVTreeListRow* TfrmWarningOverView::SelectedLine() const
{
    const TZVTreeListRow* line = m_list->GetRow(m_list->GetSelectedIndex());
    return line && !line->GetIsGroup() ? line : nullptr;
}

QList<const TZVTreeListRow*> TfrmWarningOverView::CheckedLines() const
{
    QList<const TZVTreeListRow*> lines;
    for (int index = 0; index < m_list->GetRowCount(); ++index) {
        const TZVTreeListRow* line = m_list->GetRow(index);
        // Group headings are left out even when checked, as they carry no row id.
        if (!line->GetIsGroup() && line->GetChecked())
            lines << line;
    }
    return lines;
}

// Checked lines win over the selected one: with two checked and a third selected, the two are
// answered. Empty when there is neither.
QList<const TZVTreeListRow*> TfrmWarningOverView::ActedOnLines() const
{
    QList<const TZVTreeListRow*> lines = CheckedLines();
    if (lines.isEmpty())
        if (const TZVTreeListRow* selected = SelectedLine())
            lines << selected;
    return lines;
}

void TfrmWarningOverView::UpdateButtons()
{
    if (!Party())
        return;
    const TZVTreeListRow* line = SelectedLine();
    const int rowId = line ? Number(*line, colDataRowID) : -1;
    // Without a line the rule gets -1 and not editable, and decides the buttons from that and the
    // party's rights.
    const OverviewToolBarState states = UpdateOverviewToolBar(
        {.party = Party()->Rights(), .canEdit = line && line->GetEnabled(), .rowId = rowId, .moduleId = TModuleID::miWarning});
    ApplyTaggedButtonStates({{m_btnNew, kNewTag},
                             {m_btnEdit, kEditTag},
                             {m_btnView, kViewTag},
                             {m_btnSign, kSignTag},
                             {m_btnDelete, kDeleteTag},
                             {m_btnCancelWarning, kDiscontinueTag}},
                            states);
    // Must come after the rule's states are applied, since they would otherwise enable the button
    // again for a warning that is already discontinued.
    if (line && !line->GetCell(colDiscontinued)->GetText().isEmpty())
        m_btnCancelWarning->setEnabled(false);
    SetCanCopyLink(rowId > 0);
}

void TfrmWarningOverView::ShowPreview()
{
    const TZVTreeListRow* line = SelectedLine();
    // Cleared before the tests, so that a heading or a lost selection does not leave the former
    // warning on view. A minimised slide stays empty, which saves a read nobody would see.
    m_preview->Clear();
    if (PreViewSlide()->IsMiniMized() || !line)
        return;
    WarningModuleOf(*this).FillPreview(*m_preview, Number(*line, colDataRowID), -1);
}

// The answer tells whether there was a line to open; the list's open handler passes it on.
bool TfrmWarningOverView::OpenSelected(TModuleCommand command, TViewState viewState)
{
    const TZVTreeListRow* line = SelectedLine();
    if (!line)
        return false;
    WarningModuleOf(*this).RunCommand(command, viewState, Number(*line, colDataRowID));
    return true;
}

void TfrmWarningOverView::Print()
{
    TZVWarningData& module = WarningModuleOf(*this);
    const QList<const TZVTreeListRow*> checked = CheckedLines();
    // With nothing checked the list report covers the rows the facade returns, whatever is
    // selected.
    if (checked.isEmpty()) {
        const std::unique_ptr<DataSet> rows = module.Facade().GetDataRows();
        module.PrintWarnings(kWarningListReport, *rows, false);
        return;
    }
    // The first card is printed with directPrint false and the following ones with true: three
    // checked warnings give false, true, true. A false result ends the loop, so giving up at the
    // first card leaves the others unprinted.
    bool directPrint = false;
    for (const TZVTreeListRow* line : checked) {
        const std::unique_ptr<DataSet> row = module.Facade().GetDataRow(Number(*line, colDataRowID));
        if (!module.PrintWarnings(kWarningCardReport, *row, directPrint))
            return;
        directPrint = true;
    }
}

// A discontinued warning has a second row id, that of its cancellation, which is posted as well.
// For a current one the cell is empty, reads as -1 and is skipped.
void TfrmWarningOverView::PostDeleted(const TZVTreeListRow& line)
{
    PostDataRowDeleted(Number(line, colDataRowID));
    if (const int cancel = Number(line, colCancelDataRowID); cancel > 0)
        PostDataRowDeleted(cancel);
}

// Checked lines take precedence over the selected one, and the question names their number.
void TfrmWarningOverView::btnDeleteClick()
{
    const QList<const TZVTreeListRow*> checked = CheckedLines();
    const TZVTreeListRow* selected = SelectedLine();
    if (checked.isEmpty() && !selected)
        return;
    const QString question = checked.isEmpty() ? tr("Do you want to delete selected registration?")
                                               : tr("Do you want to delete %1 registrations?").arg(checked.size());
    // Cancel is the default button, so pressing Enter without reading deletes nothing.
    if (MessageDlgDefault(question, MsgDlgType::mtConfirmation, mbOKCancel, mbCancel, 0) != mrOk)
        return;
    const TZVDRFacade& facade = WarningModuleOf(*this).Facade();
    // A single warning is deleted directly by its id.
    if (checked.isEmpty()) {
        facade.DeleteDataRow(Number(*selected, colDataRowID));
        PostDeleted(*selected);
    } else {
        // Several are deleted in a fetched set and saved in one call, and a row no longer in the
        // set is passed over. If the save throws, neither the notices nor the reload below take
        // place.
        const std::unique_ptr<DataSet> rows = facade.GetDataRows();
        for (const TZVTreeListRow* line : checked)
            if (rows->Locate(QStringLiteral("DataRowId"), Number(*line, colDataRowID)))
                rows->Delete();
        facade.SaveDataRows(*rows);
        for (const TZVTreeListRow* line : checked)
            PostDeleted(*line);
    }
    Reload();
}

void TfrmWarningOverView::btnSignClick()
{
    const TZVTreeListRow* line = SelectedLine();
    if (!line)
        return;
    const int id = Number(*line, colDataRowID);
    // Signs the version the list was filled with, not one read afresh.
    WarningModuleOf(*this).Facade().SignDataRow(id, Number(*line, colVersion));
    PostDataRowSigned(id);
    if (const int cancel = Number(*line, colCancelDataRowID); cancel > 0)
        PostDataRowSigned(cancel);
    Reload();
}

void TfrmWarningOverView::btnCancelWarningClick()
{
    const TZVTreeListRow* line = SelectedLine();
    if (!line)
        return;
    // The numbers are copied before the dialog opens. Its event loop may let a reload in, which
    // would remove the line they come from.
    const int id = Number(*line, colDataRowID);
    const int version = Number(*line, colVersion);
    TZVWarningData& module = WarningModuleOf(*this);
    // The dialog is filled from the stored record, since the list holds the comment with its line
    // breaks replaced and has no ATC description.
    const std::unique_ptr<DataSet> row = module.Facade().GetDataRow(id);
    if (row->IsEmpty())
        return;
    TfrmCanceledWarning dialog(this);
    dialog.SetComment(row->FieldByName(kComment).AsString());
    dialog.SetText(row->FieldByName(kText).AsString());
    dialog.SetATC(row->FieldByName(kATCCode).AsString());
    dialog.SetATCDesc(row->FieldByName(kATCCodeDesc).AsString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    module.Discontinue(id, version, dialog.Comment());
    // The old row is announced as changed and a new one as added, so that frames listening for
    // either notice hear of it.
    PostDataRowChanged(id);
    PostDataRowAdded();
    Reload();
}

// Adds to the links of the base class one for each checked warning, or one for the selected
// warning if none is checked.
void TfrmWarningOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    for (const TZVTreeListRow* line : ActedOnLines()) {
        TZVDataRowLink& link = links.AddLink();
        link.DataRowID = Number(*line, colDataRowID);
        link.JournalTypeID = Number(*line, colJournalTypeID);
    }
}

bool TfrmWarningOverView::CanCopy(bool& decided)
{
    // Set when the focus is in the list or a widget inside it. Otherwise the answer is false
    // whatever is selected.
    decided = m_list->hasFocus() || m_list->isAncestorOf(focusWidget());
    return decided && SelectedLine();
}

bool TfrmWarningOverView::CanPaste(bool& decided)
{
    decided = m_list->hasFocus() || m_list->isAncestorOf(focusWidget());
    return decided && CanPasteRows();
}

// Writes references and not contents: the paste side reads the row again by its id and compares
// the version. A version cell without a number goes out as 1.
QString TfrmWarningOverView::FillModuleMessage(ModuleDataExchange::TXMLQorModuleDataExchange& document)
{
    for (const TZVTreeListRow* line : ActedOnLines()) {
        ModuleDataExchange::TXMLQorDataRowType row = document.Datarow().Add();
        row.SetPatientID(PartyPatientID());
        row.SetModuleID(ModuleIDToInt(TModuleID::miWarning));
        row.SetRowID(Number(*line, colDataRowID));
        row.SetVersion(Number(*line, colVersion, 1));
        row.SetCaption(line->GetCell(colText)->GetText());
        row.SetJournalID(Number(*line, colJournalTypeID, -1));
    }
    return QString();
}

// The server reads the source rows with the session's rights, so a row the user may not read is
// refused there.
int TfrmWarningOverView::PasteDataRows(const ModuleDataExchange::TXMLQorDataRowTypeList& rows)
{
    const TZVDRFacade& facade = WarningModuleOf(*this).Facade();
    TZVParty& party = *Party();
    int saved = 0;
    for (int i = 0; i < rows.Count(); ++i) {
        ModuleDataExchange::TXMLQorDataRowType element = rows.Items(i);
        // A message may hold rows of other modules, which are skipped and not counted.
        if (element.ModuleID() != ModuleIDToInt(TModuleID::miWarning))
            continue;
        const std::unique_ptr<DataSet> source = facade.GetDataRow(element.RowID());
        if (source->IsEmpty())
            continue;
        // This only informs the user. The paste goes on with the contents as they are now, not as
        // they were when copied.
        if (source->FieldByName(QStringLiteral("Version")).AsInteger() != element.Version())
            ShowMessageDlg(tr("This data has been changed"), MsgDlgType::mtInformation, mbOK);
        // Asked for each row; a refusal skips that row and the loop goes on.
        if (!party.CheckWorkingDate())
            continue;
        const std::unique_ptr<DataSet> target = facade.NewDataRow();
        target->First();
        target->Edit();
        // Just these four fields are copied. Date, owner and time flag are set below from the
        // party pasted into, so the copy becomes a new registration there instead of keeping the
        // source's details.
        for (const QString& field : {kText, kATCCode, kATCCodeDesc, kComment})
            target->FieldByName(field).SetValue(source->FieldByName(field).Value());
        target->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(party.GetDataDate());
        target->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(party.CareLiable().DataID());
        target->FieldByName(QStringLiteral("UseTime")).SetAsBoolean(party.UseTime());
        target->Post();
        // Rows are saved one at a time, so an exception at the third leaves the first two stored.
        facade.SaveDataRows(*target);
        ++saved;
    }
    // One notice and one reload serve the whole paste. Of three elements, one from another module
    // and one whose source is gone, the answer is 1.
    if (saved > 0) {
        PostDataRowAdded();
        Reload();
    }
    return saved;
}

} // namespace qor
