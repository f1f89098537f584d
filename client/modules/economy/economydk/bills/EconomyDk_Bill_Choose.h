#pragma once

#include "EDkPrintData.h"
#include "ZVStoredPosForm.h"

namespace qor {
class TZVTreeList;
}

namespace qor::economydk {

class TBillSet;
class TEconomyDk;

// Picks one of a patient's bills, newest first, or "[New Bill]" in the first row.
class TfrmEconomyDk_Choose_Bill : public TZVStoredPosForm {
    Q_OBJECT

public:
    enum TColumn {
        colDate,
        colTime,
        colIncCode,
        colAgreement,
        colCareProvider,
        colReferral,
        colBillID,
        colAgreementID,
        kColumnCount
    };
    static constexpr int kHelpContext = 125102;

    // The bills stay the caller's; they are sorted when shown.
    TfrmEconomyDk_Choose_Bill(const TEconomyDk& economy, TUserOfDataID userOf, int patientId, TBillSet& bills,
                              QWidget* owner = nullptr);
    ~TfrmEconomyDk_Choose_Bill() override;

    // The bill of the row chosen with OK; -1 for "[New Bill]", for none and after Cancel.
    int ChosenBillID() const { return m_chosenBillId; }
    int PatientID() const { return m_patientId; }
    TZVTreeList& TreeList() const { return *m_treeList; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetupColumns();
    void FillBills();

    const TEconomyDk& m_economy;
    TUserOfDataID m_userOf;
    int m_patientId;
    TBillSet& m_bills;
    int m_chosenBillId = -1;
    TZVTreeList* m_treeList;
};

} // namespace qor::economydk
