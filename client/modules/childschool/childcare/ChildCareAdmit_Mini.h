#pragma once

#include "ZVGridMiniFrame.h"

namespace qor {

// The facts of the patient's (first) admission to child health care, one caption and value per
// row, each only when it is known, as many as fit.
class TfrmChildCareAdmint_Mini : public TZVGridMiniFrame {
    Q_OBJECT

public:
    explicit TfrmChildCareAdmint_Mini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass.
    void LoadData() override;
};

} // namespace qor
