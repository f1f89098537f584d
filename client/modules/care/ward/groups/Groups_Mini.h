#pragma once

#include "ZVMiniFrame.h"

namespace qor {

class TZVMiniStringGrid;

// The upcoming group appointments on an overview page: in "My work" the logged-in user's, in a
// casebook or patient administration its patient's, the start and the group, as many as fit and
// one more. Activating it opens the groups overview; its new item is a group.
class TfrmGroupsMini : public TZVMiniFrame {
    Q_OBJECT

public:
    explicit TfrmGroupsMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVMiniStringGrid& Grid() const { return *m_grid; }
    void LoadAppointments();

    // TZVMiniFrame
    void LoadData() override;
    void RefreshData() override;
    void OpenOverview() override;
    void NewItem() override;
    QString GetNewCaption() const override;

protected:
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;

private:
    TZVMiniStringGrid* m_grid;
};

} // namespace qor
