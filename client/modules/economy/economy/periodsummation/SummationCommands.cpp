/*
 * Fills open-module commands for the economy module and runs the one that opens a session's
 * report. OpenFocusedSessionReport lets SetEconomyFrameCommand set the module, kind, view state
 * and "Name", then adds its own parameters and hands the finished command to the frame as text.
 */
#include "SummationCommands.h"

#include "CashSessionList.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "ZVFrame.h"
#include "ZVFrameData.h"
#include "ZVTreeList.h"
#include "ZVTreeListRow.h"

namespace qor {

void SetEconomyFrameCommand(TZVOpenModuleCommand& command, TModuleCommand kind, TViewState state, const QString& name)
{
    command.SetModuleID(ModuleIDToInt(TModuleID::miEconomy));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(state);
    command.ParamCommand().ParamList().AddParam(QStringLiteral("Name"), name);
}

bool OpenFocusedSessionReport(TZVFrame& frame, const TZVTreeList& list, int ecModuleId)
{
    const int selected = list.GetSelectedIndex();
    // A negative index means that no row is focused. It becomes a null row, so one test below
    // turns away both that case and a group row.
    const TZVTreeListRow* row = selected < 0 ? nullptr : list.GetRow(selected);
    if (!row || row->GetIsGroup())
        return false;
    TZVOpenModuleCommand command;
    SetEconomyFrameCommand(command, TModuleCommand::mcOverView, TViewState::vsView, QStringLiteral("SessionReport"));
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("EcModuleID"), QString::number(ecModuleId));
    params.AddParam(QStringLiteral("EcCashRegID"), CellText(row, cscCashRegID));
    params.AddParam(QStringLiteral("EcCashRegName"), CellText(row, cscCashRegName));
    params.AddParam(QStringLiteral("SessionID"), CellText(row, cscSessionID));
    frame.ExecuteCommand(&frame, command.ToString());
    return true;
}

QString UserNameOfDataId(int userDataId)
{
    // An id of 0 or less gives an empty name without asking the session data.
    return userDataId > 0 ? SessionFrameData().GetUserByDataID(userDataId).Name() : QString();
}

} // namespace qor
