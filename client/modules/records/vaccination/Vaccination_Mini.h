#pragma once

#include "ZVListMiniFrame.h"

namespace qor {

// The patient's latest vaccinations on the casebook's overview page: date, vaccine and its
// diseases; doses not taken are left out. Asks for one row more than fit, so the grid can show
// "more...".
class TfrmVaccinationMini : public TZVListMiniFrame {
    Q_OBJECT

public:
    explicit TfrmVaccinationMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass out.
    void LoadData() override;
};

} // namespace qor
