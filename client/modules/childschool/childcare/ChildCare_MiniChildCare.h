#pragma once

#include "ZVGridMiniFrame.h"

namespace qor {

// The patient's care periods, newest first: "*" for a current one, the period and the place of
// care, as many as fit and one more.
class TfrmChildCareChildCare : public TZVGridMiniFrame {
    Q_OBJECT

public:
    explicit TfrmChildCareChildCare(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass.
    void LoadData() override;
};

} // namespace qor
