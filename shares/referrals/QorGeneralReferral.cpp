/*
 * Converts a general referral between its struct and XML bytes. Writing fills a new typed root
 * from the struct and saves the document that owns it. Reading leaves the bytes, the expected root
 * name and the error label to ReadReferralDocument, and supplies a callback that copies the
 * elements into the struct.
 */
#include "QorGeneralReferral.h"

namespace qor::Referrals {

namespace {

const QString kRootName = QStringLiteral("QorGeneralReferral");

GeneralReferral ReadReferral(TXMLQorGeneralReferral root)
{
    // Runs before the fields are read, so a doubled element is refused and not silently resolved
    // to one of the two. Diagnosis is not named here because it is a list and may occur many
    // times.
    RefuseRepeated(root.Node(), {QStringLiteral("Anamnesis"), QStringLiteral("PreviousExamination"),
                                 QStringLiteral("QuestionAtIssue"), QStringLiteral("ReferralComment"), QStringLiteral("Urgent")});
    GeneralReferral referral;
    referral.anamnesis = root.Anamnesis();
    referral.previousExamination = root.PreviousExamination();
    referral.questionAtIssue = root.QuestionAtIssue();
    referral.referralComment = root.ReferralComment();
    referral.diagnoses = ReadDiagnoses(root.Diagnosis());
    referral.urgent = root.Urgent();
    return referral;
}

} // namespace

TXMLQorGeneralReferral NewQorGeneralReferral()
{
    return ModuleRoot<TXMLQorGeneralReferral>(NewModuleDocument(kRootName));
}

TXMLQorGeneralReferral GetQorGeneralReferral(XmlDocument document)
{
    return ModuleRoot<TXMLQorGeneralReferral>(AdoptModuleDocument(std::move(document), kRootName));
}

QByteArray WriteGeneralReferral(const GeneralReferral& referral)
{
    TXMLQorGeneralReferral root = NewQorGeneralReferral();
    // An empty text leaves no element behind, so the reader cannot tell an empty text from one
    // that was never given.
    SetTextWhenNotEmpty(root, &TXMLQorGeneralReferral::SetAnamnesis, referral.anamnesis);
    SetTextWhenNotEmpty(root, &TXMLQorGeneralReferral::SetPreviousExamination, referral.previousExamination);
    SetTextWhenNotEmpty(root, &TXMLQorGeneralReferral::SetQuestionAtIssue, referral.questionAtIssue);
    SetTextWhenNotEmpty(root, &TXMLQorGeneralReferral::SetReferralComment, referral.referralComment);
    WriteDiagnoses(root.Diagnosis(), referral.diagnoses);
    // Written even when false, because ReadReferral asks for Urgent without a presence test and a
    // referral lacking it is refused.
    root.SetUrgent(referral.urgent);
    return SaveReferralDocument(root.OwnerDocument());
}

GeneralReferral ReadGeneralReferral(const QByteArray& bytes)
{
    return ReadReferralDocument<GeneralReferral>(bytes, kRootName, QStringLiteral("The referral"),
                                                 [](ModuleXmlDocumentPtr document) {
                                                     return ReadReferral(ModuleRoot<TXMLQorGeneralReferral>(std::move(document)));
                                                 });
}

} // namespace qor::Referrals
