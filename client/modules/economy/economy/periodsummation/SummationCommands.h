#pragma once

#include "ModuleCommands.h"
#include "ViewStates.h"

#include <QString>

namespace qor {

class TZVFrame;
class TZVOpenModuleCommand;
class TZVTreeList;

// What the period summation frames share.

// The command made an economy module command of the kind in the view state, with its "Name".
void SetEconomyFrameCommand(TZVOpenModuleCommand& command, TModuleCommand kind, TViewState state, const QString& name);

// Opens the session report of the focused session row of a cash session list (FillCashSessionList)
// through the frame; false on a group row or without a focused row.
bool OpenFocusedSessionReport(TZVFrame& frame, const TZVTreeList& list, int ecModuleId);

// The name of the user of a user data id (a summation's or export file's author); empty for 0.
QString UserNameOfDataId(int userDataId);

} // namespace qor
