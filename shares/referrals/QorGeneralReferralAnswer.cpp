/*
 * Converts the answer to a general referral between its struct and XML bytes, with the same split
 * as the referral itself: a typed root is filled and saved, or read through a callback given to
 * ReadReferralDocument.
 */
#include "QorGeneralReferralAnswer.h"

namespace qor::Referrals {

namespace {

const QString kRootName = QStringLiteral("QorGeneralReferralAnswer");

GeneralReferralAnswer ReadAnswer(TXMLQorGeneralReferralAnswer root)
{
    RefuseRepeated(root.Node(), {QStringLiteral("QuestionAtIssue"), QStringLiteral("Status"), QStringLiteral("Answer")});
    // The values fill the struct by position. All three are strings, so a changed field order in
    // GeneralReferralAnswer would still compile and mix them up.
    return {root.QuestionAtIssue(), root.Status().trimmed(), root.Answer()};
}

} // namespace

TXMLQorGeneralReferralAnswer NewQorGeneralReferralAnswer()
{
    return ModuleRoot<TXMLQorGeneralReferralAnswer>(NewModuleDocument(kRootName));
}

TXMLQorGeneralReferralAnswer GetQorGeneralReferralAnswer(XmlDocument document)
{
    return ModuleRoot<TXMLQorGeneralReferralAnswer>(AdoptModuleDocument(std::move(document), kRootName));
}

QByteArray WriteGeneralReferralAnswer(const GeneralReferralAnswer& answer)
{
    TXMLQorGeneralReferralAnswer root = NewQorGeneralReferralAnswer();
    SetTextWhenNotEmpty(root, &TXMLQorGeneralReferralAnswer::SetQuestionAtIssue, answer.questionAtIssue);
    // Trimming comes before the test for empty: " CO " is stored as "CO", and a status of spaces
    // writes no element.
    SetTextWhenNotEmpty(root, &TXMLQorGeneralReferralAnswer::SetStatus, answer.status.trimmed());
    SetTextWhenNotEmpty(root, &TXMLQorGeneralReferralAnswer::SetAnswer, answer.answer);
    return SaveReferralDocument(root.OwnerDocument());
}

GeneralReferralAnswer ReadGeneralReferralAnswer(const QByteArray& bytes)
{
    return ReadReferralDocument<GeneralReferralAnswer>(
        bytes, kRootName, QStringLiteral("The referral answer"),
        [](ModuleXmlDocumentPtr document) { return ReadAnswer(ModuleRoot<TXMLQorGeneralReferralAnswer>(std::move(document))); });
}

} // namespace qor::Referrals
