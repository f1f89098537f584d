#include "ZVGridMiniFrame.h"

#include "BusMessages.h"
#include "OpenModuleCommand.h"
#include "ZVMiniStringGrid.h"

#include <QVBoxLayout>

namespace qor {

TZVGridMiniFrame::TZVGridMiniFrame(QWidget* owner, const QString& gridName, const QList<int>& columnWidths,
                                   TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus), m_grid(new TZVMiniStringGrid(this))
{
    m_grid->setObjectName(gridName);
    m_grid->SetMoreText(tr("more..."));
    m_grid->SetColCount(int(columnWidths.size()));
    for (int column = 0; column < columnWidths.size(); ++column)
        m_grid->SetColWidth(column, columnWidths[column]);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void TZVGridMiniFrame::RefreshData()
{
    TZVMiniFrame::RefreshData();
    LoadData();
}

void TZVGridMiniFrame::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(ModuleId()));
    command.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

void TZVGridMiniFrame::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TZVMiniFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    if (msgNumber == WM_DATAROW_CHANGED || msgNumber == WM_DATAROW_ADDED || msgNumber == WM_DATAROW_DELETED) {
        LoadData();
        ClearMessageQueue();
    }
}

} // namespace qor
