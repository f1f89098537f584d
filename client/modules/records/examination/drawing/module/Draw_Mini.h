#pragma once

#include "ZVGridMiniFrame.h"

#include <QSize>

namespace qor {

// The casebook's drawings on an overview page, newest DataDate first: date and name; one row more
// than fit, that one showing "more...".
class TfrmDrawMini : public TZVGridMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{220, 100};

    explicit TfrmDrawMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass out.
    void LoadData() override;
};

} // namespace qor
