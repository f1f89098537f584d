#pragma once

#include "QorEconomyDkTypes.h"

namespace qor::QorMessage {

class TXMLCollectiveBill : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(CollectiveBillID)
};

// "QorEconomyDkCollectiveBill": many patients' bills under one agreement.
class TXMLQorEconomyDkCollectiveBill : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_LIST(TXMLDkBillTypeList, Bill)
    QOR_XML_ELEMENT(TXMLCollectiveBill, CollectiveBill)
    QOR_XML_ELEMENT(TXMLDkAgreementType, Agreement)
};

} // namespace qor::QorMessage
