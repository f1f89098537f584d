#pragma once

#include "PlannerMiniFrame.h"

namespace qor {

class IPlannerOverviewHost;
class TZVMiniColorGrid;

// "Todays appointments" in "My work": the rest of today's appointments of the party's
// care-liable user, from the planner source every planner frame shares.
class TfrmPlannerMiniMyWork : public TPlannerMiniFrame {
    Q_OBJECT
public:
    explicit TfrmPlannerMiniMyWork(IPlannerOverviewHost& host, QWidget* owner = nullptr,
                                   TZVBusDispatcher& bus = ApplicationBus());

    TZVMiniColorGrid* Grid() const { return m_grid; }

    void RefreshData() override;
    void OpenOverview() override;
    void Fill() override;

protected:
    void DoModuleNotify(int value) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int UserID() const;

    IPlannerOverviewHost& m_host;
    TZVMiniColorGrid* m_grid;
};

} // namespace qor
