#pragma once

#include "ZVGridMiniFrame.h"

namespace qor {

// The number of cases per case type: the unit's in "My work", else the casebook's patient's.
// Row 0 stays empty, then one row per type; a refill without types keeps the rows, emptied.
class TfrmCaseMini : public TZVGridMiniFrame {
    Q_OBJECT

public:
    explicit TfrmCaseMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadData() override { FillCounts(); }
    void FillCounts();
};

} // namespace qor
