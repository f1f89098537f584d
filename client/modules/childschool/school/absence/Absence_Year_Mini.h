#pragma once

#include "ZVGridMiniFrame.h"

namespace qor {

// The pupil's absence days (and hours, when any were given) per school year on the casebook's
// overview page; one row more than the panel shows.
class TfrmAbsenceMiniYear : public TZVGridMiniFrame {
    Q_OBJECT

public:
    explicit TfrmAbsenceMiniYear(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass out.
    void LoadData() override;
};

} // namespace qor
