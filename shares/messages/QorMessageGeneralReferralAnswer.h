#pragma once

#include "QorDocument.h"

namespace qor::QorMessage {

// "QorGeneralReferralAnswer": a document body that answers a general referral.
class TXMLQorGeneralReferralAnswer : public TXMLQorDocumentType {
public:
    using TXMLQorDocumentType::TXMLQorDocumentType;

    QOR_XML_TEXT(QuestionAtIssue, Status, Answer)
};

} // namespace qor::QorMessage
