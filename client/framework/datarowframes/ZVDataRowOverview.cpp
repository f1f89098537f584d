/*
 * Lists a module's journal rows and keeps the list, its buttons and the preview slide in step.
 * Load fetches and sorts the rows through the derived frame's hooks, while Reload wraps it with
 * the care for selection, preview, focus and buttons. Signing and deleting work through the
 * module's facade, post a message for each row and end in Reload. A derived frame calls PlaceList
 * from its set-up before the list is shown, and a busy scope around loading and previewing makes a
 * Reload arriving meanwhile return at once.
 */
#include "ZVDataRowOverview.h"

#include "ControlHelpers.h"
#include "DataRowFrameModule.h"
#include "DataRowLinks.h"
#include "DataRowListRows.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "MessageDialogs.h"
#include "NoteToolBar.h"
#include "OverviewRows.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDRFacade.h"
#include "ZVParty.h"
#include "ZVSortOrderGroup.h"
#include "ZVTreeList.h"
#include "ZVTreeListRow.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>

#include <set>

namespace qor {

TZVDataRowOverview::TZVDataRowOverview(QWidget* owner, TModuleID moduleId, const QString& caption, TDataRowListColumns columns,
                                       TZVBusDispatcher& bus, const QString& closeButtonName)
    : TZVDataRowOverviewBase(owner, moduleId, caption, closeButtonName, bus), m_columns(columns),
      m_list(Named(new TZVTreeList, QStringLiteral("TreeList"))),
      m_preview(Named(new TfrmDataRowPreViewRich, QStringLiteral("frmPreview")))
{
}

TZVDataRowOverview::~TZVDataRowOverview() = default;

void TZVDataRowOverview::PlaceList(QWidget* options, TPreviewSelection selection)
{
    PlaceBelowSlideTop(*m_preview);
    // Without options an empty label takes their place, so the layout call always gets a widget.
    PlaceOverviewList(*m_list, options ? options : new QLabel, m_preview);
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateButtons(); },
                                  .open = [this] { return OpenSelected(TModuleCommand::mcView, TViewState::vsView); },
                                  .showPreview = [this] { Act([this] { FollowSelection(); }); },
                                  .selection = selection});
}

void TZVDataRowOverview::InitializeFrame()
{
    m_list->ApplyWorkspaceColors();
    TZVSlideFrame::InitializeFrame();
    // False means there is no party or no answer, so the frame closes before a row is selected or
    // the buttons are set. An empty but answered recordset returns true and leaves the frame open
    // with no lines.
    if (!Load()) {
        CloseFrame();
        return;
    }
    m_list->SelectFirstRow();
    UpdateButtons();
    m_list->FitColumns();
}

bool TZVDataRowOverview::Load()
{
    if (!Party())
        return false;
    // Taken before Clear, which drops the lines it is read from, and restored after EndUpdate once
    // the new lines stand.
    const TListSelection selection = TListSelection::Of(*m_list, m_columns.dataRowID);
    m_list->BeginUpdate();
    m_list->Clear();
    const TZVFrameBusyScope busy(*this);
    std::unique_ptr<DataSet> rows;
    // BeginUpdate has to be matched on every way out of the fetch, by error or without an answer;
    // otherwise the list would stay in its update state.
    try {
        rows = FetchRows();
    } catch (...) {
        m_list->EndUpdate();
        throw;
    }
    if (!rows) {
        m_list->EndUpdate();
        return false;
    }
    // The sort must be set before the walk, since lines are added in the order the records come.
    rows->SetSort(RowOrder());
    for (rows->First(); !rows->Eof(); rows->Next())
        AddLine(*rows);
    LinesAdded();
    m_list->ExpandMarkedRows();
    m_list->EndUpdate();
    selection.Restore(*m_list, m_columns.dataRowID);
    return true;
}

QString TZVDataRowOverview::RowOrder() const
{
    // A frame without sort options counts as not ascending, so it gets "DataDate DESC".
    return IsDateAscending() ? QStringLiteral("DataDate ASC") : QStringLiteral("DataDate DESC");
}

QWidget* TZVDataRowOverview::SortOrderOptions(const QString& descendingName, const QString& ascendingName)
{
    return KeepSortOrder(new TZVSortOrderGroup(descendingName, ascendingName));
}

QWidget* TZVDataRowOverview::SortOrderOptions(const QString& descendingName, const QString& ascendingName,
                                              const TSortOrderTexts& texts)
{
    return KeepSortOrder(new TZVSortOrderGroup(descendingName, ascendingName, texts));
}

QWidget* TZVDataRowOverview::KeepSortOrder(TZVSortOrderGroup* options)
{
    m_sortOrder = options;
    connect(m_sortOrder, &TZVSortOrderGroup::OrderChanged, this, &TZVDataRowOverview::Reload);
    return m_sortOrder;
}

void TZVDataRowOverview::SetDateAscending(bool ascending)
{
    // The blocker keeps OrderChanged from reaching Reload while the choice is set by code.
    // SortOrderOptions must have run before, as m_sortOrder is null until then.
    const QSignalBlocker quiet(m_sortOrder);
    m_sortOrder->SetAscending(ascending);
}

