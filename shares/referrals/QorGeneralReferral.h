#pragma once

#include "ReferralXml.h"

namespace qor::Referrals {

// "QorGeneralReferral": refers the patient to another care provider; the content of an
// electronic attachment with the extension "~G1".
class TXMLQorGeneralReferral : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Anamnesis, PreviousExamination, QuestionAtIssue, ReferralComment)
    QOR_XML_LIST(TXMLDiagnosisList, Diagnosis)
    QOR_XML_BOOLEAN(Urgent)
};

TXMLQorGeneralReferral NewQorGeneralReferral();
// Throws XmlError when the root element is not "QorGeneralReferral".
TXMLQorGeneralReferral GetQorGeneralReferral(XmlDocument document);

struct GeneralReferral {
    QString anamnesis;
    QString previousExamination;
    QString questionAtIssue;
    QString referralComment;
    QList<Diagnosis> diagnoses;
    bool urgent = false;

    bool operator==(const GeneralReferral&) const = default;
};

// Texts only when not empty, diagnosis rows with a code or a name, Urgent always.
QByteArray WriteGeneralReferral(const GeneralReferral& referral);
// Refuses malformed XML, another root, a repeated single element and a missing or
// unreadable Urgent.
GeneralReferral ReadGeneralReferral(const QByteArray& bytes);

} // namespace qor::Referrals
