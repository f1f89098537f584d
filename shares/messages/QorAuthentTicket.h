#pragma once

#include "QorMessageTypes.h"

namespace qor::QorMessage {

// "QorAuthentTicket": one authentication ticket as text.
class TXMLQorAuthentTicket : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(AuthentTicket)
};

} // namespace qor::QorMessage