bool TZVDataRowOverview::IsDateAscending() const
{
    return m_sortOrder && m_sortOrder->Ascending();
}

void TZVDataRowOverview::Reload()
{
    // A reload asked for while the frame is busy is dropped, not queued.
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    Load();
    // Steps in when the restored selection found no line, for example when the list was empty
    // before and now has rows.
    if (m_list->GetRowCount() > 0 && m_list->GetSelectedIndex() < 0)
        m_list->SelectFirstRow();
    // Called directly, so the preview is written again even if the same row stays selected, since
    // its content may have changed.
    FollowSelection();
    if (m_list->GetGrid().isEnabled())
        m_list->setFocus();
    UpdateButtons();
}

void TZVDataRowOverview::RefreshData()
{
    Reload();
}

void TZVDataRowOverview::DoStyleChanged(TModuleID moduleID)
{
    TZVDataRowOverviewBase::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

int TZVDataRowOverview::SelectedRowID() const
{
    return FocusedDataRowID(*m_list, m_columns.dataRowID);
}

bool TZVDataRowOverview::CanEditSelected() const
{
    // The line may be null when nothing is selected, so it is tested before GetEnabled.
    const TZVTreeListRow* line = m_list->GetRow(m_list->GetSelectedIndex());
    return m_list->GetRowCount() > 0 && line && line->GetEnabled();
}

void TZVDataRowOverview::FollowSelection()
{
    RowSelected();
    ShowPreview();
}

void TZVDataRowOverview::ShowPreview()
{
    const int id = SelectedRowID();
    // A minimised slide is cleared instead of filled, which saves fetching a row nobody sees and
    // leaves no old row behind.
    if (PreViewSlide()->IsMiniMized() || id < 0) {
        m_preview->Clear();
        return;
    }
    const TZVFrameBusyScope busy(*this);
    Module().FillPreview(*m_preview, id, -1);
}

std::unique_ptr<DataSet> TZVDataRowOverview::RowsToDeleteFrom()
{
    return Module().Facade().GetDataRows();
}

void TZVDataRowOverview::btnDeleteClick()
{
    // Decides how DeleteRows works: checked lines go through one recordset, a merely selected line
    // through the facade alone.
    const bool checked = !CheckedDataRows(*m_list, m_columns.dataRowID).isEmpty();
    const TRowIds ids = ConfirmedRowsToDelete(*m_list, m_columns.dataRowID);
    if (ids.empty())
        return;
    // The rows deleted before a save fails are announced and leave the list.
    try {
        DeleteRows(ids, checked, [this](int id) { PostDataRowDeleted(id); });
    } catch (...) {
        // The list is brought up to date even on failure, and the error then goes on to Act, which
        // shows it or lets it pass.
        Reload();
        throw;
    }
    Reload();
}

// The callback runs after storing has succeeded. With checked ids 4, 7 and 9, three records are
// deleted from the set, one SaveDataRows stores them, and then three calls follow; if that save
// throws, none of them is made.
void TZVDataRowOverview::DeleteRows(const TRowIds& ids, bool checked, const std::function<void(int dataRowId)>& deleted)
{
    const TZVDRFacade& facade = Module().Facade();
    if (checked) {
        const std::unique_ptr<DataSet> rows = RowsToDeleteFrom();
        for (int id : ids)
            if (rows->Locate(QStringLiteral("DataRowID"), id))
                rows->Delete();
        facade.SaveDataRows(*rows);
    } else {
        // Unchecked means a single selected row, so the first id is the whole set; ids must not be
        // empty here.
        facade.DeleteDataRow(*ids.begin());
    }
    for (int id : ids)
        deleted(id);
}

void TZVDataRowOverview::btnSignClick()
{
    const QList<const TZVTreeListRow*> lines = RowsToActOn(*m_list, m_columns.dataRowID);
    if (lines.isEmpty())
        return;
    const TZVDRFacade& facade = Module().Facade();
    // Lines of one row (its detail lines) sign it once.
    std::set<int> signedRows;
    for (const TZVTreeListRow* line : lines) {
        const int id = CellText(line, m_columns.dataRowID).toInt();
        // insert reports false for an id already in the set: for lines with ids 12, 12 and 15, the
        // second is skipped and two rows are signed.
        if (!signedRows.insert(id).second)
            continue;
        // Signs the version the line was loaded with, not whichever is newest on the server by
        // now.
        facade.SignDataRow(id, CellText(line, m_columns.version).toInt());
        PostDataRowSigned(id);
    }
    Reload();
}

void TZVDataRowOverview::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    AddListLinks(links);
}

void TZVDataRowOverview::AddListLinks(TZVDataRowLinkList& links)
{
    const int id = SelectedRowID();
    if (id < 0)
        return;
    TZVDataRowLink& link = links.AddLink();
    link.DataRowID = id;
    link.JournalTypeID = CellText(m_list->GetRow(m_list->GetSelectedIndex()), m_columns.journalTypeID).toInt();
}

} // namespace qor
