/*
 * Answers the patient appointments overview by forwarding each question to the planner module or
 * to the session's frame data. It holds just a reference to the module, which therefore has to
 * outlive it.
 */
#include "PlannerPatientHost.h"

#include "DataSet.h"
#include "PlannerPreviews.h"
#include "Planner_Data.h"
#include "ZVFrameData.h"
#include "ZvTerm.h"

namespace qor {

FacadeSession TPlannerPatientHost::Session() const
{
    return m_module.Session();
}

const TzvSlotCode* TPlannerPatientHost::FindCode(int codeId)
{
    return m_module.FindCode(codeId);
}

TzvUnitsCache& TPlannerPatientHost::UnitsCache()
{
    return m_module.UnitsCache();
}

QString TPlannerPatientHost::UserName(int userId)
{
    return SessionFrameData().GetUserByUserID(userId).Name();
}

QString TPlannerPatientHost::UnitName(int unitId)
{
    return m_module.UnitName(unitId).value_or(QString());
}

QString TPlannerPatientHost::TermText(int termId)
{
    TzvTerm* term = SessionFrameData().GetTerm(termId);
    // An unknown term id gives an empty text.
    return term ? term->termName : QString();
}

void TPlannerPatientHost::RenderAppointmentPreview(TfrmPreViewRich& preview, const QString& itemId, int mode, int version)
{
    // Version and mode change places here; both are integers, so the compiler would not notice a
    // mix-up.
    m_module.Previews().RenderAppointment(preview, itemId, version, mode);
}

void TPlannerPatientHost::RenderWaitingPreview(TfrmPreViewRich& preview, const QString& entryId, bool linksEnabled)
{
    // The version is fixed at -1, and the row set that the renderer returns is dropped.
    m_module.Previews().RenderWaitingEntry(preview, entryId, -1, linksEnabled);
}

} // namespace qor
