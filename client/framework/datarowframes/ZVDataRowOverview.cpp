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

namespace qor {

TZVDataRowOverview::TZVDataRowOverview(QWidget* owner, TModuleID moduleId, const QString& caption,
                                       TDataRowListColumns columns, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus),
      m_columns(columns),
      m_list(Named(new TZVTreeList, QStringLiteral("TreeList"))),
      m_preview(Named(new TfrmDataRowPreViewRich, QStringLiteral("frmPreview")))
{
    StartOverview(caption, QStringLiteral("btnAvbryt"));
    SetModuleId(moduleId);
    SetCanPrint(true);
    const struct {
        const char* name;
        QString caption;
        int tag;
    } buttons[] = {{"btnNew", tr("&New"), 1}, {"btnEdit", tr("&Edit"), 2},      {"btnView", tr("&View"), 3},
                   {"btnSign", tr("Si&gn"), 4}, {"btnDelete", tr("&Delete"), 5}};
    QList<QToolButton*> made;
    for (const auto& button : buttons) {
        made << AddTextToolButton(*ToolBar(), QString::fromLatin1(button.name), button.caption);
        SetToolButtonTag(*made.last(), button.tag);
    }
    m_btnNew = made[0];
    m_btnEdit = made[1];
    m_btnDelete = made[4];
    connect(made[0], &QToolButton::clicked, this,
            [this] { Module().RunCommand(TModuleCommand::mcNew, TViewState::vsNew, -1); });
    connect(made[1], &QToolButton::clicked, this, [this] { OpenSelected(TModuleCommand::mcEdit, TViewState::vsEdit); });
    connect(made[2], &QToolButton::clicked, this, [this] { OpenSelected(TModuleCommand::mcView, TViewState::vsView); });
    connect(made[3], &QToolButton::clicked, this, [this] { Act([this] { btnSignClick(); }); });
    connect(made[4], &QToolButton::clicked, this, [this] { Act([this] { btnDeleteClick(); }); });
}

TZVDataRowOverview::~TZVDataRowOverview() = default;

QToolButton* TZVDataRowOverview::InsertButton(TPlaceBefore before, const QString& name, const QString& caption, int tag)
{
    QToolButton* button = NewTextToolButton(ToolBar(), name, caption);
    SetToolButtonTag(*button, tag);
    const QToolButton* anchor = before == TPlaceBefore::Edit ? m_btnEdit : m_btnDelete;
    for (QAction* entry : ToolBar()->actions())
        if (ToolBar()->widgetForAction(entry) == anchor) {
            ToolBar()->insertWidget(entry, button);
            break;
        }
    return button;
}

void TZVDataRowOverview::PlaceList(QWidget* options, TPreviewSelection selection)
{
    PlaceBelowSlideTop(*m_preview);
    PlaceOverviewList(*m_list, options ? options : new QLabel, m_preview);
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateButtons(); },
                                  .open = [this] { return OpenSelected(TModuleCommand::mcView, TViewState::vsView); },
                                  .showPreview = [this] { Act([this] { FollowSelection(); }); },
                                  .selection = selection});
}

IDataRowFrameModule& TZVDataRowOverview::Module() const
{
    return DataRowFrameModuleOf(*this);
}

void TZVDataRowOverview::InitializeFrame()
{
    m_list->ApplyWorkspaceColors();
    TZVSlideFrame::InitializeFrame();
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
    const TListSelection selection = TListSelection::Of(*m_list, m_columns.dataRowID);
    m_list->BeginUpdate();
    m_list->Clear();
    const TZVFrameBusyScope busy(*this);
    std::unique_ptr<DataSet> rows;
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
    rows->SetSort(RowOrder());
    for (rows->First(); !rows->Eof(); rows->Next())
        AddLine(*rows);
    LinesAdded();
    m_list->EndUpdate();
    selection.Restore(*m_list, m_columns.dataRowID);
    return true;
}

QString TZVDataRowOverview::RowOrder() const
{
    return IsDateAscending() ? QStringLiteral("DataDate ASC") : QStringLiteral("DataDate DESC");
}

QWidget* TZVDataRowOverview::SortOrderOptions(const QString& descendingName, const QString& ascendingName)
{
    m_sortOrder = new TZVSortOrderGroup(descendingName, ascendingName);
    connect(m_sortOrder, &TZVSortOrderGroup::OrderChanged, this, &TZVDataRowOverview::Reload);
    return m_sortOrder;
}

