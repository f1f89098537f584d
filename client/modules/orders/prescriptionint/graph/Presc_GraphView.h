#pragma once

#include "MedicationGraphFrame.h"

namespace qor {

// "Prescriptions, graph": the international prescription rows on the medication graph, "when
// necessary" rows in colours of their own. A row ending today has ended.
class TfrmPrescGraphView : public TMedicationGraphFrame {
    Q_OBJECT

public:
    explicit TfrmPrescGraphView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Colours only; the zoom is not kept.
    void LoadUserSettings(TRegItem& item) override;
    QString GetSettingsPrefix() const override;
    // The same frame only for the parameters "graph".
    bool IsSameCommand(const QString& paramCommand) const override;

protected:
    std::unique_ptr<DataSet> FetchRows() override;
};

// Installs the graph's maker in the international module.
bool RegisterPrescGraphFrames();

} // namespace qor
