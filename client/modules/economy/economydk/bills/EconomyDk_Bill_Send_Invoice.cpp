/*
 * Sends an invoice to a chosen receiver address, storing it first when it is new. Whether
 * m_invoiceId is above 0 decides the mode throughout: which fields are shown, which checks apply
 * and whether OK stores an invoice or only updates its address. Once a new invoice is stored its
 * id is kept, so the dialog moves into the stored mode by itself and a repeated OK doesn't create
 * a second one. OK runs in a fixed order of checking, storing, sending and closing, and the later
 * steps depend on the earlier ones having succeeded.
 */
#include "EconomyDk_Bill_Send_Invoice.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DialogButtons.h"
#include "EDkClientFacade.h"
#include "EDkDataSetCombo.h"
#include "EDkSending.h"
#include "EconomyDk.h"
#include "MessageDialogs.h"
#include "UZVAddressCard.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVPerson.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor::economydk {

// The id 0 marks the invoice as new; StoreNewInvoice later replaces it.
TfrmEconomyDk_Send_Invoice::TfrmEconomyDk_Send_Invoice(const TEconomyDk& economy, const TZVParty* party,
                                                       TInvoiceBills& invoiceBills, int agreementId, int patientId,
                                                       QWidget* owner)
    : TfrmEconomyDk_Send_Invoice(economy, party, &invoiceBills, 0, agreementId, patientId, owner)
{
}

// There is no bill set in this mode, so the id must be above 0: only then does OK stay away from
// StoreNewInvoice, which dereferences the bills.
TfrmEconomyDk_Send_Invoice::TfrmEconomyDk_Send_Invoice(const TEconomyDk& economy, const TZVParty* party, int invoiceId,
                                                       int agreementId, int patientId, QWidget* owner)
    : TfrmEconomyDk_Send_Invoice(economy, party, nullptr, invoiceId, agreementId, patientId, owner)
{
}

