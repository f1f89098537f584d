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

} // namespace qor::QorMessage
