#pragma once

#include "MedicationGraphFrame.h"

namespace qor {

// "Prescriptions, graph (DK)": the Danish prescription rows on the medication graph. A row ending
// today is still current; the edition has no "when necessary" rows.
class TfrmPrescriptionDkGraphView : public TMedicationGraphFrame {
    Q_OBJECT

public:
    explicit TfrmPrescriptionDkGraphView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Colours and zoom ("GrafZoom" 0 to 2 for x 1 to x 3).
    void LoadUserSettings(TRegItem& item) override;
    bool IsSameCommand(const QString& paramCommand) const override;
    // The Danish module's data-row messages redraw; the notification that the settings page saved
    // re-reads the settings and redraws.
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;
    void DoModuleNotify(int value) override;

protected:
    std::unique_ptr<DataSet> FetchRows() override;
};

// Installs the graph's maker in the Danish module.
bool RegisterPrescriptionDkGraphFrames();

} // namespace qor
