/*
 * Shows a radiology result as labelled text rows and prints the same result as a report.
 * LoadFromStream parses the stream into m_result and builds the rows from it. Print goes back to
 * m_result and copies it into plain values for the report, so it needs an earlier load but not the
 * rows. Location and status codes become captions through the same helpers on both paths.
 */
#include "frRadResultView1.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "EdifactCodes.h"
#include "RadiologyLocation.h"
#include "RadiologyResultPrint.h"
#include "ReferralParts.h"

#include <QIODevice>

namespace qor {

using namespace Referrals;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The name, and ", " with the code when the node has one.
template <class Node>
QString NameWithCode(Node& node)
{
    // A node named Thorax with code GAC gives "Thorax, GAC"; without a Code child it gives
    // "Thorax".
    QString text = node.Name();
    if (node.HasChild(QStringLiteral("Code")))
        text += QStringLiteral(", ") + node.Code();
    return text;
}

} // namespace

TFrameRadResultView::TFrameRadResultView(QWidget* owner) : TReferralView(owner)
{
    // Print hands the same constant to PrintReport, so the view's report name and the printed
    // report cannot drift apart.
    SetReportName(kRadiologyResultReport);
}

TFrameRadResultView::~TFrameRadResultView() = default;

QString TFrameRadResultView::LocationText(const QString& code)
{
    return KnownLocationCaption(code);
}

void TFrameRadResultView::LoadFromStream(QIODevice& stream)
{
    BeginPreview();
    // The assignment runs after parsing has succeeded, so content that throws leaves m_result as
    // it was.
    m_result = ModuleRoot<TXMLQorRadiologyResultType>(
        LoadReferralDocument(stream.readAll(), QStringLiteral("QorRadiologyResult")));
    const TXMLPerformedExaminationList examinations = m_result->PerformedExamination();
    for (int index = 0; index < examinations.Count(); ++index) {
        TXMLPerformedExamination examination = examinations.Items(index);
        QString text = NameWithCode(examination);
        if (examination.HasChild(QStringLiteral("Location")))
            text += QStringLiteral(", ") + LocationText(examination.Location());
        // Rebuilding the value at midnight drops the time of day from the row; Print passes the
        // converted value on whole.
        if (examination.HasChild(QStringLiteral("Date")))
            text += kCrLf + DateToShortStr(false, QDateTime(XMLDateTimeToDateTime(examination.Date()).date(), QTime(0, 0)));
        if (examination.HasChild(QStringLiteral("Comment")))
            text += kCrLf + examination.Comment();
        AddRow(tr("Examination:"), text);
        const TXMLMethodList methods = examination.Method();
        for (int m = 0; m < methods.Count(); ++m) {
            TXMLMethod method = methods.Items(m);
            // One leading space here and two before "Findings:" indent the labels, which shows the
            // nesting in a flat list of rows.
            AddRow(QStringLiteral(" ") + tr("Method:"), NameWithCode(method));
            // One method's findings share a single row. The line break goes in front of the second
            // and later ones, so "A, 1" and "B" become two lines with no blank line around them. A
            // method without findings gets no such row.
            QString findingsText;
            const TXMLFindingsList findings = method.Findings();
            for (int f = 0; f < findings.Count(); ++f) {
                TXMLFindings finding = findings.Items(f);
                if (!findingsText.isEmpty())
                    findingsText += kCrLf;
                findingsText += NameWithCode(finding);
            }
            if (!findingsText.isEmpty())
                AddRow(QStringLiteral("  ") + tr("Findings:"), findingsText);
        }
    }
    if (m_result->HasChild(QStringLiteral("Status")))
        AddRow(tr("Status:"), ResultStatusText(m_result->Status()));
    if (m_result->HasChild(QStringLiteral("MedicalOpinion")))
        AddRow(tr("Medical opinion:"), m_result->MedicalOpinion());
    FinishPreview();
}

void TFrameRadResultView::Print()
{
    if (!m_result)
        return;
    ResultPrintValues values;
    values.status = ResultStatusText(Present(*m_result, "Status", &TXMLQorRadiologyResultType::Status));
    values.medicalOpinion = Present(*m_result, "MedicalOpinion", &TXMLQorRadiologyResultType::MedicalOpinion);
    const TXMLPerformedExaminationList examinations = m_result->PerformedExamination();
    for (int index = 0; index < examinations.Count(); ++index) {
        TXMLPerformedExamination stored = examinations.Items(index);
        ResultPrintValues::Examination examination;
        examination.name = stored.Name();
        examination.code = Present(stored, "Code", &TXMLPerformedExamination::Code);
        examination.location = LocationText(Present(stored, "Location", &TXMLPerformedExamination::Location));
        // Tested by hand because the value must be converted first; without a Date element,
        // examination.date keeps its initial value.
        if (stored.HasChild(QStringLiteral("Date")))
            examination.date = XMLDateTimeToDateTime(stored.Date());
        examination.comment = Present(stored, "Comment", &TXMLPerformedExamination::Comment);
        // The element name has the same spelling as its accessor; another spelling would look up a
        // different element. The reference goes to the printout and has no row in the view.
        examination.reference = Present(stored, "ExamninationReference", &TXMLPerformedExamination::ExamninationReference);
        const TXMLMethodList methods = stored.Method();
        for (int m = 0; m < methods.Count(); ++m) {
            TXMLMethod method = methods.Items(m);
            RadiologyMethod printed{method.Name(), Present(method, "Code", &TXMLMethod::Code), {}};
            const TXMLFindingsList findings = method.Findings();
            for (int f = 0; f < findings.Count(); ++f) {
                TXMLFindings finding = findings.Items(f);
                printed.findings << RadiologyFinding{finding.Name(), Present(finding, "Code", &TXMLFindings::Code)};
            }
            // The method is added once its findings are complete, just as the examination below is
            // added after its methods.
            examination.methods << printed;
        }
        values.examinations << examination;
    }
    // sets owns both data sets and PrintReport receives plain pointers to them, so sets must live
    // until that call returns.
    const ResultPrintSets sets = BuildResultPrintSets(values);
    PrintReport(Party(), kRadiologyResultReport, GetReceiverAddressID(), {sets.findings.get(), QStringLiteral("Findings")},
                {{sets.result.get(), QStringLiteral("Result")}}, DocumentInfo());
}

} // namespace qor
