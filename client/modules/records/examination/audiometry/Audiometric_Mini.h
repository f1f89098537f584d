#pragma once

#include "ZVGridMiniFrame.h"

#include <QSize>

namespace qor {

// The casebook's newest audiometry examinations on an overview page, four grid rows each: the
// date, the frequencies, the right ear's and the left ear's thresholds; it stops after the
// examination that reaches past the rows that fit.
class TfrmAudiometricMini : public TZVGridMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{300, 100};

    explicit TfrmAudiometricMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass out.
    void LoadData() override;
};

} // namespace qor
