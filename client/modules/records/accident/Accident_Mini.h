#pragma once

#include "ZVGridMiniFrame.h"

#include <QSize>

namespace qor {

// The casebook's latest accidents on an overview page, newest first: date of accident, event and
// body parts, one row more than fit showing "more...".
class TfrmAccidentMini : public TZVGridMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{401, 96};

    explicit TfrmAccidentMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass.
    void LoadData() override;
};

} // namespace qor
