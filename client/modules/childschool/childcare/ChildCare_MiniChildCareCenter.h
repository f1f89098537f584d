#pragma once

#include "ZVGridMiniFrame.h"

namespace qor {

// The patient's centre registrations, newest first: "*" for a current one, the period and the
// centre, as many as fit and one more.
class TfrmChildCareChildCareCenter : public TZVGridMiniFrame {
    Q_OBJECT

public:
    explicit TfrmChildCareChildCareCenter(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass.
    void LoadData() override;
};

} // namespace qor
