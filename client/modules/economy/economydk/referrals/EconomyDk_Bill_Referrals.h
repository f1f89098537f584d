#pragma once

#include "EDkTypedDataSets.h"
#include "ZVStoredPosForm.h"

#include <memory>

namespace qor {
class TZVTreeList;
}

namespace qor::economydk {

class TEconomyDk;

// Chooses the referral of a bill among the patient's referrals under the bill's agreement.
class TfrmEconomyDkBillReferrals : public TZVStoredPosForm {
    Q_OBJECT

public:
    TfrmEconomyDkBillReferrals(const TEconomyDk& economy, int agreementId, int patientId, QWidget* owner = nullptr);
    ~TfrmEconomyDkBillReferrals() override;

    // The referral to focus when the list is shown.
    void PreselectReferral(int referralId) { m_preselected = referralId; }
    // The list on the focused referral; null without one.
    TReferralList* GetChosenReferral();

    TZVTreeList& TreeList() const { return *m_treeList; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadReferrals();
    int FocusedReferralId() const;

    const TEconomyDk& m_economy;
    int m_agreementId;
    int m_patientId;
    int m_preselected = 0;
    std::unique_ptr<TReferralList> m_referrals;
    TZVTreeList* m_treeList;
};

// The bill refers to the referral: its id, date and agreement number, and as the bill's
// one-character type the first digit of the referral's type number. Edits the bill's current row.
void TakeReferral(TBillSet& bill, const TReferrals& referral);

} // namespace qor::economydk
