/*
 * Shows a casebook's attention signals as a grouped list with a preview and turns the tool bar's
 * buttons into module commands, facade calls or dialogs. LoadList fetches and sorts the rows,
 * AddGroup picks those of one part kind by kind, and AddLine writes their ids and versions into
 * hidden cells. Later actions read these cells back through SelectedRowID, SelectedCancelRowID and
 * NumberIn, so the list itself records which line stands for which row. Signing, deleting and
 * discontinuing post messages and reload the list; incoming messages about changed, signed or
 * added rows reload it through the same Refresh.
 */
#include "Attention_OverView.h"

#include "AttentionFacade.h"
#include "AttentionRows.h"
#include "AttentionType.h"
#include "Attention_Data.h"
#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "NoteToolBar.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "ReportRunner.h"
#include "ZVParty.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "uCancelAttention.h"

#include <QLabel>
#include <QToolBar>
#include <QToolButton>

namespace qor {

namespace {

using namespace AttentionFacade::Fields;
using Column = TfrmAttentionOverView::Column;

enum TButtonTag { tagNew = 1, tagEdit = 2, tagView = 3, tagSign = 4, tagDelete = 5, tagDiscontinue = 6 };

struct ColumnDef {
    const char* caption;
    int width;
    bool shown;
};

// The entries are matched to the Column enum by position alone, so a column added to one must be
// added at the same place in the other: entry 5 is colDiscontinued, 70 wide. The hidden entries
// have no caption because they only carry numbers for the code. Captions are merely marked for
// translation here; SetupColumns passes them through tr.
const ColumnDef kColumns[Column::kColumnCount] = {
    {QT_TRANSLATE_NOOP("TfrmAttentionOverView", "Date"), 130, true},
    {QT_TRANSLATE_NOOP("TfrmAttentionOverView", "Text"), 130, true},
    {QT_TRANSLATE_NOOP("TfrmAttentionOverView", "Init"), 40, true},
    {QT_TRANSLATE_NOOP("TfrmAttentionOverView", "Sign"), 40, true},
    {"", 40, false},
    {QT_TRANSLATE_NOOP("TfrmAttentionOverView", "Discontinued"), 70, true},
    {QT_TRANSLATE_NOOP("TfrmAttentionOverView", "Comment"), 0, true},
    {"", 0, false},
    {"", 0, false},
    {"", 0, false},
    {"", 0, false},
};

// The number in the cell; -1 for none or an empty cell.
int NumberIn(const TZVTreeListRow* row, int column)
{
    bool ok = false;
    // toInt gives 0 for text it can't read, so ok is needed to tell a stored 0 from nothing: "0"
    // gives 0, an empty cell gives -1.
    const int number = CellText(row, column).toInt(&ok);
    return ok ? number : -1;
}

} // namespace

TfrmAttentionOverView::TfrmAttentionOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList, QStringLiteral("TreeList"))),
      m_preview(Named(new TfrmDataRowPreViewRich, QStringLiteral("frmPreview")))
{
    StartOverview(tr("Attentions"), QStringLiteral("btnAvbryt"));
    SetModuleId(TModuleID::miAttention);
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    SetCanRefresh(true);
    KeepPreviewState();
    QToolBar& bar = *ToolBar();
    // Captures the tool bar by reference, which is fine because the lambda is used only within
    // this constructor.
    const auto addButton = [&bar](const char* name, const QString& caption, int tag) {
        QToolButton* button = AddTextToolButton(bar, QString::fromLatin1(name), caption);
        SetToolButtonTag(*button, tag);
        return button;
    };
    QToolButton* add = addButton("btnNew", tr("&New"), tagNew);
    QToolButton* edit = addButton("btnEdit", tr("&Edit"), tagEdit);
    QToolButton* view = addButton("btnView", tr("&View"), tagView);
    QToolButton* sign = addButton("btnSign", tr("Si&gn"), tagSign);
    // Kept as a member, unlike the other buttons, because UpdateToolBar has to switch it off on
    // its own for a signal that is already discontinued.
    m_btnCancelAttention = addButton("btnCancelAttention", tr("Discontinue..."), tagDiscontinue);
    QToolButton* remove = addButton("btnDelete", tr("&Delete"), tagDelete);
    ShowOnToolBar(AddSettingsButton(tr("Se&ttings...")), false);
    connect(add, &QToolButton::clicked, this, [this] { Run(TModuleCommand::mcNew, TViewState::vsNew); });
    connect(edit, &QToolButton::clicked, this, [this] {
        // The selection is read when the button is clicked, not when it is connected, and a group
        // line or an empty list gives no id to edit.
        if (SelectedRowID() >= 0)
            Run(TModuleCommand::mcEdit, TViewState::vsEdit, SelectedRowID());
    });
    connect(view, &QToolButton::clicked, this, [this] { OpenView(); });
    connect(sign, &QToolButton::clicked, this, &TfrmAttentionOverView::SignRows);
    connect(m_btnCancelAttention, &QToolButton::clicked, this, &TfrmAttentionOverView::btnCancelAttentionClick);
    connect(remove, &QToolButton::clicked, this, &TfrmAttentionOverView::btnDeleteClick);

    SetupColumns();
    PreViewSlide()->SetAutoConstraints(30);
    PreViewSlide()->SetMaxAutoConstraints(80);
    PlaceBelowSlideTop(*m_preview);
    PlaceOverviewList(*m_list, new QLabel, m_preview);
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateToolBar(); },
                                  .open = [this] { return OpenView(); },
                                  .showPreview = [this] { UpdatePreview(); },
                                  .selection = TPreviewSelection::PauseWhileMinimised});
}

