#pragma once

#include "MedicationGraphFrame.h"

namespace qor {

// "Prescriptions, graph (SV)": the Swedish medication rows on the medication graph.
class TfrmPrescriptionGraphView : public TMedicationGraphFrame {
    Q_OBJECT

public:
    explicit TfrmPrescriptionGraphView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadUserSettings(TRegItem& item) override;
    QString GetSettingsPrefix() const override;
    bool IsSameCommand(const QString& paramCommand) const override;
    // The data-row messages redraw; the notification that the settings page saved re-reads the
    // settings and redraws.
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;
    void DoModuleNotify(int value) override;

protected:
    std::unique_ptr<DataSet> FetchRows() override;
};

} // namespace qor
