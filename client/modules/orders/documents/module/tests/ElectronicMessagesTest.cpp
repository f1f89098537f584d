/*
 * Checks how FillElectronicMessage turns an electronic document into a message body. A table of
 * cases gives an extension and XML content together with the fragments that the resulting message
 * must and must not contain. A second test covers the ways out: an extension that is not handled
 * leaves the message as it was, and content that does not fit its extension throws.
 */
#include "ElectronicMessages.h"
#include "XmlError.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The document part shared by the cases; it shows up as OurRef 12, OurRefVer 3 and DocName Answer.
QorMessage::DocumentMessage Document()
{
    QorMessage::DocumentMessage document;
    document.dataRowId = 12;
    document.version = 3;
    document.docName = QStringLiteral("Answer");
    return document;
}

TEST(ElectronicMessagesTest, EachSubKindFillsItsBodyWithTheDocumentPartAndTheContentItCopies)
{
    struct Case {
        const char* extension;
        QByteArray content;
        QStringList present;
        QStringList absent;
    };
    // The spaces around this extension are deliberate input: it has to be recognised like the bare
    // ~R2 of the next case. Absent fragments are written without the closing bracket, so "<Code"
    // catches both an empty and a filled element. Present fragments that span several elements
    // also pin their order.
    const Case cases[] = {
        {" ~R2 ",
         "<QorRadiologyResult><Status>F</Status><PerformedExamination><Name>X-ray</Name><Method><Name>AP</Name>"
         "<Findings><Name>Fracture</Name></Findings></Method></PerformedExamination><MedicalOpinion/>"
         "</QorRadiologyResult>",
         {"<QorRadiologyResult><OurRef>12</OurRef><OurRefVer>3</OurRefVer><DocName>Answer</DocName>", "<Status>F</Status>",
          "<PerformedExamination><Name>X-ray</Name><Method><Name>AP</Name><Findings><Name>Fracture</Name></Findings>"
          "</Method></PerformedExamination>"},
         {"<MedicalOpinion", "<Code"}},
        // Optional texts left empty in the electronic document are not sent as empty elements.
        {"~R2",
         "<QorRadiologyResult><PerformedExamination><Name>CT</Name><Code/><Location></Location><Date/><Comment/>"
         "<ExamninationReference/><Method><Name>Axial</Name><Code/></Method></PerformedExamination>"
         "</QorRadiologyResult>",
         {"<PerformedExamination><Name>CT</Name><Method><Name>Axial</Name></Method></PerformedExamination>"},
         {"<Code", "<Location", "<Date", "<Comment", "<ExamninationReference"}},
        {"~R1",
         "<QorRadiologyOrder><RequestedExaminationDate/><RequestedExamination><Name>MR</Name><Location/>"
         "</RequestedExamination></QorRadiologyOrder>",
         {"<Urgent>false</Urgent>", "<RequestedExamination><Name>MR</Name></RequestedExamination>"},
         {"<RequestedExaminationDate", "<Location"}},
        {"~G1",
         "<QorGeneralReferral><QuestionAtIssue>Why?</QuestionAtIssue></QorGeneralReferral>",
         {"<QorGeneralReferral>", "<QuestionAtIssue>Why?</QuestionAtIssue>", "<Urgent>false</Urgent>"},
         {"<Anamnesis"}},
        {"~G2",
         "<QorGeneralReferralAnswer><Answer>Because</Answer><Status></Status></QorGeneralReferralAnswer>",
         {"<QorGeneralReferralAnswer>", "<Answer>Because</Answer>"},
         {"<Status"}},
    };
    for (const Case& c : cases) {
        // Each case starts from a new message, so nothing filled by an earlier case can satisfy a
        // later check.
        QorMessage::TXMLQorMessage message = QorMessage::NewQorMessage();
        ASSERT_TRUE(FillElectronicMessage(message, QString::fromLatin1(c.extension), c.content, Document())) << c.extension;
        const QString xml = message.XML();
        for (const QString& part : c.present)
            EXPECT_TRUE(xml.contains(part)) << part.toStdString() << " in " << xml.toStdString();
        for (const QString& part : c.absent)
            EXPECT_FALSE(xml.contains(part)) << part.toStdString() << " in " << xml.toStdString();
    }
}

TEST(ElectronicMessagesTest, AnotherExtensionFillsNothingAndContentOfAnotherKindIsRefused)
{
    QorMessage::TXMLQorMessage message = QorMessage::NewQorMessage();
    const QString empty = message.XML();
    // The content would suit ~R1, so the extension alone decides the refusal.
    EXPECT_FALSE(FillElectronicMessage(message, QStringLiteral("~X1"), "<QorRadiologyOrder/>", Document()));
    EXPECT_EQ(message.XML(), empty);
    // A known extension with the wrong root and text that is not XML end in the same exception
    // type.
    EXPECT_THROW(FillElectronicMessage(message, QStringLiteral("~R1"), "<QorGeneralReferral/>", Document()), XmlError);
    EXPECT_THROW(FillElectronicMessage(message, QStringLiteral("~R1"), "not xml", Document()), XmlError);
}

} // namespace
} // namespace qor
