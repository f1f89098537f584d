#pragma once

#include "ZVMiniFrame.h"

namespace qor {

class TZVMiniStringGrid;

// The user's draft counts in a mini panel: "Drafts written by me" and "My draft records".
class TfrmDraftMini : public TZVMiniFrame {
    Q_OBJECT

public:
    explicit TfrmDraftMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadData() override;
    void OpenOverview() override;
    void RefreshData() override;

    TZVMiniStringGrid* Grid() const { return m_grid; }

protected:
    // Rows changed, added or deleted reload and drop the queued messages; others are ignored.
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;

private:
    void Reload();

    TZVMiniStringGrid* m_grid;
};

} // namespace qor
