#include "PlannerPatientHost.h"

#include "Planner_Data.h"
#include "ZVFrameData.h"
#include "ZvTerm.h"

namespace qor {

FacadeSession TPlannerPatientHost::Session() const { return m_module.Session(); }

const TzvSlotCode* TPlannerPatientHost::FindCode(int codeId) { return m_module.FindCode(codeId); }

TzvUnitsCache& TPlannerPatientHost::UnitsCache() { return m_module.UnitsCache(); }

QString TPlannerPatientHost::UserName(int userId) { return SessionFrameData().GetUserByUserID(userId).Name(); }

QString TPlannerPatientHost::UnitName(int unitId) { return m_module.UnitName(unitId).value_or(QString()); }

QString TPlannerPatientHost::TermText(int termId)
{
    TzvTerm* term = SessionFrameData().GetTerm(termId);
    return term ? term->termName : QString();
}

// The appointment and waiting-entry previews are rendered by the planner's preview part, which the
// program does not have yet: the preview stays empty.
void TPlannerPatientHost::RenderAppointmentPreview(TfrmPreViewRich&, const QString&, int, int) {}

void TPlannerPatientHost::RenderWaitingPreview(TfrmPreViewRich&, const QString&, bool) {}

} // namespace qor
