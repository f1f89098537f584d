#pragma once

#include "QorEconomyDkTypes.h"

namespace qor::QorMessage {

class TXMLInvoice : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(InvoiceNo, Created, Date)
    QOR_XML_INTEGER(Respite)
};

class TXMLOrganization_Reciever : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(OrgType, OrgNo)
};

// "QorEconomyDkInvoice": an invoice for one bill to a receiving organisation.
class TXMLQorEconomyDkInvoice : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_ELEMENT(TXMLDkBillType, Bill)
    QOR_XML_ELEMENT(TXMLInvoice, Invoice)
    QOR_XML_ELEMENT(TXMLDkAgreementType, Agreement)
    QOR_XML_TEXT(RequisitionDate, RequisitionNumber)
    QOR_XML_ELEMENT(TXMLOrganization_Reciever, Organization_Reciever)
};

struct DkInvoiceMessage {
    DkAgreement agreement;
    // Written only when set.
    QDate requisitionDate;
    QString requisitionNumber;
    int invoiceNo = 0;
    QDate created;
    QDate date;
    int respite = 0;
    QString orgType;
    QString orgNo;
    DkBill bill;
};

// Agreement, RequisitionDate (when set), RequisitionNumber, Invoice, Organization_Reciever,
// then the one Bill.
void FillQorEconomyDkInvoice(TXMLQorEconomyDkInvoice body, const DkInvoiceMessage& invoice);

} // namespace qor::QorMessage
