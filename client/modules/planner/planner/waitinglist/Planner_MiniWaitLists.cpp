/*
 * Shows a short summary of the waiting lists in a three-column mini grid and sends the planner
 * commands that open the full overview or a new entry. Loading, refreshing and incoming data row
 * messages lead to the same rebuild, which clears the grid and reads the summary again through the
 * facade. Nothing is kept between rebuilds except the grid itself.
 */
#include "Planner_MiniWaitLists.h"

#include "BusMessages.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "OpenModuleCommand.h"
#include "TmWaitListFacade.h"
#include "WaitingListHost.h"
#include "ZVColorGrid.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFrameData.h"

#include <QVBoxLayout>

#include <algorithm>

namespace qor {

TfrmPlannerMiniWaitList::TfrmPlannerMiniWaitList(IWaitingListHost& host, QWidget* owner, TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus), m_host(host), m_grid(new TZVMiniColorGrid(this))
{
    SetModuleId(TModuleID::miPlanner);
    SetCaption(tr("Waiting lists"));
    SetOffersNew(true);
    m_grid->setObjectName(QStringLiteral("grdData"));
    m_grid->SetColCount(3);
    const int widths[] = {140, 85, 85};
    for (int column = 0; column < 3; ++column)
        m_grid->SetColWidth(column, widths[column]);
    for (int column : {1, 2})
        m_grid->GetCol(column).Alignment = TColAlignment::Center;
    m_grid->SetDefaultRowHeight(16);
    m_grid->SetMoreText(QStringLiteral("mer..."));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void TfrmPlannerMiniWaitList::LoadData()
{
    Reload();
}

void TfrmPlannerMiniWaitList::RefreshData()
{
    Reload();
}

void TfrmPlannerMiniWaitList::Reload()
{
    // Starts again with the heading row alone, so the headings also show when the summary holds no
    // lists.
    m_grid->ClearGrid();
    m_grid->SetRowCount(1);
    for (const auto& [column, text] : {std::pair{1, tr("To call/book")}, {2, tr("Due")}}) {
        TZVCell& cell = m_grid->GetCell(column, 0);
        cell.SetText(text);
        // The font is taken as a copy, changed and set back, which keeps the cell's other font
        // settings.
        QFont bold = cell.GetFont();
        bold.setBold(true);
        cell.SetFont(bold);
    }
    auto lists = FacadeProxy::Call(m_host.Session(), TmWaitListFacade::GetListSummary);
    // One visible row goes to the headings: with 6 visible rows at most 5 lists are shown. The
    // lower bound of 0 covers a grid too small for even the heading row.
    const int fitting = std::max(m_grid->CalcVisibleRows() - 1, 0);
    TZVFrameData* frameData = FrameData();
    int row = 0;
    for (lists->First(); !lists->Eof() && row < fitting; lists->Next()) {
        ++row;
        // The row has to exist before its cells are written, so the grid grows one row at a time.
        m_grid->SetRowCount(row + 1);
        m_grid->GetCell(0, row).SetText(lists->FieldByName(QStringLiteral("Name")).AsString());
        m_grid->GetCell(1, row).SetText(lists->FieldByName(QStringLiteral("ItemCount")).AsString());
        TZVCell& due = m_grid->GetCell(2, row);
        due.SetText(lists->FieldByName(QStringLiteral("ItemPassed")).AsString());
        // A list with passed entries gets a bold count. The highlight colour comes on top only
        // when frame data is available.
        if (lists->FieldByName(QStringLiteral("ItemPassed")).AsInteger() > 0) {
            QFont bold = due.GetFont();
            bold.setBold(true);
            due.SetFont(bold);
            if (frameData)
                due.SetFontColor(frameData->FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor());
        }
    }
}

void TfrmPlannerMiniWaitList::RunPlannerCommand(TModuleCommand kind, TViewState viewState, const QString& name,
                                                const QString& value)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miPlanner));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(viewState);
    command.ParamCommand().ParamList().AddParam(name, value);
    ExecuteCommand(this, command.ToString());
}

void TfrmPlannerMiniWaitList::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    RunPlannerCommand(TModuleCommand::mcOverView, TViewState::vsNone, QStringLiteral("OverViewType"),
                      QStringLiteral("WaitingList"));
}

void TfrmPlannerMiniWaitList::NewItem()
{
    RunPlannerCommand(TModuleCommand::mcNew, TViewState::vsNew, QStringLiteral("EditType"), QStringLiteral("eWaitingItem"));
}

void TfrmPlannerMiniWaitList::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TZVMiniFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    // Only changed, added or deleted rows call for a rebuild. The sender is not checked, so such a
    // message from another module reloads the grid as well.
    if (msgNumber != WM_DATAROW_CHANGED && msgNumber != WM_DATAROW_ADDED && msgNumber != WM_DATAROW_DELETED)
        return;
    Reload();
    ClearMessageQueue();
}

} // namespace qor
