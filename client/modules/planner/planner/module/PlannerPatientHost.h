#pragma once

#include "PlannerPatientOverView.h"

namespace qor {

class TZVplannerData;

// What the patient appointments overview asks of the planner module, answered from the module's
// shared objects and the session.
class TPlannerPatientHost final : public IPlannerPatientOverViewHost {
public:
    explicit TPlannerPatientHost(TZVplannerData& module) : m_module(module) {}

    FacadeSession Session() const override;
    const TzvSlotCode* FindCode(int codeId) override;
    TzvUnitsCache& UnitsCache() override;
    QString UserName(int userId) override;
    QString UnitName(int unitId) override;
    QString TermText(int termId) override;
    void RenderAppointmentPreview(TfrmPreViewRich& preview, const QString& itemId, int mode, int version) override;
    void RenderWaitingPreview(TfrmPreViewRich& preview, const QString& entryId, bool linksEnabled) override;

private:
    TZVplannerData& m_module;
};

} // namespace qor
