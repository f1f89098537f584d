#pragma once

#include "ZVDataRowViewFrame.h"

namespace qor {

// One audiometry examination read-only by version with the note strip; sign, edit, print the
// card ("Audiometry_Card1").
class TfrmAudiometricView : public TZVDataRowViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 19004;

    explicit TfrmAudiometricView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
};

} // namespace qor
