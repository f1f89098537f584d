#pragma once

#include "ZVMiniFrame.h"

namespace qor {

class TZVMiniStringGrid;

// What the Swedish and international prescription mini panels share: a grid of date and text
// per row with "more..." below the rows that fit, filled on load, refresh and the module's row
// messages; activating it opens the module's overview.
class TfrmMedicationMini : public TZVMiniFrame {
    Q_OBJECT

public:
    void LoadData() override;
    void OpenOverview() override;
    void RefreshData() override;
    QString GetNewCaption() const override;

    TZVMiniStringGrid* Grid() const { return m_grid; }

protected:
    TfrmMedicationMini(QWidget* owner, TZVBusDispatcher& bus, TModuleID moduleId, const QString& caption);

    // Clears the grid and fills it again.
    virtual void Fill() = 0;
    // The module's rows changed, were added or deleted: refill, drop the queue.
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;

    TZVMiniStringGrid* const m_grid;

private:
    const TModuleID m_moduleId;
};

} // namespace qor
