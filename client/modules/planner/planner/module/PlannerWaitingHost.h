#pragma once

#include "WaitingListHost.h"

namespace qor {

class TZVplannerData;

// What the waiting list asks of the planner module, answered from the module's shared objects,
// its settings and the session.
class TPlannerWaitingHost final : public IWaitingListHost {
public:
    explicit TPlannerWaitingHost(TZVplannerData& module) : m_module(module) {}

    FacadeSession Session() const override;
    QList<TWaitingListChoice> WaitingLists() override;
    bool SessionUnitIsPlannerUnit() override;
    int DoubleClickAction() override;
    QString TermText(int termId) override;
    IPlannerAppointmentActions& Actions() override;
    IPlannerPatientOverViewHost& PatientOverviewHost() override;

private:
    TZVplannerData& m_module;
};

} // namespace qor
