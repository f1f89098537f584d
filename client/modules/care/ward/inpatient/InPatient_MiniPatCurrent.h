#pragma once

#include "InPatientMini.h"

namespace qor {

// "Current care episode": the party's patient's current stays, newest first, four lines each:
// admission, cause, placement and care providers.
class TfrmInPatientMiniCurrent : public TInPatientMiniFrame {
    Q_OBJECT

public:
    explicit TfrmInPatientMiniCurrent(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void Refill() override;
};

} // namespace qor
