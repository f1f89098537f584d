#pragma once

#include "ZVListMiniFrame.h"

namespace qor {

class TZVMeasurementData;

// The measurement panel of overview pages in its variant (the parameter text): "1" the items of
// the newest measurement, "2" the newest measurements; any other text shows nothing. Asks for one
// row more than fit, so the grid can show "more...".
class TfrmMeasurementMini : public TZVListMiniFrame {
    Q_OBJECT

public:
    explicit TfrmMeasurementMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass out.
    void LoadData() override;
    QString GetNewCaption() const override;

private:
    void LoadItems(TZVMeasurementData& module, int fit);
    void LoadMeasurements(TZVMeasurementData& module, int fit);
    void SetColumnWidths(const QList<int>& widths);
};

// Installs the panel as the module's mini panels; called at start.
bool RegisterMeasurementMini();

} // namespace qor
