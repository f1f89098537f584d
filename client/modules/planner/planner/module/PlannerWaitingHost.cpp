/*
 * Answers the waiting list's questions by forwarding each to the planner module, its settings or
 * the session's terms, and keeps no state besides the module reference, so the module must outlive
 * it.
 */
#include "PlannerWaitingHost.h"

#include "PlannerActions.h"
#include "PlannerSettings.h"
#include "Planner_Data.h"
#include "ZVFrameData.h"
#include "ZvTerm.h"

namespace qor {

FacadeSession TPlannerWaitingHost::Session() const
{
    return m_module.Session();
}

QList<TWaitingListChoice> TPlannerWaitingHost::WaitingLists()
{
    QList<TWaitingListChoice> lists;
    for (const TZVplannerData::TWaitingList& list : m_module.WaitingLists())
        lists.append({list.TmWaitListID, list.Name});
    return lists;
}

bool TPlannerWaitingHost::SessionUnitIsPlannerUnit()
{
    return m_module.UnitHasPlanner(m_module.SessionUnitID());
}

int TPlannerWaitingHost::DoubleClickAction()
{
    return TZVPlannerSettings(&m_module.SettingsRoot()).GetDoubleClickAction();
}

QString TPlannerWaitingHost::TermText(int termId)
{
    // An id without a term gives an empty text, so callers need no check of their own.
    TzvTerm* term = SessionFrameData().GetTerm(termId);
    return term ? term->termName : QString();
}

IPlannerAppointmentActions& TPlannerWaitingHost::Actions()
{
    return m_module.Actions();
}

IPlannerPatientOverViewHost& TPlannerWaitingHost::PatientOverviewHost()
{
    return *m_module.PatientOverviewHost();
}

} // namespace qor
