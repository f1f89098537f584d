#pragma once

#include "ZVMiniFrame.h"

namespace qor {
class TZVEconomyDkData;
class TZVMiniColorGrid;
} // namespace qor

namespace qor::economydk {

// "Bills : ToDo": per agreement of the logged-in user, the bills to complete, to invoice and to
// bill collectively; one row more than fits shows "more...". Activating it opens the My work
// bill list.
class TfrmEconomyDkMiniBillsToDo : public TZVMiniFrame {
    Q_OBJECT

public:
    static inline const QList<int> kColumnWidths{75, 70, 70, 92};

    explicit TfrmEconomyDkMiniBillsToDo(TZVEconomyDkData& module, QWidget* owner = nullptr);

    void LoadData() override;
    void RefreshData() override;
    void OpenOverview() override;
    void Fill();
    TZVMiniColorGrid& Grid() const { return *grdData; }

protected:
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;

private:
    // One row more; whether it still fits.
    bool NextRow();

    TZVEconomyDkData& m_module;
    TZVMiniColorGrid* grdData;
    int m_visibleRows = 0;
    int m_rowCounter = 0;
};

} // namespace qor::economydk
