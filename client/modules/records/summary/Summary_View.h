#pragma once

#include "ZVDataRowViewFrame.h"

namespace qor {

// One summary read-only by version with the note strip; sign, edit, print the card
// ("Summary_Card1"). The paper, in the window colour, fills the work space down to 20 pixels
// above the strip and grows with a longer summary.
class TfrmSummaryView : public TZVDataRowViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 10004;
    static constexpr int kStripGap = 20;
    static constexpr QSize kPaperSize{689, 400};
    static constexpr int kPaperMinimumHeight = 249;

    explicit TfrmSummaryView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

protected:
    void RowShown() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitPaper();
};

} // namespace qor
