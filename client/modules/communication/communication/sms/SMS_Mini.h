#pragma once

#include "ZVMiniFrame.h"

namespace qor {

class TZVMiniStringGrid;

// "SMS" on overview pages: the newest records, one line each (date, time, "to" and the
// receiver; in the user's container also "regarding" and the patient), as many as fit and one
// more for "more...". Activating it opens the SMS overview.
class TfrmSMSMini : public TZVMiniFrame {
    Q_OBJECT

public:
    explicit TfrmSMSMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadData() override;
    void OpenOverview() override;
    void RefreshData() override;
    void CreateEvents() override;

    TZVMiniStringGrid* Grid() const { return m_grid; }

protected:
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    // Row changed, added and deleted: reload and drop what is queued.
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;

private:
    bool InUserContainer() const;
    void Reload();

    TZVMiniStringGrid* m_grid;
};

} // namespace qor
