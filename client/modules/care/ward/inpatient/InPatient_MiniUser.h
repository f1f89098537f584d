#pragma once

#include "InPatientMini.h"

namespace qor {

// "Inpatients" in "My work": per ward of the user's unit its patients in care and, in brackets,
// those of which the user is a care provider.
class TfrmInPatientMiniUser : public TInPatientMiniFrame {
    Q_OBJECT

public:
    explicit TfrmInPatientMiniUser(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void Refill() override;
};

} // namespace qor
