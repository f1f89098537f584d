#pragma once

#include "EDkPrintData.h"
#include "ReportRunner.h"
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
                                       TInvoiceBills& invoiceBills, int agreementId, int patientId, QWidget* owner = nullptr);
    ~TfrmEconomyDk_Bill_Patient_Invoice() override;

    // What prints the new invoice; tests record it.
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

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
    // Prints the stored invoice and stamps it as printed once it is.
    void PrintNewInvoice();
    // The checked rows' bills, else the focused row's.
    QList<int> ChosenBills() const;

    const TEconomyDk& m_economy;
    TUserOfDataID m_userOf;
    TReportRunner m_reportRunner;
    const TZVParty* m_party;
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
