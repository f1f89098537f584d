/*
 * Sends a finished collective bill, or builds and sends a single invoice and marks it as sent. The
 * invoice is loaded, turned into XML, handed to SendMessage and only after that given its sent
 * date, so an exception on the way leaves the date untouched.
 */
#include "EDkSending.h"

#include "Clock.h"
#include "DataSet.h"
#include "EDkMessages.h"
#include "Error.h"

#include <QCoreApplication>

namespace qor::economydk {

namespace {

int UnitOfAgreement(const TEconomyDk& economy, int agreementId)
{
    const auto agreement = economy.GetAgreement(agreementId);
    // Without a located row the unit would be read from whatever row is current.
    if (!agreement->LocateAgreement(agreementId))
        throw Exception(QCoreApplication::translate("EDkSending", "The agreement does not exist"));
    return agreement->Get(TAgreements::UnitID);
}

} // namespace

int SendCollectiveBill(const TEconomyDk& economy, const TAgreements& agreement, const QString& messageXml)
{
    const int unitId = UnitOfAgreement(economy, agreement.Get(TAgreements::AgreementID));
    // The two zeros stand for no patient and no receiving person, the places SendInvoice fills.
    return economy.SendMessage(messageXml, agreement.Get(TAgreements::AddressID), unitId, 0, 0);
}

void SendInvoice(const TEconomyDk& economy, const TInvoiceSending& sending)
{
    const auto invoice = economy.GetInvoice(sending.invoiceId);
    if (!invoice->LocateByKey(sending.invoiceId))
        throw Exception(QCoreApplication::translate("EDkSending", "The invoice does not exist"));
    const TEconomyDk::TInvoiceData data = economy.GetInvoiceDataById(sending.invoiceId);
    // The agreement id below and the message builder both read the current row, so it has to be on
    // the first bill.
    data.bills->Rows().First();
    const auto agreement = economy.GetAgreement(data.bills->Get(TBillSet::AgreementID));
    const int addressId = invoice->Get(TInvoiceSet::AddressID);
    const QString messageXml = BuildInvoiceMessage({.agreement = *agreement,
                                                    .invoice = *invoice,
                                                    .bills = *data.bills,
                                                    .patientArticles = *data.patientArticles,
                                                    .receiver = economy.GetOrganizationCodeSystems(addressId),
                                                    .requisitionNumber = sending.requisitionNumber,
                                                    .requisitionDate = sending.requisitionDate});
    // The unit comes from the agreement named in sending, the message content from the bill's
    // agreement. A negative person id becomes 0: -1 gives 0, 7 stays 7.
    economy.SendMessage(messageXml, addressId, UnitOfAgreement(economy, sending.agreementId),
                        invoice->Get(TInvoiceSet::PatientID), std::max(sending.receiverPersonId, 0));
    invoice->Rows().Edit();
    invoice->Set(TInvoiceSet::SentDate, Now());
    invoice->Rows().Post();
    economy.SaveInvoice(*invoice, nullptr);
}

} // namespace qor::economydk
