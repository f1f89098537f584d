#pragma once

#include "ZVStoredPosForm.h"

#include <QDate>
#include <memory>

class QDateEdit;

namespace qor {
class TZVParty;
}

namespace qor::economydk {

class TDataSetCombo;
class TEconomyDk;
class TInvoiceList;

// Invoices every patient's bills to be invoiced of an agreement and period at once; OK makes the
// invoices when the dates, the agreement and the responsible hold.
class TfrmEconomyDkBatchInvoicing : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 125101;

    TfrmEconomyDkBatchInvoicing(const TEconomyDk& economy, const TZVParty* party, int agreementId, const QDate& from,
                                const QDate& to, QWidget* owner = nullptr);
    ~TfrmEconomyDkBatchInvoicing() override;

    // The invoices OK made, handed over once; null before.
    std::unique_ptr<TInvoiceList> TakeInvoices();

    QDateEdit& DateFromEdit() const { return *edtDateFrom; }
    QDateEdit& DateToEdit() const { return *edtDateTo; }
    QDateEdit& InvoiceDateEdit() const { return *edtInvoiceDate; }
    TDataSetCombo& AgreementCombo() const { return *cbxAgreement; }
    TDataSetCombo& ResponsibleCombo() const { return *cbxResponsible; }
    void btnOKClick();
    void AgreementChanged();

private:
    // The first rule the input breaks, with the control to fix it; empty when none.
    std::pair<QString, QWidget*> InputError() const;

    const TEconomyDk& m_economy;
    const TZVParty* m_party;
    std::unique_ptr<TInvoiceList> m_invoices;
    QDateEdit* edtDateFrom;
    QDateEdit* edtDateTo;
    TDataSetCombo* cbxAgreement;
    QDateEdit* edtInvoiceDate;
    TDataSetCombo* cbxResponsible;
};

} // namespace qor::economydk
