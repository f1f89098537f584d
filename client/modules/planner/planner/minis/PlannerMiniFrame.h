#pragma once

#include "ZVMiniFrame.h"

namespace qor {

// A planner mini panel: filled when placed and on every row change, addition or deletion, with
// the queued messages then dropped; its New offer makes an appointment.
class TPlannerMiniFrame : public TZVMiniFrame {
    Q_OBJECT
public:
    explicit TPlannerMiniFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadData() override;
    QString GetNewCaption() const override;
    // The planner module's new appointment, booked from the party (a casebook's for its patient).
    void NewItem() override;
    virtual void Fill() = 0;

protected:
    void DoBusMessage(uint msgNumber, TModuleID senderModuleId, qintptr lParam) override;
};

} // namespace qor
