#pragma once

#include "ZVDataRowViewFrame.h"

namespace qor {

// One nutrition period read-only by version with the note strip; sign, edit, print the card
// ("Nutrition_Card1").
class TfrmNutritionView : public TZVDataRowViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 30004;

    explicit TfrmNutritionView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
};

} // namespace qor
