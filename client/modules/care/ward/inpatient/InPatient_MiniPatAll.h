#pragma once

#include "InPatientMini.h"

namespace qor {

// "Care episodes": every stay of the party's patient, newest first, a current one marked "*",
// with its period and registering unit.
class TfrmInPatientMiniPatAll : public TInPatientMiniFrame {
    Q_OBJECT

public:
    explicit TfrmInPatientMiniPatAll(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void Refill() override;
};

} // namespace qor