void TfrmAttentionOverView::SetupColumns()
{
    m_list->SetColCount(kColumnCount);
    for (int index = 0; index < kColumnCount; ++index) {
        TZVTreeListColumn& column = *m_list->GetColumn(index);
        column.SetCaption(tr(kColumns[index].caption));
        column.SetWidth(kColumns[index].width);
        column.SetVisible(kColumns[index].shown);
    }
    // The comment column has width 0 in the table but is shown; its width is worked out by the
    // list instead.
    m_list->GetColumn(colComment)->SetAutoWidth(true);
    m_list->GetColumn(colComment)->SetSingleLine(true);
    m_list->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    m_list->SetOptions(tgoChecked);
}

TZVAttentionData& TfrmAttentionOverView::Module() const
{
    return AttentionModuleOf(*this);
}

void TfrmAttentionOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    // LoadList answers false when the frame has no party, and then there is nothing to show, so
    // the frame closes before anything is selected.
    if (!LoadList()) {
        CloseFrame();
        return;
    }
    // The selection must be set before UpdateToolBar, which derives the button states from the
    // selected line.
    m_list->SelectFirstRow();
    UpdateToolBar();
    m_list->FitColumns();
}

bool TfrmAttentionOverView::LoadList()
{
    if (!Party())
        return false;
    // Both the id and the position have to be read before Clear, which takes away the lines they
    // come from.
    const int selectedId = SelectedRowID();
    const int selectedIndex = m_list->GetSelectedIndex();
    const TZVFrameBusyScope busy(*this);
    m_list->BeginUpdate();
    m_list->Clear();
    // Ends the update in a destructor so that the list is released even when the facade call below
    // throws. A plain call at the end would be skipped then.
    struct EndUpdate {
        TZVTreeList& list;
        ~EndUpdate() { list.EndUpdate(); }
    } endUpdate{*m_list};
    const std::unique_ptr<DataSet> rows = Module().Facade().GetDataRows();
    rows->SetSort(QStringLiteral("DataDate DESC"));
    const TAttentionType kinds(Party()->Patient().Sex());
    AddGroup(*rows, kinds, tr("Current"), true);
    AddGroup(*rows, kinds, tr("Discontinued"), false);
    m_list->ExpandMarkedRows();
    // A discontinuing time is shown whole, year and minute included.
    m_list->WidenColumnsToContent({colDiscontinued});
    m_list->FitColumns();
    // The same signal is selected again wherever it now stands. If it is gone, the old position is
    // used, cut to the new length: position 4 in a list that now has 3 lines becomes 2. With no
    // earlier selection nothing is selected here, and InitializeFrame picks the first line.
    const int found = selectedId >= 0 ? m_list->FindRow(colDataRowID, QString::number(selectedId)) : -1;
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else if (m_list->GetRowCount() > 0 && selectedIndex >= 0)
        m_list->SetSelectedIndex(std::clamp(selectedIndex, 0, m_list->GetRowCount() - 1));
    return true;
}

