#pragma once

#include "ZVDataRowViewFrame.h"

namespace qor {

// One summary read-only by version with the note strip; sign, edit, print the card
// ("Summary_Card1"). The paper fills the work space down to 20 pixels above the strip.
class TfrmSummaryView : public TZVDataRowViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 10004;
    static constexpr int kStripGap = 20;

    explicit TfrmSummaryView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

protected:
    void RowShown() override;
};

} // namespace qor