// Both public constructors end here. Members are initialised in the order the class declares them,
// so pnlNewInvoice must stay declared before the date and responsible controls that take it as
// their parent.
TfrmEconomyDk_Send_Invoice::TfrmEconomyDk_Send_Invoice(const TEconomyDk& economy, const TZVParty* party,
                                                       TInvoiceBills* invoiceBills, int invoiceId, int agreementId, int patientId,
                                                       QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmEconomyDk_Send_Invoice")), m_economy(economy), m_invoiceBills(invoiceBills),
      m_invoiceId(invoiceId), m_agreementId(agreementId), m_patientId(patientId),
      m_patientAddressCard(Named(new TZVPatientAddressCard(this), QStringLiteral("PatientAddressCard"))),
      cbxReceiverAdress(Named(new TDataSetCombo(this), QStringLiteral("cbxReceiverAdress"))),
      cbxReceiverPerson(Named(new TDataSetCombo(this), QStringLiteral("cbxReceiverPerson"))),
      edRequisitionNumber(Named(new QLineEdit(this), QStringLiteral("edRequisitionNumber"))),
      edRequisitionDate(Named(new TZVDropDownMonthCalendar(this), QStringLiteral("edRequisitionDate"))),
      pnlNewInvoice(Named(new QWidget(this), QStringLiteral("pnlNewInvoice"))),
      edtInvoiceDate(Named(new TZVDropDownMonthCalendar(pnlNewInvoice), QStringLiteral("edtInvoiceDate"))),
      cbxResponsible(Named(new TDataSetCombo(pnlNewInvoice), QStringLiteral("cbxResponsible")))
{
    setWindowTitle(tr("Send invoice"));
    SetHelpContext(kHelpContext);
    InitPatientAddressCard(*m_patientAddressCard);
    FillPatientAddressCard(*m_patientAddressCard, SessionFrameData().GetPatient(patientId));
    // The caption function casts each row to TAddressSet without a check, so the receivers must be
    // rows of that type. The same holds for the casts of SelectedRow further down.
    cbxReceiverAdress->Fill(m_economy.GetMessageReceivers(QString(EDkClientFacade::kInvoiceMessageType)),
                            [](const TTypedADODataSet& row) {
                                return static_cast<const TAddressSet&>(row).Get(TAddressSet::Name);
                            });
    // No receiver is preselected; CheckInput insists on an explicit choice.
    cbxReceiverAdress->setCurrentIndex(-1);
    // Qt emits activated only for a choice made by the user. Code that sets the index itself must
    // call cbxReceiverAdressSelect to load the persons.
    connect(cbxReceiverAdress, &QComboBox::activated, this, [this] { ReportingFailures([this] { cbxReceiverAdressSelect(); }); });
    // Empty has to be allowed before the date is cleared. Starting empty makes the user enter a
    // date, as CheckInput refuses an empty one.
    edRequisitionDate->SetAllowEmpty(true);
    edRequisitionDate->Clear();
    edtInvoiceDate->SetDate(Today());
    FillAgreementUserCombo(*cbxResponsible, m_economy.GetAgreementUsers(agreementId));
    if (party)
        SelectAgreementUser(*cbxResponsible, party->CareLiable().ID());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_patientAddressCard);
    auto* receiver = new QGroupBox(tr(" Receiver "), this);
    auto* receiverForm = new QFormLayout(receiver);
    AddLabelledRow(*receiverForm, tr("Adress"), cbxReceiverAdress);
    AddLabelledRow(*receiverForm, tr("Person"), cbxReceiverPerson);
    layout->addWidget(receiver);
    auto* requisition = new QFormLayout;
    AddLabelledRow(*requisition, tr("Requisition number"), edRequisitionNumber);
    AddLabelledRow(*requisition, tr("Requisition date"), edRequisitionDate);
    layout->addLayout(requisition);
    auto* newInvoice = new QFormLayout(pnlNewInvoice);
    newInvoice->setContentsMargins(0, 0, 0, 0);
    AddLabelledRow(*newInvoice, tr("InvoiceDate"), edtInvoiceDate);
    AddLabelledRow(*newInvoice, tr("Responsible"), cbxResponsible);
    layout->addWidget(pnlNewInvoice);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    buttons.ok->setDefault(true);
    connect(buttons.ok, &QPushButton::clicked, this, [this] { ReportingFailures([this] { btnOKClick(); }); });
    layout->addWidget(buttons.box);
    // A stored invoice already has its date and responsible, so their panel is hidden and the
    // dialog is made 60 pixels lower.
    pnlNewInvoice->setVisible(m_invoiceId <= 0);
    resize(420, m_invoiceId > 0 ? 320 : 380);
}

TfrmEconomyDk_Send_Invoice::~TfrmEconomyDk_Send_Invoice() = default;

// Rebuilds the person list for the selected address. The old rows go first, so that a person of
// the previous address can't remain selected and be sent with the new one.
void TfrmEconomyDk_Send_Invoice::cbxReceiverAdressSelect()
{
    cbxReceiverPerson->ClearRows();
    const auto* address = static_cast<TAddressSet*>(cbxReceiverAdress->SelectedRow());
    if (!address)
        return;
    auto persons = m_economy.GetAddressPersons(address->Get(TAddressSet::AddressID));
    persons->FilterActive(true);
    cbxReceiverPerson->Fill(std::move(persons), [](const TTypedADODataSet& row) {
        return static_cast<const TAddressPersons&>(row).Get(TAddressPersons::Name);
    });
    // Choosing a person is optional; with none selected, btnOKClick sends -1 as the person id.
    cbxReceiverPerson->setCurrentIndex(-1);
}

