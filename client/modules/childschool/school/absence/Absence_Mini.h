#pragma once

#include "ZVGridMiniFrame.h"

namespace qor {

// The pupil's absences on the casebook's overview page, newest first: "from  -  to" and the
// cause, the current ones starred and in the marking colour; one row more than the panel shows.
class TfrmAbsenceMini : public TZVGridMiniFrame {
    Q_OBJECT

public:
    explicit TfrmAbsenceMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass out.
    void LoadData() override;
};

} // namespace qor
