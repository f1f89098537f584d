/*
 * Converts the body of a received message into the XML of the document to be stored.
 * ElectronicContentOf chooses a converter by type name; the converter copies the message values
 * into a Referrals structure, and the matching Write function turns that into bytes. Optional
 * elements are tested for before they are read, mostly through Present, so a missing one leaves an
 * empty text or the structure's default. Message types and stored types have similar names, so the
 * QorMessage and Referrals qualifiers tell source from target.
 */
#include "ReceivedReferrals.h"

#include "DateUtils.h"
#include "QorMessageGeneralReferral.h"
#include "QorMessageGeneralReferralAnswer.h"
#include "QorMessageBody.h"
#include "RadiologyResultXML.h"
#include "ReferralXml.h"
// The stored referral documents have the names of the message bodies they are made from.
#include "../../../../../shares/referrals/QorGeneralReferral.h"
#include "../../../../../shares/referrals/QorGeneralReferralAnswer.h"

namespace qor {

namespace {

// The element's text when the node has it, else empty.
template <typename Node>
QString Present(Node& node, const char* name, QString (Node::*read)())
{
    // Nothing ties the name to the reader: a mismatched pair would test for one element and read
    // another.
    return node.HasChild(QLatin1String(name)) ? (node.*read)() : QString();
}

Referrals::PerformedExamination ReadExamination(QorMessage::TXMLPerformedExamination message)
{
    using Node = QorMessage::TXMLPerformedExamination;
    Referrals::PerformedExamination examination;
    examination.name = message.Name();
    examination.code = Present(message, "Code", &Node::Code);
    // A missing Location or Date keeps the structure's default, while a value that is present but
    // refused ends the whole conversion with an XmlError.
    if (message.HasChild(QStringLiteral("Location")))
        examination.location = Referrals::CheckedLocationCode(message.Location());
    if (message.HasChild(QStringLiteral("Date")))
        examination.date = Referrals::ReadExaminationDateTime(QStringLiteral("Date"), message.Date());
    examination.comment = Present(message, "Comment", &Node::Comment);
    // The string must be spelled exactly as the element is in the message, or HasChild finds
    // nothing and the reference is silently left empty.
    examination.reference = Present(message, "ExamninationReference", &Node::ExamninationReference);
    const QorMessage::TXMLMethodList methods = message.Method();
    for (int m = 0; m < methods.Count(); ++m) {
        QorMessage::TXMLMethod method = methods.Items(m);
        // The empty braces start the method without findings; the inner loop adds them.
        Referrals::RadiologyMethod stored{method.Name(), Present(method, "Code", &QorMessage::TXMLMethod::Code), {}};
        const QorMessage::TXMLFindingsList findings = method.Findings();
        for (int f = 0; f < findings.Count(); ++f) {
            QorMessage::TXMLFindings finding = findings.Items(f);
            stored.findings.append({finding.Name(), Present(finding, "Code", &QorMessage::TXMLFindings::Code)});
        }
        // Appended only after its findings are complete, because the list takes a copy and later
        // additions to the local value would not reach it.
        examination.methods.append(stored);
    }
    return examination;
}

QByteArray RadiologyResultOf(QorMessage::TXMLQorRadiologyResult message)
{
    using Node = QorMessage::TXMLQorRadiologyResult;
    Referrals::RadiologyResult result;
    // Only the status is trimmed, so " F " is stored as "F"; the medical opinion keeps its blanks
    // and line breaks.
    result.status = Present(message, "Status", &Node::Status).trimmed();
    const QorMessage::TXMLPerformedExaminationList examinations = message.PerformedExamination();
    for (int i = 0; i < examinations.Count(); ++i)
        result.examinations.append(ReadExamination(examinations.Items(i)));
    result.medicalOpinion = Present(message, "MedicalOpinion", &Node::MedicalOpinion);
    return Referrals::WriteRadiologyResult(result);
}

QByteArray GeneralReferralOf(QorMessage::TXMLQorGeneralReferral message)
{
    using Node = QorMessage::TXMLQorGeneralReferral;
    Referrals::GeneralReferral referral;
    referral.anamnesis = Present(message, "Anamnesis", &Node::Anamnesis);
    referral.previousExamination = Present(message, "PreviousExamination", &Node::PreviousExamination);
    referral.questionAtIssue = Present(message, "QuestionAtIssue", &Node::QuestionAtIssue);
    referral.referralComment = Present(message, "ReferralComment", &Node::ReferralComment);
    // The test comes first, so Urgent is read only when present; a referral without the element
    // counts as not urgent.
    referral.urgent = message.HasChild(QStringLiteral("Urgent")) && message.Urgent();
    const QorMessage::TXMLDiagnosisTypeList diagnoses = message.Diagnosis();
    for (int i = 0; i < diagnoses.Count(); ++i) {
        QorMessage::TXMLDiagnosisType diagnosis = diagnoses.Items(i);
        // A diagnosis is filled with the code first and then the name, the reverse of the methods
        // and findings above. Both are texts, so a swap would go unnoticed by the compiler.
        referral.diagnoses.append({diagnosis.Code(), diagnosis.Name()});
    }
    return Referrals::WriteGeneralReferral(referral);
}

QByteArray GeneralReferralAnswerOf(QorMessage::TXMLQorGeneralReferralAnswer message)
{
    using Node = QorMessage::TXMLQorGeneralReferralAnswer;
    Referrals::GeneralReferralAnswer answer;
    answer.questionAtIssue = Present(message, "QuestionAtIssue", &Node::QuestionAtIssue);
    answer.answer = Present(message, "Answer", &Node::Answer);
    // Stored as received, without the trimming that the status of a radiology result gets.
    answer.status = Present(message, "Status", &Node::Status);
    return Referrals::WriteGeneralReferralAnswer(answer);
}

} // namespace

// The extension and the converter of a branch belong together and must be changed together. Types
// are compared whole and with case, so "QorGeneralReferralAnswer" is not caught by the
// "QorGeneralReferral" branch before it and gets "~G2", not "~G1".
std::optional<TElectronicContent> ElectronicContentOf(const QString& messageType, QorMessage::TXMLBody body)
{
    if (messageType == QLatin1String("QorRadiologyResult"))
        return TElectronicContent{QStringLiteral("~R2"), RadiologyResultOf(body.QorRadiologyResult())};
    if (messageType == QLatin1String("QorGeneralReferral"))
        return TElectronicContent{QStringLiteral("~G1"), GeneralReferralOf(body.QorGeneralReferral())};
    if (messageType == QLatin1String("QorGeneralReferralAnswer"))
        return TElectronicContent{QStringLiteral("~G2"), GeneralReferralAnswerOf(body.QorGeneralReferralAnswer())};
    return std::nullopt;
}

} // namespace qor