// The checks run from the address down and stop at the first failure, so one message is shown at a
// time. btnOKClick and StoreNewInvoice dereference the selected rows on the strength of a true
// result.
bool TfrmEconomyDk_Send_Invoice::CheckInput()
{
    const auto fail = [](const QString& text, QWidget* control) {
        ShowMessageDlg(text, MsgDlgType::mtError, mbOK);
        control->setFocus();
        return false;
    };
    const auto* address = static_cast<TAddressSet*>(cbxReceiverAdress->SelectedRow());
    if (!address)
        return fail(tr("You must choose a receiver!"), cbxReceiverAdress);
    // An EID of blanks alone counts as missing.
    if (address->Get(TAddressSet::EID).trimmed().isEmpty())
        return fail(tr("There is no EID specified for the selected address!"), cbxReceiverAdress);
    // Asked for only while the invoice is new, since the control is hidden for a stored one.
    if (m_invoiceId <= 0 && !SelectedAgreementUser(*cbxResponsible))
        return fail(tr("Responsible is missing!"), cbxResponsible);
    // Today is the last date accepted: on 10 March, 10 March passes while 11 March and an empty
    // field fail.
    if (edRequisitionDate->IsDateEmpty() || edRequisitionDate->GetDate() > Today())
        return fail(tr("A valid requisitiondate is missing!"), edRequisitionDate);
    return true;
}

// Brings a stored invoice in line with the receiver now selected. Nothing is saved when the
// address is unchanged, and no bill set is passed since only the address differs.
void TfrmEconomyDk_Send_Invoice::StoreAddress(int addressId)
{
    auto invoice = m_economy.GetInvoice(m_invoiceId);
    invoice->Rows().First();
    if (invoice->Get(TInvoiceSet::AddressID) == addressId)
        return;
    invoice->Rows().Edit();
    invoice->Set(TInvoiceSet::AddressID, addressId);
    invoice->Rows().Post();
    m_economy.SaveInvoice(*invoice, nullptr);
}

// Call only after CheckInput has returned true and with a bill set present: the responsible's row
// and m_invoiceBills are used without a null check.
bool TfrmEconomyDk_Send_Invoice::StoreNewInvoice(int addressId)
{
    auto invoice = m_economy.NewInvoice();
    invoice->Rows().Append();
    invoice->Set(TInvoiceSet::AgreementID, m_agreementId);
    invoice->Set(TInvoiceSet::PatientID, m_patientId);
    invoice->Set(TInvoiceSet::InvoiceDate, edtInvoiceDate->GetDate().startOfDay());
    invoice->Set(TInvoiceSet::Responsible, SelectedAgreementUser(*cbxResponsible)->Get(TAgreementUsers::UserDataID));
    invoice->Set(TInvoiceSet::AddressID, addressId);
    invoice->Rows().Post();
    // Must run before the test for an empty set, because this step may add the invoice's first
    // bill. If it adds none to an empty set, no invoice is stored.
    if (m_beforeSave)
        m_beforeSave(*m_invoiceBills);
    if (m_invoiceBills->Rows().IsEmpty())
        return false;
    // Setting the member here is what makes a later OK take the StoreAddress path. An id of 0 or
    // less counts as not stored, and btnOKClick then neither sends nor closes.
    m_invoiceId = m_economy.SaveInvoice(*invoice, m_invoiceBills);
    return m_invoiceId > 0;
}

void TfrmEconomyDk_Send_Invoice::btnOKClick()
{
    if (!CheckInput())
        return;
    // The address row can't be null after CheckInput, but the person's row can.
    const int addressId = static_cast<TAddressSet*>(cbxReceiverAdress->SelectedRow())->Get(TAddressSet::AddressID);
    const auto* person = static_cast<TAddressPersons*>(cbxReceiverPerson->SelectedRow());
    // An invoice stored by an earlier OK whose sending failed is sent again, not stored twice.
    if (m_invoiceId > 0)
        StoreAddress(addressId);
    else if (!StoreNewInvoice(addressId))
        return;
    // Needs the id set by the storing step above. If sending throws, accept() isn't reached: the
    // dialog stays open and keeps the stored invoice's id for the next try.
    SendInvoice(m_economy, {.invoiceId = m_invoiceId,
                            .agreementId = m_agreementId,
                            .receiverPersonId = person ? person->Get(TAddressPersons::PersonID) : -1,
                            .requisitionDate = edRequisitionDate->GetDate(),
                            .requisitionNumber = edRequisitionNumber->text()});
    accept();
}

} // namespace qor::economydk
