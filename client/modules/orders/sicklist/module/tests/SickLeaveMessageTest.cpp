/*
 * Checks the message text that a certificate becomes when it is sent. Each test fills a
 * certificate, writes it as xml and hands that text with a row id and a version to
 * SickLeaveBodyOf. The body is turned into message xml, loaded again and read through the
 * message's own types, so writing and reading are checked together. The last test stays at the
 * first step and checks which texts are refused there.
 */
#include "SickLeaveMessage.h"

#include "Error.h"
#include "QorMessage.h"
#include "SickListCertificate.h"
#include "XmlError.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace SickListDocument;

QorMessage::TXMLMedicalEstimation EstimationOf(QorMessage::TXMLQorMessage& message)
{
    return message.Body().QorSickLeaveSv().MedicalEstimation();
}

TEST(SickLeaveMessage, CarriesTheCertificatesValuesAndItsReference)
{
    SickListCertificate certificate;
    certificate.sml = true;
    certificate.diagnosisCode = "F43.2";
    certificate.diagnosisText = "Anpassningsstörning";
    certificate.personalContact = QDate(2026, 12, 1);
    // The pair is the tick and its text; both come back below as MeasureHealthCare.
    certificate.measures[kAtgardsjukvard] = {true, "Väntar på KBT"};
    // Choices are stored as numbers and sent as words: rehab 3 becomes "NotEstimated", prognosis 2
    // "Partially", travel 1 "Yes" and contactFK 2 "No".
    certificate.rehab = 3;
    certificate.workStatus = 1;
    certificate.workTasks = "Lagerarbetare";
    // Index 2 is the 75 % period, so its last day is read back from Percent75, while Percent25
    // must be missing.
    certificate.degrees[2] = {QDate(2026, 12, 1), QDate(2026, 12, 20)};
    certificate.workCapacity = "Enligt plan";
    certificate.prognosis = 2;
    certificate.travel = 1;
    certificate.contactFK = 2;
    certificate.companyHealthCare = true;
    certificate.otherInformation = "Åter i januari";
    // 17 and 3 are the row id and version; the message carries them as OurRef and OurRefVer.
    const QString xml = SickLeaveMessageXml(SickLeaveBodyOf(WriteSickListCertificate(certificate), 17, 3));

    QorMessage::TXMLQorMessage message = QorMessage::LoadQorMessage(xml);
    QorMessage::TXMLQorSickLeaveSv body = message.Body().QorSickLeaveSv();
    EXPECT_EQ(body.OurRef(), "17");
    EXPECT_EQ(body.OurRefVer(), "3");
    EXPECT_TRUE(body.DoctorCertificate().SuspendedBySml());
    QorMessage::TXMLMedicalEstimation estimation = EstimationOf(message);
    EXPECT_EQ(estimation.DiagnosisOrSymptom().Description(), "Anpassningsstörning");
    EXPECT_EQ(estimation.DiagnosisOrSymptom().DiagnoseCode(), "F43.2");
    EXPECT_EQ(estimation.Status().InformationBasedOn().PersonalContact(), "2026-12-01");
    EXPECT_FALSE(estimation.Status().InformationBasedOn().HasChild("PhoneContact"));
    EXPECT_TRUE(estimation.Regulation().MeasureHealthCare().Checked());
    EXPECT_EQ(estimation.Regulation().MeasureHealthCare().Description(), "Väntar på KBT");
    EXPECT_FALSE(estimation.Regulation().Prescription().Checked());
    EXPECT_EQ(estimation.Rehabilitation(), "NotEstimated");
    EXPECT_EQ(estimation.WishContactWithOHC(), "Yes");
    QorMessage::TXMLEstimatedWorkReduction reduction = estimation.EstimatedWorkReduction();
    EXPECT_TRUE(reduction.UsualWork().Checked());
    EXPECT_EQ(reduction.UsualWork().TypeOfWork(), "Lagerarbetare");
    EXPECT_FALSE(reduction.Unemployed());
    EXPECT_EQ(reduction.WorkCapacity().Percent75().DateTo(), "2026-12-20");
    EXPECT_FALSE(reduction.WorkCapacity().HasChild("Percent25"));
    EXPECT_EQ(estimation.WorkReductionExtend(), "Enligt plan");
    EXPECT_EQ(estimation.Prognosis(), "Partially");
    EXPECT_EQ(estimation.OtherTransportMode(), "Yes");
    EXPECT_EQ(estimation.WishContactWithFK(), "No");
    EXPECT_EQ(estimation.OtherInformation(), "Åter i januari");
    // The form version belongs to the stored certificate and must not leak into the message, which
    // also goes out without a Signature element.
    EXPECT_FALSE(xml.contains("xslversion"));
    EXPECT_FALSE(body.HasChild("Signature"));
}

TEST(SickLeaveMessage, LeavesOutChoicesWithoutAWord)
{
    // The name is printed on failure; absent lists the elements that must be missing altogether,
    // not merely empty.
    struct Case {
        const char* name;
        SickListCertificate certificate;
        QStringList absent;
    };
    SickListCertificate uncertain;
    // A choice can be made and still have no word: 4 drops Prognosis just as no choice does. In
    // the same way workStatus 0 ticks none of the work situations, where 1 ticks UsualWork.
    uncertain.prognosis = 4;
    uncertain.workStatus = 0;
    const Case cases[] = {
        {"no choice made", {}, {"Rehabilitation", "Prognosis", "OtherTransportMode", "WishContactWithFK", "WishContactWithOHC"}},
        {"prognosis cannot be judged", uncertain, {"Prognosis"}},
    };
    for (const Case& c : cases) {
        QorMessage::TXMLQorMessage message = QorMessage::LoadQorMessage(
            SickLeaveMessageXml(SickLeaveBodyOf(WriteSickListCertificate(c.certificate), 1, 1)));
        QorMessage::TXMLMedicalEstimation estimation = EstimationOf(message);
        for (const QString& element : c.absent)
            EXPECT_FALSE(estimation.HasChild(element)) << c.name << ": " << element.toStdString();
        QorMessage::TXMLEstimatedWorkReduction reduction = estimation.EstimatedWorkReduction();
        EXPECT_FALSE(reduction.UsualWork().Checked()) << c.name;
        EXPECT_FALSE(reduction.Unemployed()) << c.name;
        EXPECT_FALSE(reduction.HomeWithChildren()) << c.name;
    }
}

// The first text has the root sicklist instead of sicklist_2007, the second is empty, and the
// third never closes its root, which has to surface as the parser's XmlError.
TEST(SickLeaveMessage, RefusesAnOlderCertificateAndTextsThatDoNotParse)
{
    const QString older = "<sicklist><sml>0</sml><diagnos nr=\"J06\"><text>Förkylning</text></diagnos></sicklist>";
    EXPECT_THROW(SickLeaveBodyOf(older, 1, 1), Exception);
    EXPECT_THROW(SickLeaveBodyOf("", 1, 1), Exception);
    EXPECT_THROW(SickLeaveBodyOf("<sicklist_2007><xslversion>QorSickListXSL2007_1</xslversion>", 1, 1), XmlError);
}

} // namespace
} // namespace qor
