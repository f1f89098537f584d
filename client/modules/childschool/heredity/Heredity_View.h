#pragma once

#include "ZVDataRowViewFrame.h"

namespace qor {

// One heredity row read-only by version with the note strip; sign, edit, print the card
// ("Heredity_Card1").
class TfrmHeredityView : public TZVDataRowViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 26004;

    explicit TfrmHeredityView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
};

} // namespace qor
