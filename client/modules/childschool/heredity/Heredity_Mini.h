#pragma once

#include "ZVGridMiniFrame.h"

#include <QSize>

namespace qor {

// The casebook's newest heredity rows on an overview page, in the order the facade gives them:
// date, term, the relatives or "Risk"; it asks for one row more than fit, that one showing
// "more...".
class TfrmHeredityMini : public TZVGridMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{300, 100};

    explicit TfrmHeredityMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass out.
    void LoadData() override;
};

} // namespace qor
