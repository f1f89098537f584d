/*
 * Checks how a SickLeaveCertificate is turned into a QorSickLeaveSv body. Numeric choices in the
 * record become words or booleans in the XML, and choices without a word leave their element out.
 * Empty texts and periods are likewise not written, whereas the measures and the occupation are
 * written even when they are not chosen. Each test fills a certificate from its defaults, and the
 * last one instead sends a signature date through writing and loading.
 */
#include "MessageTestSupport.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor::QorMessage {
namespace {

QString Filled(const SickLeaveCertificate& certificate)
{
    return FilledBody(&TXMLBody::QorSickLeaveSv, &FillQorSickLeaveSv, certificate);
}

TEST(QorSickLeaveSvFill, WritesOnlyTheFilledTextsAndTheChoicesWords)
{
    SickLeaveCertificate certificate;
    certificate.dataRowId = 5;
    certificate.version = 1;
    certificate.suspendedBySml = 1;
    certificate.diagnoseCode = "M54";
    certificate.journalInformation = "journal";
    // The description of this measure is written, but the next one gives just its Checked element:
    // its text must not reach the message.
    certificate.measures[0] = {1, "physiotherapy"};
    certificate.measures[1] = {1, "not written"};
    // Occupation 1 is the usual work, the one choice that brings typeOfWork along.
    certificate.occupation = 1;
    certificate.typeOfWork = "carpenter";
    // Choice 4 is written as Referral, and prognosis 2 below as Partially.
    certificate.rehabilitation = 4;
    // The position in the array selects the percentage: index 1 gives Percent50. The periods left
    // empty give no element.
    certificate.workCapacity[1] = {"2026-12-01", "2026-12-14"};
    certificate.prognosis = 2;
    certificate.wishContactWithFK = 1;
    certificate.wishContactWithOHC = true;
    // All seven measures appear under Regulation, the unchosen ones with Checked false, so a
    // reader can tell an answer of no from a missing one.
    EXPECT_EQ(
        Filled(certificate),
        QString(
            "<QorSickLeaveSv><OurRef>5</OurRef><OurRefVer>1</OurRefVer>"
            "<DoctorCertificate><SuspendedBySml>true</SuspendedBySml></DoctorCertificate><MedicalEstimation>"
            "<DiagnosisOrSymptom><DiagnoseCode>M54</DiagnoseCode></DiagnosisOrSymptom>"
            "<Status><InformationBasedOn><JournalInformation>journal</JournalInformation></InformationBasedOn></Status>"
            "<Regulation><Prescription><Checked>true</Checked><Description>physiotherapy</Description></Prescription>"
            "<PolyclinicContact><Checked>true</Checked></PolyclinicContact><AvoidWeight><Checked>false</Checked></AvoidWeight>"
            "<VisitWorkplace><Checked>false</Checked></VisitWorkplace><MeasureHealthCare><Checked>false</Checked></MeasureHealthCare>"
            "<MeasureOther><Checked>false</Checked></MeasureOther><Other><Checked>false</Checked></Other></Regulation>"
            "<Rehabilitation>Referral</Rehabilitation><EstimatedWorkReduction><WorkCapacity><Percent50>"
            "<DateFrom>2026-12-01</DateFrom><DateTo>2026-12-14</DateTo></Percent50></WorkCapacity>"
            "<UsualWork><Checked>true</Checked><TypeOfWork>carpenter</TypeOfWork></UsualWork>"
            "<Unemployed>false</Unemployed><HomeWithChildren>false</HomeWithChildren></EstimatedWorkReduction>"
            "<Prognosis>Partially</Prognosis><WishContactWithFK>Yes</WishContactWithFK>"
            "<WishContactWithOHC>Yes</WishContactWithOHC></MedicalEstimation></QorSickLeaveSv>"));
}

TEST(QorSickLeaveSvFill, ChoicesWithoutAWordGiveNoElement)
{
    SickLeaveCertificate certificate;
    // Occupation 2 sets Unemployed, and the type of work given below is then left out.
    certificate.occupation = 2;
    certificate.typeOfWork = "only with usual work";
    certificate.rehabilitation = 0;
    certificate.prognosis = 4;
    // Unlike rehabilitation 0 and prognosis 4, a transport choice of 2 does have a word, No.
    certificate.otherTransportMode = 2;
    const QString body = Filled(certificate);
    // The name alone is searched for, so neither an empty element nor one with content passes.
    EXPECT_FALSE(body.contains("Rehabilitation"));
    EXPECT_FALSE(body.contains("Prognosis"));
    EXPECT_FALSE(body.contains("Anamnesis"));
    EXPECT_FALSE(body.contains("WorkCapacity"));
    EXPECT_FALSE(body.contains("TypeOfWork"));
    EXPECT_FALSE(body.contains("Signature"));
    EXPECT_TRUE(body.contains("<OtherTransportMode>No</OtherTransportMode>"));
    EXPECT_TRUE(body.contains("<UsualWork><Checked>false</Checked></UsualWork><Unemployed>true</Unemployed>"
                              "<HomeWithChildren>false</HomeWithChildren>"));
}

TEST(QorSickLeaveSvBinding, TheSignatureDateCarriesItsFormatAttribute)
{
    TXMLQorMessage message = NewQorMessage();
    // The chain of getters creates Signature and Date on the way; nothing has to be added first.
    TXMLDate date = message.Body().QorSickLeaveSv().Signature().Date();
    date.SetFormat("yyyy-mm-dd");
    // The date has no text setter in use here: the attribute goes through the binding and the
    // content through its node. The format is plain text and does not change how the date is
    // written.
    date.Node().SetText("2026-12-27");
    TXMLDate read = RoundTrip(message).Body().QorSickLeaveSv().Signature().Date();
    EXPECT_EQ(read.Format(), QString("yyyy-mm-dd"));
    EXPECT_EQ(read.Node().Text(), QString("2026-12-27"));
}

} // namespace
} // namespace qor::QorMessage
