#pragma once

#include "ZVFrame.h"

namespace qor {

class IPlannerPatientOverViewHost;
class TPlannerPatientOverViewFrame;

// The casebook's planner overview: the party's patient's appointments and waiting-list entries.
class TfrmplannerPatientOverview : public TZVFrame {
    Q_OBJECT
public:
    TfrmplannerPatientOverview(IPlannerPatientOverViewHost& host, QWidget* owner = nullptr,
                               TZVBusDispatcher& bus = ApplicationBus());

    TPlannerPatientOverViewFrame& Appointments() const { return *m_appointments; }

    void InitializeFrame() override;
    void RefreshData() override;
    void TogglePreview() override;

private:
    TPlannerPatientOverViewFrame* m_appointments;
};

} // namespace qor
