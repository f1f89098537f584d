#pragma once

#include "ZVGridMiniFrame.h"

#include <QSize>

namespace qor {

// The casebook's latest certificates on an overview page, newest first: the period, the form with
// its number and whether it continues a chain; one row more than fit shows "more...".
class TfrmSickLeaveLvMini : public TZVGridMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{321, 96};

    explicit TfrmSickLeaveLvMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass.
    void LoadData() override;
};

// Installs the mini panel as the module's; true once done.
bool RegisterSickLeaveLvMini();

} // namespace qor
