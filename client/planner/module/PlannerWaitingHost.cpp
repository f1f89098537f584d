#include "PlannerWaitingHost.h"

#include "PlannerSettings.h"
#include "Planner_Data.h"
#include "ZVFrameData.h"
#include "ZvTerm.h"

namespace qor {

FacadeSession TPlannerWaitingHost::Session() const { return m_module.Session(); }

QList<TWaitingListChoice> TPlannerWaitingHost::WaitingLists()
{
    QList<TWaitingListChoice> lists;
    for (const TZVplannerData::TWaitingList& list : m_module.WaitingLists())
        lists.append({list.TmWaitListID, list.Name});
    return lists;
}

bool TPlannerWaitingHost::SessionUnitIsPlannerUnit() { return m_module.UnitHasPlanner(m_module.SessionUnitID()); }

int TPlannerWaitingHost::DoubleClickAction() { return TZVPlannerSettings(&m_module.SettingsRoot()).GetDoubleClickAction(); }

QString TPlannerWaitingHost::TermText(int termId)
{
    TzvTerm* term = SessionFrameData().GetTerm(termId);
    return term ? term->termName : QString();
}

// The entry previews, printouts and the appointment wish of a booking are the planner's preview,
// printout and exchange parts, which the program does not have yet: the preview stays empty,
// nothing prints (so a call marks nothing) and a booking starts from the party alone.
void TPlannerWaitingHost::RenderWaitingEntry(TfrmPreViewRich&, const QString&) {}

bool TPlannerWaitingHost::PrintWaitingEntries(const QString&, DataSet&) { return false; }

void TPlannerWaitingHost::FillExchangeFromWaitingEntry(ModuleDataExchange::TXMLQorModuleDataExchange&, const QString&) {}

} // namespace qor
