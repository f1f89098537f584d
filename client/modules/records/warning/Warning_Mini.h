#pragma once

#include "ZVGridMiniFrame.h"

#include <QSize>

namespace qor {

// The current warnings of the casebook on its overview page, newest first: date, ATC code and
// text, one row more than fit showing "more...".
class TfrmWarningMini : public TZVGridMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{340, 90};

    explicit TfrmWarningMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass out.
    void LoadData() override;
};

} // namespace qor
