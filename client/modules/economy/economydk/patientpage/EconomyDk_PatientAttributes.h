#pragma once

#include "ZVPatientPropertyFrame.h"

#include <memory>

class QLineEdit;

namespace qor {
class TZVEconomyDkData;
}

namespace qor::economydk {

class TDataSetCombo;
class TEconomyDk;
class TPatientData;

// "Economy (Dk)" on the patient card: the patient's patient group, health insurance group,
// default agreement and bill statistic value.
class TfrmEconomyDkPatientAttributes : public TZVPatientPropertyFrame {
    Q_OBJECT

public:
    explicit TfrmEconomyDkPatientAttributes(TZVEconomyDkData& module, QWidget* owner = nullptr);
    ~TfrmEconomyDkPatientAttributes() override;

    TDataSetCombo& PatientGroup() const { return *m_patientGroup; }
    TDataSetCombo& HealthInsuranceGroup() const { return *m_healthInsuranceGroup; }
    TDataSetCombo& Agreement() const { return *m_agreement; }
    QLineEdit& BillStatisticValue() const { return *m_billStatisticValue; }

    // Fills the drop-downs and shows the patient's data.
    void LoadPatientData(int patientId);
    // Whether the input may be stored; the first fault is shown and its control focused.
    bool CheckPage();
    // Stores the input when it passes the check; false (the input kept) otherwise.
    bool StorePatientData();

    QString GetPageCaption(int pageIndex) const override;
    void ActivatePage() override;
    void RefreshPage() override;
    bool ValidatePage() override;
    void SavePage() override;
    void CancelPage() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPatientData();
    void WritePatientData();
    void FreePatientData();
    void SetDirty();

    TZVEconomyDkData& m_module;
    TDataSetCombo* m_patientGroup;
    TDataSetCombo* m_healthInsuranceGroup;
    TDataSetCombo* m_agreement;
    QLineEdit* m_billStatisticValue;
    std::unique_ptr<TPatientData> m_patientData;
    int m_patientId = 0;
};

} // namespace qor::economydk
