#pragma once

#include "ZVDataRowViewFrame.h"

namespace qor {

// "View growth": one growth row read-only by version, its preview and note strip; sign, edit,
// print the card ("Growth_Card1").
class TfrmGrowthView : public TZVDataRowViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 15004;

    explicit TfrmGrowthView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
};

} // namespace qor
