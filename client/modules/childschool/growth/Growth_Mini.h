#pragma once

#include "ZVGridMiniFrame.h"

#include <QSize>

namespace qor {

// The casebook's newest growth measurements on an overview page, newest first: date, height
// and weight; one row more than fit, showing "more...".
class TfrmGrowthMini : public TZVGridMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{190, 100};

    explicit TfrmGrowthMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass.
    void LoadData() override;
};

} // namespace qor
