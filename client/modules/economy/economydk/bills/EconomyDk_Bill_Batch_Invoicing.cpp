/*
 * Asks for a period, an agreement, an invoice date and a responsible, and has the economy object
 * create the invoices for them in one batch. The responsible list depends on the agreement and is
 * refilled whenever the user picks another one. OK checks the input first and closes the dialog
 * only after the batch call has returned; the caller then collects the result with TakeInvoices.
 */
#include "EconomyDk_Bill_Batch_Invoicing.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DialogButtons.h"
#include "EDkDataSetCombo.h"
#include "EconomyDk.h"
#include "MessageDialogs.h"
#include "ZVDateEdit.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVPerson.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor::economydk {

TfrmEconomyDkBatchInvoicing::TfrmEconomyDkBatchInvoicing(const TEconomyDk& economy, const TZVParty* party, int agreementId,
                                                         const QDate& from, const QDate& to, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmEconomyDkBatchInvoicing")), m_economy(economy), m_party(party),
      edtDateFrom(Named(new TZVDateEdit(from, this), QStringLiteral("edtDateFrom"))),
      edtDateTo(Named(new TZVDateEdit(to, this), QStringLiteral("edtDateTo"))),
      cbxAgreement(Named(new TDataSetCombo(this), QStringLiteral("cbxAgreement"))),
      edtInvoiceDate(Named(new TZVDateEdit(Today(), this), QStringLiteral("edtInvoiceDate"))),
      cbxResponsible(Named(new TDataSetCombo(this), QStringLiteral("cbxResponsible")))
{
    setWindowTitle(tr("Batch invoicing"));
    SetHelpContext(kHelpContext);
    for (QDateEdit* edit : {edtDateFrom, edtDateTo, edtInvoiceDate})
        edit->setCalendarPopup(true);
    // The party may be null, and so may its frame data; the agreements are then requested for user
    // id 0.
    const IFrameDataServices* frameData = party ? party->FrameData() : nullptr;
    FillAgreementCombo(*cbxAgreement, m_economy.GetUserAgreements(frameData ? frameData->LoginUser().ID() : 0));
    SelectAgreement(*cbxAgreement, agreementId);
    // The activated signal fires only when the user picks an entry, so the preselected agreement
    // needs this explicit call to fill the responsible list. It must follow SelectAgreement, whose
    // choice it reads.
    AgreementChanged();
    connect(cbxAgreement, qOverload<int>(&QComboBox::activated), this,
            [this] { ReportingFailures([this] { AgreementChanged(); }); });

    auto* layout = new QVBoxLayout(this);
    auto* bills = new QGroupBox(tr("Bills"), this);
    auto* billForm = new QFormLayout(bills);
    AddLabelledRow(*billForm, tr("From"), edtDateFrom);
    AddLabelledRow(*billForm, tr("To"), edtDateTo);
    AddLabelledRow(*billForm, tr("Agreement"), cbxAgreement);
    layout->addWidget(bills);
    auto* invoice = new QGroupBox(tr("Invoice"), this);
    auto* invoiceForm = new QFormLayout(invoice);
    AddLabelledRow(*invoiceForm, tr("Date"), edtInvoiceDate);
    AddLabelledRow(*invoiceForm, tr("Responsible"), cbxResponsible);
    layout->addWidget(invoice);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    buttons.ok->setDefault(true);
    connect(buttons.ok, &QPushButton::clicked, this, [this] { ReportingFailures([this] { btnOKClick(); }); });
    layout->addWidget(buttons.box);
}

// Defined here because the header only forward declares TInvoiceList, and the unique_ptr member
// needs the complete type to delete it.
TfrmEconomyDkBatchInvoicing::~TfrmEconomyDkBatchInvoicing() = default;

std::unique_ptr<TInvoiceList> TfrmEconomyDkBatchInvoicing::TakeInvoices()
{
    // Moving leaves the member null, so a second call returns null and the caller owns the list.
    return std::move(m_invoices);
}

void TfrmEconomyDkBatchInvoicing::AgreementChanged()
{
    // The choice is read before the list is refilled, so the same user stays selected if the new
    // agreement has them too. At the first call nothing is chosen yet, and the party's care liable
    // is used, or 0 without a party.
    const TAgreementUsers* chosen = SelectedAgreementUser(*cbxResponsible);
    const int userId = chosen ? chosen->Get(TAgreementUsers::UserID) : m_party ? m_party->CareLiable().ID() : 0;
    if (const TAgreements* agreement = SelectedAgreement(*cbxAgreement))
        FillAgreementUserCombo(*cbxResponsible, m_economy.GetAgreementUsers(agreement->Get(TAgreements::AgreementID)));
    SelectAgreementUser(*cbxResponsible, userId);
}

std::pair<QString, QWidget*> TfrmEconomyDkBatchInvoicing::InputError() const
{
    // Together the date rules demand from <= to <= invoice date and to <= today. Equal dates pass,
    // and the invoice date itself may lie after today. The first broken rule is the one reported.
    if (edtDateTo->date() < edtDateFrom->date())
        return {tr("From must be before or on same date as to"), edtDateFrom};
    if (edtDateTo->date() > Today())
        return {tr("To must be before or same date as today"), edtDateTo};
    // With a to date of 10 March, an invoice date of 9 March is refused and 10 March is accepted.
    if (edtDateTo->date() > edtInvoiceDate->date())
        return {tr("Invoicedate must be after or on same date as to"), edtInvoiceDate};
    if (!SelectedAgreement(*cbxAgreement))
        return {tr("Agreement is missing"), cbxAgreement};
    if (!SelectedAgreementUser(*cbxResponsible))
        return {tr("Responsible is missing"), cbxResponsible};
    // The null control in this empty pair is what tells btnOKClick that the input holds.
    return {};
}

void TfrmEconomyDkBatchInvoicing::btnOKClick()
{
    // The dialog stays open with the focus on the offending control, and nothing is created.
    if (const auto [message, control] = InputError(); control) {
        ShowMessageDlg(message, MsgDlgType::mtError, mbOK);
        control->setFocus();
        return;
    }
    // Both selections can be dereferenced because InputError has just found them present. The
    // responsible goes in by UserDataID, unlike the UserID that AgreementChanged uses to keep the
    // selection.
    m_invoices = m_economy.CreateInvoiceBatch(SelectedAgreement(*cbxAgreement)->Get(TAgreements::AgreementID),
                                              SelectedAgreementUser(*cbxResponsible)->Get(TAgreementUsers::UserDataID),
                                              edtInvoiceDate->date(), edtDateFrom->date(), edtDateTo->date());
    accept();
}

} // namespace qor::economydk
