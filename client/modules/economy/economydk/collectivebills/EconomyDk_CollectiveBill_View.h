#pragma once

#include "EDkViewFrame.h"

class QGridLayout;
class QLabel;

namespace qor {
class TZVEconomyDkData;
} // namespace qor

namespace qor::economydk {

// One collective bill: its agreement, period, totals and the shares of the patient card
// statuses of its bills.
class TfrmEconomyDkViewCollectiveBill : public TEDkViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 125017;

    explicit TfrmEconomyDkViewCollectiveBill(TZVEconomyDkData& module, QWidget* owner = nullptr);

    void InitializeFrame() override;
    void Print() override;

    int CollectiveBillID() const { return m_collectiveBillId; }
    // The share label of the card status, 0 to 7.
    QLabel& CardShareLabel(int patientCardStatus) const { return *m_cardShares[patientCardStatus]; }
    QLabel& AgreementNameLabel() const { return *lblAgreementName; }
    QLabel& TimePeriodLabel() const { return *lblTimePeriod; }
    QLabel& TotalBillsCountLabel() const { return *lblTotalBillsCount; }
    QLabel& TotalReimbursementLabel() const { return *lblTotalReimbursement; }

private:
    // The share rows of the card statuses, each colour class led by its card picture.
    void AddCardRows(QGridLayout& grid);
    void LoadCollectiveBill();

    TZVEconomyDkData& m_module;
    QLabel* lblAgreementName;
    QLabel* lblTimePeriod;
    QLabel* lblTotalBillsCount;
    QLabel* lblTotalReimbursement;
    QLabel* m_cardShares[8] = {};
    int m_collectiveBillId = 0;
};

} // namespace qor::economydk
