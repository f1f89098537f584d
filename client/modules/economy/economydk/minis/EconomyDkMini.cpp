/*
 * Holds what the economy's mini panels share: the grid, the counting of rows and the moments at
 * which it is filled. LoadData measures how many rows fit, and the derived panel's Fill then calls
 * StartFill and asks NextRow before each row. RefreshData and bus messages go straight to Fill
 * with the count last measured.
 */
#include "EconomyDkMini.h"

#include "BusMessages.h"
#include "OpenModuleCommand.h"
#include "ZVColorGrid.h"

#include <QVBoxLayout>

namespace qor::economydk {

TEconomyDkMini::TEconomyDkMini(TZVEconomyDkData& module, const QString& caption, QWidget* owner)
    : TZVMiniFrame(owner), m_module(module), grdData(new TZVMiniColorGrid(this))
{
    SetModuleId(TModuleID::miEconomyDk);
    SetCaption(caption);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetDefaultRowHeight(TZVCustomMiniColorGrid::kMiniRowHeight);
    grdData->SetMoreText(tr("more..."));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grdData);
}

void TEconomyDkMini::LoadData()
{
    TZVMiniFrame::LoadData();
    m_visibleRows = grdData->CalcVisibleRows();
    Fill();
}

void TEconomyDkMini::RefreshData()
{
    Fill();
}

void TEconomyDkMini::StartFill(const QString& caption, const QList<int>& columnWidths)
{
    SetCaption(caption);
    grdData->ClearGrid();
    grdData->SetRowCount(m_visibleRows + 1);
    m_rowCounter = 0;
    grdData->SetColumnWidths(columnWidths);
}

// With 5 visible rows it answers true for rows 1 to 4 and false at 5. The counter then stands at
// 5, and a panel that sets RowCounter() + 1 rows gets 6, one more than fits.
bool TEconomyDkMini::NextRow()
{
    ++m_rowCounter;
    return m_rowCounter < m_visibleRows;
}

void TEconomyDkMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miEconomyDk));
    command.SetCommand(TModuleCommand::mcOverView);
    command.ParamCommand().ParamList().AddParam(QStringLiteral("Module"), QStringLiteral("MyWorkBill"));
    ExecuteCommand(this, command.ToString());
}

void TEconomyDkMini::DoBusMessage(uint msgNumber, TModuleID, qintptr)
{
    if (msgNumber != WM_DATAROW_CHANGED && msgNumber != WM_DATAROW_ADDED && msgNumber != WM_DATAROW_DELETED)
        return;
    Fill();
    ClearMessageQueue();
}

} // namespace qor::economydk
