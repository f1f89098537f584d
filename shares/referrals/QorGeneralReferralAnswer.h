#pragma once

#include "ReferralXml.h"

namespace qor::Referrals {

// "QorGeneralReferralAnswer": answers a general referral with a result status of the list
// of EdifactCodes.h; the content of an electronic attachment with the extension "~G2".
class TXMLQorGeneralReferralAnswer : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(QuestionAtIssue, Status, Answer)
};

TXMLQorGeneralReferralAnswer NewQorGeneralReferralAnswer();
// Throws XmlError when the root element is not "QorGeneralReferralAnswer".
TXMLQorGeneralReferralAnswer GetQorGeneralReferralAnswer(XmlDocument document);

struct GeneralReferralAnswer {
    QString questionAtIssue;
    // A status code, trimmed; blank writes no "Status".
    QString status;
    QString answer;

    bool operator==(const GeneralReferralAnswer&) const = default;
};

// Each element only when not empty.
QByteArray WriteGeneralReferralAnswer(const GeneralReferralAnswer& answer);
// Refuses malformed XML, another root and a repeated element; the status is returned trimmed.
GeneralReferralAnswer ReadGeneralReferralAnswer(const QByteArray& bytes);

} // namespace qor::Referrals
