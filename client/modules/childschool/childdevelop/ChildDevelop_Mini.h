#pragma once

#include "ZVGridMiniFrame.h"

#include <QSize>

namespace qor {

// The casebook's examinations on an overview page, newest first: the date and the type name,
// one row more than fit showing "more...".
class TfrmChildDevelopMini : public TZVGridMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{180, 96};

    explicit TfrmChildDevelopMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass.
    void LoadData() override;
};

} // namespace qor
