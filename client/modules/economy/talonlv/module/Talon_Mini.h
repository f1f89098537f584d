#pragma once

#include "ZVGridMiniFrame.h"

namespace qor {

// "Talon" on a casebook's overview page: the patient's talons that are not reported, the latest
// start first, with start date, end date and main diagnosis code.
class TfrmTalonMini : public TZVGridMiniFrame {
    Q_OBJECT

public:
    explicit TfrmTalonMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass.
    void LoadData() override;
};

// "Talon" in "My work": the session unit's open talons, those open for more than 30 days and the
// closed ones not yet sent.
class TfrmTalonMiniUser : public TZVGridMiniFrame {
    Q_OBJECT

public:
    explicit TfrmTalonMiniUser(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass.
    void LoadData() override;
};

} // namespace qor
