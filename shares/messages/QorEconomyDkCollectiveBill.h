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

struct DkCollectiveBillMessage {
    DkAgreement agreement;
    QList<DkBill> bills;
};

// Agreement, then one Bill per bill; CollectiveBill is not written.
void FillQorEconomyDkCollectiveBill(TXMLQorEconomyDkCollectiveBill body, const DkCollectiveBillMessage& collective);

} // namespace qor::QorMessage
