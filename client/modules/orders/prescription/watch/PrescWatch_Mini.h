#pragma once

#include "ZVMiniFrame.h"

namespace qor {

class TZVMiniColorGrid;

// "Telephone prescriptions (SV)" in a mini panel: "Total" and the sum, then the waiting rows of
// the session's unit per pharmacy, as far as they fit. Activating it opens the overview.
class TfrmPrescWatchMini : public TZVMiniFrame {
    Q_OBJECT

public:
    explicit TfrmPrescWatchMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadData() override;
    void OpenOverview() override;
    void RefreshData() override;

    TZVMiniColorGrid* Grid() const { return m_grid; }

protected:
    // Rows of prescriptions, aid forms or this module changed, added or deleted: refill, drop
    // the queue.
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;

private:
    void Fill();
    void AddRow(const QString& name, int count, bool bold);

    TZVMiniColorGrid* m_grid;
};

} // namespace qor
