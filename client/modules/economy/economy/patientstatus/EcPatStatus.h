#pragma once

#include "ZVMiniFrame.h"

namespace qor {

class TZVMiniColorGrid;

// "Economy - discount/status": the mini panel of a patient's overview page listing the
// patient's current rebates and statuses in the economy modules; the module's name is shown
// only when they belong to more than one module. Activating it opens the economy overview.
class TfrmEcPatStatus : public TZVMiniFrame {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 16;

    explicit TfrmEcPatStatus(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadData() override;
    void RefreshData() override;
    void OpenOverview() override;

    TZVMiniColorGrid& Grid() const { return *m_grid; }

protected:
    // Changed, added and deleted data rows fill the grid again.
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;

private:
    void FillGrid();

    TZVMiniColorGrid* m_grid;
};

} // namespace qor
