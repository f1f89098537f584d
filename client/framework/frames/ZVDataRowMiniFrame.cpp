/*
 * Reloads the frame through LoadData on a refresh and on data-row messages, and opens the module's
 * overview with a command built from the module id. Each override runs the base class's part
 * first.
 */
#include "ZVDataRowMiniFrame.h"

#include "BusMessages.h"
#include "OpenModuleCommand.h"

namespace qor {

void TZVDataRowMiniFrame::RefreshData()
{
    TZVMiniFrame::RefreshData();
    LoadData();
}

void TZVDataRowMiniFrame::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(ModuleId()));
    command.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

void TZVDataRowMiniFrame::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TZVMiniFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    if (msgNumber == WM_DATAROW_CHANGED || msgNumber == WM_DATAROW_ADDED || msgNumber == WM_DATAROW_DELETED) {
        LoadData();
        // The load has just fetched the current rows, so messages still queued for this frame need
        // no further load.
        ClearMessageQueue();
    }
}

} // namespace qor
