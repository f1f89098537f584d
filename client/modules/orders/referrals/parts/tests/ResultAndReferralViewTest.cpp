/*
 * Loads small XML documents into the radiology result view and the general referral view and
 * compares the preview rows they draw. Each test wraps a body in a root element with Document,
 * loads it through LoadContent and reads the result with Rows or ValueOf. Content that must be
 * refused is checked by the exception that leaves the load.
 */
#include "DataSet.h"
#include "ReferralPartsTestSupport.h"
#include "XmlError.h"
#include "frGenRefView.h"
#include "frRadResultView1.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Captions;
using test::Rows;
using test::ValueOf;

// The body is inserted as it stands, so it must already be well-formed markup: root "A" and body
// "x" end in <A>x</A>. Starting from a QByteArray makes each + join text, which two plain char
// pointers could not do.
QByteArray Document(const char* root, const char* body)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><") + root + ">" + body + "</" + root + ">";
}

TEST(RadiologyResultViewTest, RowsFollowTheTreeAndCodesShowOnlyWhereTheyAreStored)
{
    // The host is declared before the view so that the view is destroyed first and leaves its
    // parent; the other way round the parent would try to delete an object on the stack.
    QWidget host;
    TFrameRadResultView view(&host);
    test::LoadContent(view, Document("QorRadiologyResult",
                                     "<PerformedExamination><Name>Knee</Name><Code>NGC</Code><Location></Location>"
                                     "<Comment>Standing</Comment>"
                                     "<Method><Name>X-ray</Name></Method>"
                                     "<Method><Name>CT</Name><Code>C1</Code><Findings><Name>Fracture</Name><Code>F1</Code>"
                                     "</Findings><Findings><Name>Swelling</Name></Findings><Findings><Name>Effusion</Name>"
                                     "</Findings></Method></PerformedExamination>"
                                     "<Status> </Status><MedicalOpinion>Heals</MedicalOpinion>"));
    // Each Method gets a row of its own, while the findings of one method share a row with a line
    // each. X-ray has no code and so no comma, and the blank Status still gives a row, with an
    // empty value.
    const QList<QStringList> expected = {
        {QStringLiteral("Examination:"), QStringLiteral("Knee, NGC, \nStanding")},
        {QStringLiteral("Method:"), QStringLiteral("X-ray")},
        {QStringLiteral("Method:"), QStringLiteral("CT, C1")},
        {QStringLiteral("Findings:"), QStringLiteral("Fracture, F1\nSwelling\nEffusion")},
        {QStringLiteral("Status:"), QString()},
        {QStringLiteral("Medical opinion:"), QStringLiteral("Heals")},
    };
    EXPECT_EQ(Rows(view), expected);
    // A location code without a text gives an empty string, not the code itself.
    EXPECT_EQ(TFrameRadResultView::LocationText(QStringLiteral("X")), QString());
    EXPECT_EQ(TFrameRadResultView::LocationText(QStringLiteral("B")), QStringLiteral("Both"));
}

TEST(RadiologyResultViewTest, AnUnreadableDateOrAnotherDocumentStopsLoading)
{
    for (const QByteArray& content :
         {Document("QorRadiologyResult", "<PerformedExamination><Name>A</Name><Date>27.12.2026</Date></PerformedExamination>"),
          Document("QorRadiologyOrder", "")}) {
        QWidget host;
        TFrameRadResultView view(&host);
        // isHidden reports the view's own flag, so it works although the host is never shown.
        // Hiding the view first means that a load which showed it before failing would be noticed.
        view.hide();
        EXPECT_THROW(test::LoadContent(view, content), Exception);
        EXPECT_TRUE(view.isHidden());
    }
}

TEST(GeneralReferralViewTest, AReferralShowsUrgencyDiagnosesAndPresentTexts)
{
    QWidget host;
    TFrameGenRefView view(&host);
    test::LoadContent(view, Document("QorGeneralReferral",
                                     "<Anamnesis></Anamnesis><QuestionAtIssue>Why?</QuestionAtIssue>"
                                     "<Diagnosis><Name>Asthma</Name></Diagnosis><Diagnosis><Name>Cough</Name><Code>R05</Code>"
                                     "</Diagnosis><Urgent>true</Urgent>"));
    // The rows keep the view's order, not the document's: Urgent comes last in the content but
    // first here, and Anamnesis the reverse. An empty Anamnesis that is present still gets its
    // row.
    const QList<QStringList> expected = {
        {QString(), QStringLiteral("Urgent!")},
        {QStringLiteral("Question at issue:"), QStringLiteral("Why?")},
        {QStringLiteral("Diagnosis:"), QStringLiteral("Asthma, \nCough, R05")},
        {QStringLiteral("Anamnesis:"), QString()},
    };
    EXPECT_EQ(Rows(view), expected);
    EXPECT_EQ(view.ReportName(), QStringLiteral("GeneralReferral_Card1"));

    TFrameGenRefView calm(&host);
    test::LoadContent(calm, Document("QorGeneralReferral", "<Urgent>false</Urgent>"));
    // Urgent with the value false draws nothing, so the preview is left with its one blank row,
    // which Rows drops. On failure the message lists the captions found.
    EXPECT_TRUE(Rows(calm).isEmpty()) << Captions(calm).join(QLatin1Char('|')).toStdString();
}

TEST(GeneralReferralViewTest, AnAnswerShowsItsStatusTextAndTheFlagMustMatchTheContent)
{
    QWidget host;
    TFrameGenRefView view(&host);
    // The flag has to be set before the load, because the root element is checked against it.
    view.IsReferral = false;
    test::LoadContent(view, Document("QorGeneralReferralAnswer",
                                     "<QuestionAtIssue>Why?</QuestionAtIssue><Answer>Because</Answer><Status>X</Status>"));
    EXPECT_EQ(ValueOf(view, QStringLiteral("Status:")), QStringLiteral("Order cancelled / cannot be done"));
    EXPECT_EQ(ValueOf(view, QStringLiteral("Answer")), QStringLiteral("Because"));
    EXPECT_EQ(view.ReportName(), QStringLiteral("GeneralReferralAnswer_Card1"));

    TFrameGenRefView unknown(&host);
    unknown.IsReferral = false;
    test::LoadContent(unknown, Document("QorGeneralReferralAnswer", "<Status>ZZZ</Status>"));
    // A status code without a text leaves out the whole row instead of showing the code or an
    // empty value.
    EXPECT_EQ(ValueOf(unknown, QStringLiteral("Status:")), QStringLiteral("<no row>"));

    // Here the flag keeps its initial value, which expects a referral, so the answer's root alone
    // is enough to fail.
    TFrameGenRefView mismatch(&host);
    EXPECT_THROW(test::LoadContent(mismatch, Document("QorGeneralReferralAnswer", "")), XmlError);
    // Unlike an empty Anamnesis, an empty Urgent is an error, since it is neither true nor false.
    TFrameGenRefView emptyUrgent(&host);
    EXPECT_THROW(test::LoadContent(emptyUrgent, Document("QorGeneralReferral", "<Urgent></Urgent>")), Exception);
}

} // namespace
} // namespace qor
