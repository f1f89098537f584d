#pragma once

#include "ZVDataRowViewFrame.h"

namespace qor {

// One medical advice read-only by version with the note strip; sign, edit, print the card
// ("MedicalAdvice_Card1") with the version's entries.
class TfrmMedicalAdviceView : public TZVDataRowViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 24004;

    explicit TfrmMedicalAdviceView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
};

} // namespace qor