// The group, open only for the current signals; its kind groups open with it.
void TfrmAttentionOverView::AddGroup(DataSet& rows, const TAttentionType& kinds, const QString& caption, bool current)
{
    // The heading is added before looking for signals, so "Current" and "Discontinued" appear even
    // when they are empty.
    TZVTreeListRow* group = AddGroupRow(*m_list, nullptr, caption, 0, current);
    // The rows are walked once per kind. This gives the kinds in their offered order and leaves
    // the date order of the dataset intact within each kind. A row whose kind is not offered for
    // the patient's sex matches no pass and gets no line; for sex "M" that holds for category "P".
    for (int kind = 0; kind < kinds.Count(); ++kind) {
        TZVTreeListRow* kindGroup = nullptr;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            if (AttentionRows::IsCurrent(rows) != current || rows.FieldByName(kCategory).AsString() != kinds.GetCode(kind))
                continue;
            // The kind's heading is made at its first matching row, so a kind without signals in
            // this part gets none.
            if (!kindGroup) {
                kindGroup = group->AddChildRow(kinds.GetName(kind));
                kindGroup->SetIsGroup(true);
                kindGroup->SetExpanded(true);
                QFont bold = kindGroup->GetFont();
                bold.setBold(true);
                kindGroup->SetFont(bold);
            }
            AddLine(*kindGroup, rows);
        }
    }
}

void TfrmAttentionOverView::AddLine(TZVTreeListRow& group, const DataSet& rows)
{
    TZVTreeListRow& line = *group.AddChildRow(ShortDateOf(rows, QStringLiteral("DataDate")));
    // A null becomes an empty cell, which NumberIn later reads as -1. Writing a number instead
    // would make a missing id look like a real one.
    const auto number = [&rows](const QString& field) {
        const Field& value = rows.FieldByName(field);
        return value.IsNull() ? QString() : QString::number(value.AsInteger());
    };
    SetCellText(line, colText, rows.FieldByName(kText).AsString());
    SetCellText(line, colInit, InitialsOfUser(rows.FieldByName(QStringLiteral("OwnedBy")).AsInteger()));
    SetSignStateCell(line, colSign, rows);
    SetCellText(line, colVersion, number(QStringLiteral("Version")));
    // A current signal keeps both cells empty, so SelectedCancelRowID gives -1 for it and
    // UpdateToolBar leaves the Discontinue button as the shared rules set it.
    if (!AttentionRows::IsCurrent(rows)) {
        const Field& canceled = rows.FieldByName(kCanceledDate);
        SetCellText(line, colDiscontinued, canceled.IsNull() ? QString() : DateTimeToStr(canceled.AsDateTime()));
        SetCellText(line, colCancelDataRowID, number(kCancelDataRowID));
    }
    SetCellText(line, colComment, rows.FieldByName(kComment).AsString());
    SetCellText(line, colDataRowID, number(QStringLiteral("DataRowID")));
    SetCellText(line, colJournalTypeID, number(QStringLiteral("JournalTypeID")));
    SetCellText(line, colOwnedBy, number(QStringLiteral("OwnedBy")));
    // The enabled state is more than looks: UpdateToolBar reads it back as canEdit, so a signal of
    // another journal type counts as not editable.
    line.SetEnabled(rows.FieldByName(QStringLiteral("JournalTypeID")).AsInteger() == Party()->JournalTypeID());
}

void TfrmAttentionOverView::Refresh()
{
    // A call that arrives while the frame is not idle is dropped, not kept for later.
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    LoadList();
    if (m_list->GetGrid().isEnabled())
        m_list->setFocus();
    // The preview and the tool bar come after LoadList because both follow the selection it has
    // just restored.
    UpdatePreview();
    UpdateToolBar();
}

void TfrmAttentionOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    Refresh();
}

void TfrmAttentionOverView::DoDataRowChanged(TModuleID, int)
{
    // The sender and row id are left unnamed because the whole list is reloaded whatever row it
    // was; the two handlers below do the same.
    Refresh();
}