void TZVDataRowOverview::SetDateAscending(bool ascending)
{
    const QSignalBlocker quiet(m_sortOrder);
    m_sortOrder->SetAscending(ascending);
}

bool TZVDataRowOverview::IsDateAscending() const
{
    return m_sortOrder && m_sortOrder->Ascending();
}

void TZVDataRowOverview::Reload()
{
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    Load();
    if (m_list->GetRowCount() > 0 && m_list->GetSelectedIndex() < 0)
        m_list->SelectFirstRow();
    FollowSelection();
    if (m_list->GetGrid().isEnabled())
        m_list->setFocus();
    UpdateButtons();
}

void TZVDataRowOverview::RefreshData()
{
    Reload();
}

void TZVDataRowOverview::DoDataRowChanged(TModuleID, int)
{
    Reload();
}

void TZVDataRowOverview::DoDataRowSigned(TModuleID, int)
{
    Reload();
}

void TZVDataRowOverview::DoDataRowAdded(TModuleID, int)
{
    Reload();
}

void TZVDataRowOverview::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

void TZVDataRowOverview::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateButtons();
}

int TZVDataRowOverview::SelectedRowID() const
{
    return FocusedDataRowID(*m_list, m_columns.dataRowID);
}

void TZVDataRowOverview::UpdateButtons()
{
    if (!Party())
        return;
    const TZVTreeListRow* line = m_list->GetRow(m_list->GetSelectedIndex());
    const bool hasRows = m_list->GetRowCount() > 0;
    ApplyToolButtonStates(*ToolBar(), UpdateOverviewToolBar({.party = Party()->Rights(),
                                                             .canEdit = hasRows && line && line->GetEnabled(),
                                                             .rowId = hasRows ? SelectedRowID() : -1,
                                                             .moduleId = ModuleId()}));
    AdjustButtons();
    SetCanCopyLink(hasRows && SelectedRowID() >= 0);
}

void TZVDataRowOverview::FollowSelection()
{
    RowSelected();
    ShowPreview();
}

void TZVDataRowOverview::ShowPreview()
{
    const int id = SelectedRowID();
    if (PreViewSlide()->IsMiniMized() || id < 0) {
        m_preview->Clear();
        return;
    }
    const TZVFrameBusyScope busy(*this);
    Module().FillPreview(*m_preview, id, -1);
}

void TZVDataRowOverview::Act(const std::function<void()>& action)
{
    if (ReportsFailures())
        ReportingFailures(action);
    else
        action();
}

bool TZVDataRowOverview::OpenSelected(TModuleCommand command, TViewState viewState)
{
    const int id = SelectedRowID();
    if (id < 0)
        return false;
    Module().RunCommand(command, viewState, id);
    return true;
}

std::unique_ptr<DataSet> TZVDataRowOverview::RowsToDeleteFrom()
{
    return Module().Facade().GetDataRows();
}

void TZVDataRowOverview::btnDeleteClick()
{
    const bool checked = !CheckedDataRows(*m_list, m_columns.dataRowID).isEmpty();
    const std::set<int> ids = ConfirmedRowsToDelete(*m_list, m_columns.dataRowID);
    if (ids.empty())
        return;
    for (int id : DeleteRows(ids, checked))
        PostDataRowDeleted(id);
    Reload();
}

std::set<int> TZVDataRowOverview::DeleteRows(const std::set<int>& ids, bool checked)
{
    const TZVDRFacade& facade = Module().Facade();
    if (checked) {
        const std::unique_ptr<DataSet> rows = RowsToDeleteFrom();
        for (int id : ids)
            if (rows->Locate(QStringLiteral("DataRowID"), id))
                rows->Delete();
        facade.SaveDataRows(*rows);
    } else {
        facade.DeleteDataRow(*ids.begin());
    }
    return ids;
}

void TZVDataRowOverview::btnSignClick()
{
    const QList<const TZVTreeListRow*> lines = RowsToActOn(*m_list, m_columns.dataRowID);
    if (lines.isEmpty())
        return;
    const TZVDRFacade& facade = Module().Facade();
    for (const TZVTreeListRow* line : lines) {
        const int id = CellText(line, m_columns.dataRowID).toInt();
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
