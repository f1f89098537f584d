#pragma once

#include "QorMessageTypes.h"

namespace qor::QorMessage {

// "QorReceipt": the answer to an earlier message, saying whether it was accepted.
class TXMLQorReceipt : public TXMLRefType {
public:
    using TXMLRefType::TXMLRefType;

    QOR_XML_BOOLEAN(Error)
    QOR_XML_TEXT(OrgMessageID, Comment)
};

} // namespace qor::QorMessage
