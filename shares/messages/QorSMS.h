#pragma once

#include "QorMessageTypes.h"

namespace qor::QorMessage {

// "QorSMS": one SMS, its text and the receiving phone number.
class TXMLQorSMS : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(ID, SMS, PhoneNumber)
};

} // namespace qor::QorMessage
