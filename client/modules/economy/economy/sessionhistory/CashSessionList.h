#pragma once

#include <functional>

#include <QString>

namespace qor {

class DataSet;
class TZVTreeList;

// The columns of a cash session list.
enum TCashSessionColumn { cscSessionID = 0, cscStart, cscStop, cscDiff, cscClosedBy, cscCashRegID, cscCashRegName, cscCount };

// expandedCashRegId of FillCashSessionList that expands every group.
inline constexpr int kExpandAllCashRegisters = -1;

// Fills the list with the closed sessions (GetClosedCashSessions) under one bold group row per
// cash register, in their order: "Session ID", "Start", "Stop", "Diff", "Closed by" and the hidden
// cash register id and name. Only the group of expandedCashRegId starts expanded, or every group
// for kExpandAllCashRegisters.
void FillCashSessionList(TZVTreeList& list, DataSet& sessions, int expandedCashRegId,
                         const std::function<QString(int userId)>& userName);

} // namespace qor
