/*
 * Shows a stored general referral or its answer as rows of caption and text, and prints it.
 * Loading parses the whole stream into one of two optional documents, chosen by the public flag
 * IsReferral, and adds rows only for elements that are present. Printing works from the document
 * kept by loading, not from the rows, so it needs a load first and the flag left as it was then.
 */
#include "frGenRefView.h"

#include "DataSet.h"
#include "EdifactCodes.h"
#include "ReferralParts.h"
#include "ReferralPrint.h"

#include <QIODevice>

namespace qor {

using namespace Referrals;

TFrameGenRefView::TFrameGenRefView(QWidget* owner) : TReferralView(owner) {}

TFrameGenRefView::~TFrameGenRefView() = default;

// The rows are added between BeginPreview and FinishPreview. An exception while the content is
// parsed passes to the caller, and FinishPreview is then not reached.
void TFrameGenRefView::LoadFromStream(QIODevice& stream)
{
    BeginPreview();
    const QByteArray content = stream.readAll();
    if (IsReferral)
        LoadReferral(content);
    else
        LoadAnswer(content);
    FinishPreview();
}

void TFrameGenRefView::LoadReferral(const QByteArray& content)
{
    SetReportName(kGeneralReferralReport);
    // Kept in a member because PrintReferral reads the same document again later.
    m_referral = ModuleRoot<TXMLQorGeneralReferral>(LoadReferralDocument(content, QStringLiteral("QorGeneralReferral")));
    TXMLQorGeneralReferral& referral = *m_referral;
    if (referral.HasChild(QStringLiteral("Urgent")) && referral.Urgent())
        AddRow(QString(), tr("Urgent!"));
    if (referral.HasChild(QStringLiteral("QuestionAtIssue")))
        AddRow(tr("Question at issue:"), referral.QuestionAtIssue());
    // One line per diagnosis, name first: "Asthma" with code "J45" gives "Asthma, J45". Without
    // diagnoses the joined text is empty and no row is added.
    QStringList lines;
    const TXMLDiagnosisList diagnoses = referral.Diagnosis();
    for (int index = 0; index < diagnoses.Count(); ++index) {
        TXMLDiagnosis diagnosis = diagnoses.Items(index);
        lines << diagnosis.Name() + QStringLiteral(", ") + diagnosis.Code();
    }
    if (const QString text = lines.join(QStringLiteral("\r\n")); !text.isEmpty())
        AddRow(tr("Diagnosis:"), text);
    if (referral.HasChild(QStringLiteral("PreviousExamination")))
        AddRow(tr("Prev examination:"), referral.PreviousExamination());
    if (referral.HasChild(QStringLiteral("Anamnesis")))
        AddRow(tr("Anamnesis:"), referral.Anamnesis());
    if (referral.HasChild(QStringLiteral("ReferralComment")))
        AddRow(tr("Referral comment"), referral.ReferralComment());
}

void TFrameGenRefView::LoadAnswer(const QByteArray& content)
{
    SetReportName(kGeneralReferralAnswerReport);
    m_answer = ModuleRoot<TXMLQorGeneralReferralAnswer>(
        LoadReferralDocument(content, QStringLiteral("QorGeneralReferralAnswer")));
    TXMLQorGeneralReferralAnswer& answer = *m_answer;
    if (answer.HasChild(QStringLiteral("QuestionAtIssue")))
        AddRow(tr("Question at issue:"), answer.QuestionAtIssue());
    if (answer.HasChild(QStringLiteral("Answer")))
        AddRow(tr("Answer"), answer.Answer());
    // The status passes through ResultStatusText, and a status for which that gives no text adds
    // no row.
    if (answer.HasChild(QStringLiteral("Status")))
        if (const QString status = ResultStatusText(answer.Status()); !status.isEmpty())
            AddRow(tr("Status:"), status);
}

void TFrameGenRefView::Print()
{
    // Both the flag and its document are tested, so the print methods may dereference their
    // optional without a check of their own.
    if (IsReferral && m_referral)
        PrintReferral();
    else if (!IsReferral && m_answer)
        PrintAnswer();
}

void TFrameGenRefView::PrintReferral()
{
    TXMLQorGeneralReferral& referral = *m_referral;
    ReferralPrintValues values;
    values.questionAtIssue = Present(referral, "QuestionAtIssue", &TXMLQorGeneralReferral::QuestionAtIssue);
    values.previousExamination = Present(referral, "PreviousExamination", &TXMLQorGeneralReferral::PreviousExamination);
    values.anamnesis = Present(referral, "Anamnesis", &TXMLQorGeneralReferral::Anamnesis);
    values.referralComment = Present(referral, "ReferralComment", &TXMLQorGeneralReferral::ReferralComment);
    values.urgent = referral.HasChild(QStringLiteral("Urgent")) && referral.Urgent();
    values.diagnoses = ReadDiagnoses(referral.Diagnosis());
    // The sets own the data sets whose plain pointers go to PrintReport, so they have to live
    // until that call returns.
    const ReferralPrintSets sets = BuildReferralPrintSets(values);
    PrintReport(Party(), kGeneralReferralReport, GetReceiverAddressID(), {sets.referral.get(), QStringLiteral("GeneralReferral")},
                {{sets.diagnoses.get(), QStringLiteral("Diagnosis")}}, DocumentInfo());
}

void TFrameGenRefView::PrintAnswer()
{
    TXMLQorGeneralReferralAnswer& answer = *m_answer;
    AnswerPrintValues values;
    values.questionAtIssue = Present(answer, "QuestionAtIssue", &TXMLQorGeneralReferralAnswer::QuestionAtIssue);
    values.answer = Present(answer, "Answer", &TXMLQorGeneralReferralAnswer::Answer);
    values.status = ResultStatusText(Present(answer, "Status", &TXMLQorGeneralReferralAnswer::Status));
    // Owned here for the length of the print; PrintReport gets only the plain pointer.
    const std::unique_ptr<DataSet> printed = BuildAnswerPrintSet(values);
    PrintReport(Party(), kGeneralReferralAnswerReport, GetReceiverAddressID(),
                {printed.get(), QStringLiteral("GeneralReferralAnswer")}, {}, DocumentInfo());
}

} // namespace qor
