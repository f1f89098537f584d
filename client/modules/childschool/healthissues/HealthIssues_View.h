#pragma once

#include "ZVDataRowViewFrame.h"

namespace qor {

// One health issue read-only by version with the note strip; sign, edit, print the card
// ("HealthIssues_Card1").
class TfrmHealthIssuesView : public TZVDataRowViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 22004;

    explicit TfrmHealthIssuesView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
};

} // namespace qor
