#pragma once

#include "ZVGridMiniFrame.h"

#include <QSize>

namespace qor {

// The casebook's newest optometry examinations on an overview page: the date, then a line each
// for the method and the acuities examined, and a row for the colour vision finding (empty when
// not examined); it stops after the examination that reaches the rows that fit. Offers "New".
class TfrmOptometryMini : public TZVGridMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{300, 100};

    explicit TfrmOptometryMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass out.
    void LoadData() override;
};

} // namespace qor
