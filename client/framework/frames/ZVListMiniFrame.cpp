#include "ZVListMiniFrame.h"

#include "BusMessages.h"
#include "OpenModuleCommand.h"
#include "ZVMiniStringGrid.h"

#include <QVBoxLayout>

namespace qor {

TZVListMiniFrame::TZVListMiniFrame(QWidget* owner, TZVBusDispatcher& bus, TModuleID moduleId, const QString& caption,
                                   const QString& gridName, const QList<int>& columnWidths)
    : TZVMiniFrame(owner, bus), m_grid(new TZVMiniStringGrid(this))
{
    SetCaption(caption);
    SetModuleId(moduleId);
    SetEnabledMark(true);
    m_grid->setObjectName(gridName);
    m_grid->SetMoreText(tr("more..."));
    m_grid->SetColCount(int(columnWidths.size()));
    for (int column = 0; column < columnWidths.size(); ++column)
        m_grid->SetColWidth(column, columnWidths[column]);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void TZVListMiniFrame::RefreshData()
{
    TZVMiniFrame::RefreshData();
    LoadData();
}

void TZVListMiniFrame::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(ModuleId()));
    command.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

void TZVListMiniFrame::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TZVMiniFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    if (msgNumber == WM_DATAROW_CHANGED || msgNumber == WM_DATAROW_ADDED || msgNumber == WM_DATAROW_DELETED) {
        LoadData();
        ClearMessageQueue();
    }
}

} // namespace qor
