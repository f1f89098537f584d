#pragma once

#include "QorDocument.h"
#include "QorReceipt.h"

namespace qor::QorMessage {

// The body of a message: one child element per message type, of which a message carries the
// one named by its Message's Type. Each accessor returns that body document, creating its
// element when absent.
class TXMLBody : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_ELEMENT(TXMLQorReceipt, QorReceipt)
    QOR_XML_ELEMENT(TXMLQorDocumentType, QorDocument)
};

} // namespace qor::QorMessage
