#pragma once

#include "EDkPrintData.h"
#include "ZVStoredPosForm.h"

#include <memory>

namespace qor {
class TZVDropDownMonthCalendar;
class TZVParty;
class TZVPatientAddressCard;
class TZVTreeList;
} // namespace qor

namespace qor::economydk {

class TBillList;
class TDataSetCombo;
class TEconomyDk;
class TInvoiceBills;

// Puts bills of one patient and agreement that are to be invoiced on a new invoice: those
// handed in are checked; OK stores the invoice of the checked bills (else the focused one).
class TfrmEconomyDk_Bill_Patient_Invoice : public TZVStoredPosForm {
    Q_OBJECT

public:
    enum TColumn { colDate, colTime, colIncCode, colCareProvider, colReferral, colBillID, kColumnCount };
    static constexpr int kHelpContext = 125104;

    // The invoice bills stay the caller's; the party gives the patient's address and the
    // responsible proposed.
    TfrmEconomyDk_Bill_Patient_Invoice(const TEconomyDk& economy, const TZVParty* party, TUserOfDataID userOf,
                                       TInvoiceBills& invoiceBills, int agreementId, int patientId,
                                       QWidget* owner = nullptr);
    ~TfrmEconomyDk_Bill_Patient_Invoice() override;

    // The invoice stored by OK; 0 before.
    int InvoiceID() const { return m_invoiceId; }

    TZVTreeList& TreeList() const { return *m_treeList; }
    TDataSetCombo& ResponsibleCombo() const { return *cbxResponsible; }
    TZVDropDownMonthCalendar& InvoiceDateEdit() const { return *edtInvoiceDate; }
    void btnOKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetupColumns();
    void FillBills();
    // The checked rows' bills, else the focused row's.
    QList<int> ChosenBills() const;

    const TEconomyDk& m_economy;
    TUserOfDataID m_userOf;
    TInvoiceBills& m_invoiceBills;
    int m_agreementId;
    int m_patientId;
    int m_invoiceId = 0;
    TZVPatientAddressCard* m_patientAddressCard;
    TZVDropDownMonthCalendar* edtInvoiceDate;
    TDataSetCombo* cbxResponsible;
    TZVTreeList* m_treeList;
};

} // namespace qor::economydk