void TfrmAttentionOverView::DoDataRowSigned(TModuleID, int)
{
    Refresh();
}

void TfrmAttentionOverView::DoDataRowAdded(TModuleID, int)
{
    Refresh();
}

void TfrmAttentionOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    // The party's rights feed the button states, so they are worked out again; the rows are not
    // reloaded here.
    UpdateToolBar();
}

int TfrmAttentionOverView::SelectedRowID() const
{
    return FocusedDataRowID(*m_list, colDataRowID);
}

int TfrmAttentionOverView::SelectedCancelRowID() const
{
    // Gives -1 both when no signal is selected and when the selected one has no discontinuing row,
    // so callers need only test for 0 or more.
    return SelectedRowID() < 0 ? -1 : NumberIn(m_list->GetRow(m_list->GetSelectedIndex()), colCancelDataRowID);
}

void TfrmAttentionOverView::UpdateToolBar()
{
    if (!Party())
        return;
    const TZVTreeListRow* selected = m_list->GetRow(m_list->GetSelectedIndex());
    const bool hasRows = m_list->GetRowCount() > 0;
    const int id = SelectedRowID();
    // The row may be null when nothing is selected, hence the check before its enabled state is
    // read. An empty list is passed on as row id -1.
    const OverviewToolBarState state = UpdateOverviewToolBar({.party = Party()->Rights(),
                                                              .canEdit = hasRows && selected && selected->GetEnabled(),
                                                              .rowId = hasRows ? id : -1,
                                                              .moduleId = TModuleID::miAttention});
    ApplyToolButtonStates(*ToolBar(), state);
    // Must follow ApplyToolButtonStates, which could otherwise switch the button on again.
    if (SelectedCancelRowID() >= 0)
        m_btnCancelAttention->setEnabled(false);
    SetCanCopyLink(hasRows && id >= 0);
}

void TfrmAttentionOverView::UpdatePreview()
{
    const int id = SelectedRowID();
    // While the slide is minimised the preview is emptied rather than filled, which saves building
    // content for a panel nobody sees.
    if (PreViewSlide()->IsMiniMized() || id < 0) {
        m_preview->Clear();
        return;
    }
    Module().FillPreview(*m_preview, id, -1);
}

void TfrmAttentionOverView::Run(TModuleCommand command, TViewState viewState, int dataRowID)
{
    Module().RunCommand(command, viewState, dataRowID);
}

bool TfrmAttentionOverView::OpenView()
{
    // The result tells the list whether a signal was opened; on a group line there is no id, so
    // the answer is false.
    const int id = SelectedRowID();
    if (id < 0)
        return false;
    Run(TModuleCommand::mcView, TViewState::vsView, id);
    return true;
}

void TfrmAttentionOverView::SignRows()
{
    const TZVDRFacade& facade = Module().Facade();
    const QList<TZVTreeListRow*> checked = CheckedDataRows(*m_list, colDataRowID);
    // Checked lines take precedence; the selected line counts only when none is checked.
    if (checked.isEmpty()) {
        const int id = SelectedRowID();
        if (id < 0)
            return;
        // The version comes from the line, so what gets signed is the version listed at the last
        // load. The message comes after the call, so a signing that throws is not announced.
        facade.SignDataRow(id, NumberIn(m_list->GetRow(m_list->GetSelectedIndex()), colVersion));
        PostDataRowSigned(id);
    }
    for (const TZVTreeListRow* row : checked) {
        const int id = NumberIn(row, colDataRowID);
        facade.SignDataRow(id, NumberIn(row, colVersion));
        PostDataRowSigned(id);
        if (const int cancel = NumberIn(row, colCancelDataRowID); cancel >= 0)
            PostDataRowSigned(cancel);
    }
    Refresh();
}

void TfrmAttentionOverView::PostDeleted(int dataRowID, int cancelRowID)
{
    PostDataRowDeleted(dataRowID);
    // Deleting signal 12 with discontinuing row 15 posts two messages; a current signal has -1
    // here and posts one.
    if (cancelRowID >= 0)
        PostDataRowDeleted(cancelRowID);
}

