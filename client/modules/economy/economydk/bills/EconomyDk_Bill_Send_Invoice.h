#pragma once

#include "ZVStoredPosForm.h"

#include <functional>

class QLineEdit;
class QWidget;

namespace qor {
class TZVDropDownMonthCalendar;
class TZVParty;
class TZVPatientAddressCard;
} // namespace qor

namespace qor::economydk {

class TDataSetCombo;
class TEconomyDk;
class TInvoiceBills;

// Sends an invoice electronically to a receiver of invoice messages: a new invoice of the bills
// handed in (dated and with a responsible), or an invoice already stored. OK checks the choice,
// stores a new invoice and sends it; the dialog stays open on every failure.
class TfrmEconomyDk_Send_Invoice : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 125105;
    // Run before a new invoice is stored: may add bills to the invoice bills (the bill editor
    // stores and links its bill there).
    using TBeforeSave = std::function<void(TInvoiceBills&)>;

    // A new invoice of the bills (they stay the caller's).
    TfrmEconomyDk_Send_Invoice(const TEconomyDk& economy, const TZVParty* party, TInvoiceBills& invoiceBills, int agreementId,
                               int patientId, QWidget* owner = nullptr);
    // The stored invoice.
    TfrmEconomyDk_Send_Invoice(const TEconomyDk& economy, const TZVParty* party, int invoiceId, int agreementId, int patientId,
                               QWidget* owner = nullptr);
    ~TfrmEconomyDk_Send_Invoice() override;

    void SetBeforeSave(TBeforeSave step) { m_beforeSave = std::move(step); }
    // The invoice sent or stored to be sent; 0 before a new one is stored.
    int InvoiceID() const { return m_invoiceId; }

    TDataSetCombo& ReceiverAddressCombo() const { return *cbxReceiverAdress; }
    TDataSetCombo& ReceiverPersonCombo() const { return *cbxReceiverPerson; }
    TDataSetCombo& ResponsibleCombo() const { return *cbxResponsible; }
    QLineEdit& RequisitionNumberEdit() const { return *edRequisitionNumber; }
    TZVDropDownMonthCalendar& RequisitionDateEdit() const { return *edRequisitionDate; }
    TZVDropDownMonthCalendar& InvoiceDateEdit() const { return *edtInvoiceDate; }
    QWidget& NewInvoicePanel() const { return *pnlNewInvoice; }

    void cbxReceiverAdressSelect();
    void btnOKClick();

private:
    TfrmEconomyDk_Send_Invoice(const TEconomyDk& economy, const TZVParty* party, TInvoiceBills* invoiceBills, int invoiceId,
                               int agreementId, int patientId, QWidget* owner);
    // The first failing check's message shown, focusing its control; false then.
    bool CheckInput();
    // The new invoice stored with its bills; false when it has none.
    bool StoreNewInvoice(int addressId);
    void StoreAddress(int addressId);

    const TEconomyDk& m_economy;
    TInvoiceBills* m_invoiceBills;
    int m_invoiceId;
    int m_agreementId;
    int m_patientId;
    TBeforeSave m_beforeSave;
    TZVPatientAddressCard* m_patientAddressCard;
    TDataSetCombo* cbxReceiverAdress;
    TDataSetCombo* cbxReceiverPerson;
    QLineEdit* edRequisitionNumber;
    TZVDropDownMonthCalendar* edRequisitionDate;
    QWidget* pnlNewInvoice;
    TZVDropDownMonthCalendar* edtInvoiceDate;
    TDataSetCombo* cbxResponsible;
};

} // namespace qor::economydk
