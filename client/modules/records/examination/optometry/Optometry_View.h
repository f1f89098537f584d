#pragma once

#include "ZVDataRowViewFrame.h"

namespace qor {

// One optometry examination read-only by version with the note strip; sign, edit, print the card
// ("Optometry_Card1").
class TfrmOptometryView : public TZVDataRowViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 23004;

    explicit TfrmOptometryView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
};

} // namespace qor
