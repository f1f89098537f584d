#pragma once

#include "ReferralXml.h"

#include <QWidget>

class QPushButton;
class QTreeWidget;

namespace qor {

class TZVParty;

namespace Referrals {
class IPatientClinicalValues;
} // namespace Referrals

// The diagnosis list of a referral or a radiology order: "Name" and "Code" edited in place in
// cxTLDia, "Find..." (ButtonGetDiagnosis) picking one of the patient's diagnoses, "Add"
// (ButtonAddDia) and "Remove" (ButtonRemoveDia). Changed is emitted when a row is added,
// picked or removed.
class TReferralDiagnoses : public QWidget {
    Q_OBJECT

public:
    explicit TReferralDiagnoses(QWidget* parent);

    // Without them "Find..." stays disabled.
    void SetClinicalValues(Referrals::IPatientClinicalValues* values, TZVParty* party);
    // Every row, empty ones included.
    QList<Referrals::Diagnosis> Diagnoses() const;
    void Append(const Referrals::Diagnosis& diagnosis);

signals:
    void Changed();

private:
    void AddEmptyRow();
    void RemoveFocusedRow();
    void Find();

    QTreeWidget* m_list;
    QPushButton* m_find;
    QPushButton* m_add;
    QPushButton* m_remove;
    Referrals::IPatientClinicalValues* m_values = nullptr;
    TZVParty* m_party = nullptr;
};

} // namespace qor
