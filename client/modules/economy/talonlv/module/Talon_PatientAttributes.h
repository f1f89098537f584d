#pragma once

#include "ZVPatientPropertyFrame.h"

class QCheckBox;
class QComboBox;
class QListWidget;

namespace qor {

// "Talon" on the patient card: the patient's talon attributes (patient groups, paying party,
// insurer, territory and the kept E form) that new talons take over. Saving announces module
// notification 21, on which open talon editors read them again.
class TfrmTalonPatientAttributes : public TZVPatientPropertyFrame {
    Q_OBJECT

public:
    explicit TfrmTalonPatientAttributes(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    QListWidget& PatientGroups() const { return *m_groups; }
    QComboBox& Payer() const { return *m_payer; }
    QComboBox& Insurance() const { return *m_insurance; }
    QComboBox& Territory() const { return *m_territory; }

    QString GetPageCaption(int pageIndex) const override;
    void ActivatePage() override;
    void RefreshPage() override;
    void SavePage() override;
    void CancelPage() override {}

private:
    void LoadTalonInfo();
    void SaveTalonInfo();
    void UpdateInsuranceEnabled();
    void MarkChanged();

    QListWidget* m_groups;
    QComboBox* m_payer;
    QComboBox* m_insurance;
    QComboBox* m_territory;
    QComboBox* m_eForm;
    QStringList m_groupCodes;
    bool m_loading = false;
};

} // namespace qor