// The messages follow the store, so a failed store announces nothing.
void TfrmAttentionOverView::btnDeleteClick()
{
    const QList<TZVTreeListRow*> checked = CheckedDataRows(*m_list, colDataRowID);
    if (checked.isEmpty() && SelectedRowID() < 0)
        return;
    // A count of 0 reaches the question when the selected line is meant rather than checked ones.
    if (!ConfirmDeleting(int(checked.size())))
        return;
    const TZVDRFacade& facade = Module().Facade();
    if (checked.isEmpty()) {
        // Both ids are copied before Refresh, which rebuilds the lines they are read from and may
        // move the selection.
        const int id = SelectedRowID();
        const int cancel = SelectedCancelRowID();
        facade.DeleteDataRow(id);
        Refresh();
        PostDeleted(id, cancel);
        return;
    }
    // Checked signals are removed from a freshly fetched dataset and stored together by one
    // SaveDataRows call instead of one facade call per row.
    const std::unique_ptr<DataSet> rows = facade.GetDataRows();
    QList<std::pair<int, int>> deleted;
    for (const TZVTreeListRow* row : checked) {
        const int id = NumberIn(row, colDataRowID);
        // A line whose row is no longer in the fetched data is passed over, so no message is
        // posted for it either.
        if (!rows->Locate(QStringLiteral("DataRowID"), id))
            continue;
        rows->Delete();
        // The id pairs are kept as plain numbers, so the messages need nothing from the list's
        // lines once the store is done.
        deleted << std::pair{id, NumberIn(row, colCancelDataRowID)};
    }
    facade.SaveDataRows(*rows);
    for (const auto& [id, cancel] : deleted)
        PostDeleted(id, cancel);
    Refresh();
}

void TfrmAttentionOverView::btnCancelAttentionClick()
{
    const int id = SelectedRowID();
    if (id < 0)
        return;
    // The version is taken from the list before the dialog opens, so the discontinuing refers to
    // the version the user had selected.
    const int version = NumberIn(m_list->GetRow(m_list->GetSelectedIndex()), colVersion);
    const std::unique_ptr<DataSet> row = Module().Facade().GetDataRow(id);
    // The row can be gone since the list was loaded; then no dialog is shown.
    if (row->IsEmpty())
        return;
    row->First();
    TfrmCancelAttention dialog(this);
    // The dialog starts with the signal's present comment, and whatever it holds on acceptance is
    // handed to DiscontinueAttention.
    dialog.SetComment(row->FieldByName(kComment).AsString());
    dialog.SetKindText(TAttentionType::GetText(row->FieldByName(kCategory).AsString()));
    dialog.SetText(row->FieldByName(kText).AsString());
    dialog.SetATCCode(row->FieldByName(kATCCode).AsString());
    dialog.SetATCDesc(row->FieldByName(kATCCodeDesc).AsString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    Module().DiscontinueAttention(id, version, dialog.Comment());
    // Two messages, because the signal itself has changed and discontinuing has also brought a new
    // row; the second is posted without an id.
    PostDataRowChanged(id);
    PostDataRowAdded();
    Refresh();
}

void TfrmAttentionOverView::Print()
{
    const QList<TZVTreeListRow*> checked = CheckedDataRows(*m_list, colDataRowID);
    // With nothing checked the list report covers the fetched rows, discontinued ones included,
    // not just the selected line.
    if (checked.isEmpty()) {
        const std::unique_ptr<DataSet> rows = Module().Facade().GetDataRows();
        Module().PrintAttentions(kAttentionListReport, *rows, false);
        return;
    }
    QList<int> ids;
    for (const TZVTreeListRow* row : checked)
        ids << NumberIn(row, colDataRowID);
    // Each card is fetched by its id when it is printed, and the answer of PrintAttentions goes
    // back to PrintCards.
    PrintCards(ids, [this](int id, bool directPrint) {
        const std::unique_ptr<DataSet> card = Module().Facade().GetDataRow(id);
        return Module().PrintAttentions(kAttentionCardReport, *card, directPrint);
    });
}

void TfrmAttentionOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    // Added after the base's links; the ids and journal types come from the hidden columns that
    // AddLine filled.
    AddRowLinks(links, *m_list, colDataRowID, colJournalTypeID, PartyPatientID());
}

} // namespace qor
