/*
 * Builds an invoice body from one message, leaving the agreement and the bill to the shared Danish
 * fillers and writing the members between them itself.
 */
#include "QorEconomyDkInvoice.h"

#include "XmlValue.h"

namespace qor::QorMessage {

void FillQorEconomyDkInvoice(TXMLQorEconomyDkInvoice body, const DkInvoiceMessage& invoice)
{
    FillDkAgreement(body.Agreement(), invoice.agreement);
    // Only the date is conditional; the number below is set even when it is empty.
    SetWhenGiven(body, &TXMLQorEconomyDkInvoice::SetRequisitionDate, DateToXml(invoice.requisitionDate));
    body.SetRequisitionNumber(invoice.requisitionNumber);
    TXMLInvoice node = body.Invoice();
    node.SetInvoiceNo(QString::number(invoice.invoiceNo));
    node.SetCreated(DateToXml(invoice.created));
    node.SetDate(DateToXml(invoice.date));
    node.SetRespite(invoice.respite);
    TXMLOrganization_Reciever receiver = body.Organization_Reciever();
    receiver.SetOrgType(invoice.orgType);
    receiver.SetOrgNo(invoice.orgNo);
    // The kind Invoice keeps patient groups and category counts out of the bill.
    FillDkBill(body.Bill(), invoice.bill, DkBillKind::Invoice);
}

} // namespace qor::QorMessage
