/*
 * Tests the message bodies: their element names, the order and nesting of their members, and the
 * packing of exports into text. Most tests fill a new message through typed nodes, compare its
 * markup with BodyContent, and often read it back through RoundTrip to see what a receiver gets.
 * The casebook, talon and prescription tests also check that bad input ends in the right
 * exception. Since touching a getter adds its element, the order of calls within a test matters
 * for the markup it expects.
 */
#include "MessageTestSupport.h"
#include "XmlError.h"
#include "Zlib.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor::QorMessage {
namespace {

TEST(QorMessageBody, EachMessageTypeIsTheBodyElementOfItsName)
{
    // Pairs an element name with the getter that should create it. The std::function returns void,
    // so getters with different return types fit in one table; a new body type needs a line here
    // to be covered.
    const std::pair<const char*, std::function<void(TXMLBody)>> bodies[] = {
        {"QorReceipt", &TXMLBody::QorReceipt},
        {"QorDocument", &TXMLBody::QorDocument},
        {"QorLabOrder", &TXMLBody::QorLabOrder},
        {"QorLabResult", &TXMLBody::QorLabResult},
        {"CPSAddPatient", &TXMLBody::CPSAddPatient},
        {"QorAppointmentReminder", &TXMLBody::QorAppointmentReminder},
        {"QorPrescriptionSv", &TXMLBody::QorPrescriptionSv},
        {"QorSickLeaveSv", &TXMLBody::QorSickLeaveSv},
        {"QorPrescriptionDk", &TXMLBody::QorPrescriptionDk},
        {"QorAddress", &TXMLBody::QorAddress},
        {"QorEconomyDkCollectiveBill", &TXMLBody::QorEconomyDkCollectiveBill},
        {"QorEconomyDkInvoice", &TXMLBody::QorEconomyDkInvoice},
        {"QorRadiologyOrder", &TXMLBody::QorRadiologyOrder},
        {"QorRadiologyResult", &TXMLBody::QorRadiologyResult},
        {"QorAuthentTicket", &TXMLBody::QorAuthentTicket},
        {"QorCasebook", &TXMLBody::QorCasebook},
        {"QorGeneralReferral", &TXMLBody::QorGeneralReferral},
        {"QorGeneralReferralAnswer", &TXMLBody::QorGeneralReferralAnswer},
        {"QorTalonLvReport", &TXMLBody::QorTalonLvReport},
        {"QorPrescriptionInt", &TXMLBody::QorPrescriptionInt},
        {"QorWebPlanner", &TXMLBody::QorWebPlanner},
        {"QorSMS", &TXMLBody::QorSMS},
        {"QorReport", &TXMLBody::QorReport},
        {"QorPatientOverview", &TXMLBody::QorPatientOverview},
    };
    for (const auto& [name, touch] : bodies) {
        // A new message for each entry, so that the body holds just the one element. The getter
        // runs on a copy of the body node, which still refers to the same element.
        TXMLQorMessage message = NewQorMessage();
        touch(message.Body());
        EXPECT_EQ(BodyContent(message), QString("<%1/>").arg(QString::fromUtf8(name)));
    }
}

TEST(QorRadiology, OwnMembersFollowTheDocumentMembersAndNestAsWritten)
{
    TXMLQorMessage message = NewQorMessage();
    TXMLQorRadiologyOrder order = message.Body().QorRadiologyOrder();
    // Called first because the document members are expected ahead of the order's own. The values
    // are positional: 7 and 1 become OurRef and OurRefVer, the two false values are written as
    // elements, and the empty ones leave no trace.
    FillQorDocument(order, {{"X-ray", {}, {}, false, false, {}}, {}, {}, 7, 1, {}});
    order.SetQuestionAtIssue("Fracture?");
    // Diagnosis() is called anew for each item; the second call continues the same list and does
    // not start another.
    order.Diagnosis().Add().SetCode("S52");
    order.Diagnosis().Add().SetCode("S62");
    order.SetUrgent(true);
    TXMLPatientInfo info = order.PatientInfo();
    info.SetLength(172.5f);
    // 0.1f has no exact binary form. Converted to double and printed in full it would show
    // 0.10000000149..., so this value checks that a single is written with its own short digits.
    info.SetWeight(0.1f);
    info.Creatinin().SetValue("80");
    EXPECT_EQ(BodyContent(message),
              QString("<QorRadiologyOrder><OurRef>7</OurRef><OurRefVer>1</OurRefVer><DocName>X-ray</DocName>"
                      "<TBConfirmed>false</TBConfirmed><TBAnswered>false</TBAnswered><QuestionAtIssue>Fracture?</QuestionAtIssue>"
                      "<Diagnosis><Code>S52</Code></Diagnosis><Diagnosis><Code>S62</Code></Diagnosis><Urgent>true</Urgent>"
                      "<PatientInfo><Length>172.5</Length><Weight>0.1</Weight><Creatinin><Value>80</Value></Creatinin>"
                      "</PatientInfo></QorRadiologyOrder>"));
    // Exact comparison is intended: the written text must lead back to the same float.
    EXPECT_EQ(RoundTrip(message).Body().QorRadiologyOrder().PatientInfo().Weight(), 0.1f);

    // Goes into the same message, behind the order, which is why the check below looks only at the
    // end of the markup.
    TXMLQorRadiologyResult result = message.Body().QorRadiologyResult();
    TXMLPerformedExamination examination = result.PerformedExamination().Add();
    examination.SetName("CT");
    examination.Method().Add().SetName("M1");
    // The node is kept so that the three findings land in M2; another Method().Add() would open a
    // third method. M1 gets no Findings element at all.
    TXMLMethod second = examination.Method().Add();
    second.SetName("M2");
    for (const char* finding : {"F1", "F2", "F3"})
        second.Findings().Add().SetName(finding);
    result.SetMedicalOpinion("No fracture");
    EXPECT_TRUE(BodyContent(message).endsWith(
        "<QorRadiologyResult><PerformedExamination><Name>CT</Name><Method><Name>M1</Name></Method><Method><Name>M2</Name>"
        "<Findings><Name>F1</Name></Findings><Findings><Name>F2</Name></Findings><Findings><Name>F3</Name></Findings>"
        "</Method></PerformedExamination><MedicalOpinion>No fracture</MedicalOpinion></QorRadiologyResult>"));
}

TEST(QorReferrals, AnswerMembersComeAfterTheDocumentMembers)
{
    TXMLQorMessage message = NewQorMessage();
    TXMLQorGeneralReferralAnswer answer = message.Body().QorGeneralReferralAnswer();
    // OurRef is set before the answer's own text, and the expected markup shows it in front.
    answer.SetOurRef("3");
    answer.SetQuestionAtIssue("Q");
    answer.SetAnswer("A");
    TXMLQorGeneralReferral referral = message.Body().QorGeneralReferral();
    referral.SetDocName("Referral");
    referral.Diagnosis().Add().SetName("Asthma");
    // A boolean set to false is written as an element and not left out.
    referral.SetUrgent(false);
    EXPECT_EQ(BodyContent(message),
              QString("<QorGeneralReferralAnswer><OurRef>3</OurRef><QuestionAtIssue>Q</QuestionAtIssue><Answer>A</Answer>"
                      "</QorGeneralReferralAnswer><QorGeneralReferral><DocName>Referral</DocName><Diagnosis><Name>Asthma</Name>"
                      "</Diagnosis><Urgent>false</Urgent></QorGeneralReferral>"));
}

// The message is a temporary that is gone when this returns, so the body node must keep its
// document alive by itself.
TXMLQorCasebook CasebookWithData(const QString& data)
{
    TXMLQorCasebook body = NewQorMessage().Body().QorCasebook();
    body.SetData(data);
    return body;
}

TEST(QorCasebook, AnExportRoundTripsThroughBase64AndZlib)
{
    TXMLQorMessage message = NewQorMessage();
    const QByteArray exportText = QString::fromUtf8("<Casebook>Bērziņa, Līga</Casebook>").toUtf8();
    PackCasebookExport(message.Body().QorCasebook(), exportText);
    TXMLQorCasebook read = RoundTrip(message).Body().QorCasebook();
    // Fixes the stored form and not just the round trip: the decoded Data must equal the zlib
    // stream of the UTF-8 bytes. A change of format on both sides would pass the next check but
    // fail this one.
    EXPECT_EQ(Base64ToBytes("Data", read.Data()), ZlibCompress(exportText));
    EXPECT_EQ(UnpackCasebookExport(read), exportText);
}

// A received casebook comes from another care provider: its size and integrity are checked.
TEST(QorCasebook, DataThatIsCorruptOrTooLargeIsRefused)
{
    // The content is 4096 bytes long, the number against which the limits below are set.
    const QByteArray stream = ZlibCompress(QByteArray(4096, 'a'));
    // Only the last byte of the stream changes. It belongs to the checksum at the end, so the
    // compressed data itself stays intact and the failure comes from the checksum alone.
    QByteArray flipped = stream;
    flipped[flipped.size() - 1] = char(flipped.back() ^ 0x01); // Adler-32 no longer matches
    struct Case {
        const char* name;
        QString data;
        qint64 maxBytes;
    };
    // The cases fail at successive stages: decoding the text, recognising the stream, reaching its
    // end, matching its checksum, and keeping to the size limit. TooLarge uses the intact stream
    // with a limit one byte below its content.
    const Case cases[] = {
        {"NotBase64", "%%%", kCasebookExportMaxBytes},
        {"NotZlib", BytesToBase64("plain text"), kCasebookExportMaxBytes},
        {"Truncated", BytesToBase64(stream.left(stream.size() / 2)), kCasebookExportMaxBytes},
        {"Checksum", BytesToBase64(flipped), kCasebookExportMaxBytes},
        {"TooLarge", BytesToBase64(stream), 4095},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shared beginning of the message shows that failures from each stage reach the caller
        // as the same exception type.
        ExpectErrorContaining<MessageContentError>([&] { return UnpackCasebookExport(CasebookWithData(c.data), c.maxBytes); },
                                                   "The casebook cannot be imported: ");
    }
    // The limit is inclusive: 4096 bytes pass at a limit of 4096 and were refused at 4095.
    EXPECT_EQ(UnpackCasebookExport(CasebookWithData(BytesToBase64(stream)), 4096).size(), 4096);
}

TEST(QorTalonLvReport, TheExportDocumentComesBackUnchanged)
{
    const XmlDocument talons = XmlDocument::ParseText(QString::fromUtf8("<Talons><Talon>Ārsts Šķēle</Talon></Talons>"));
    TXMLQorMessage message = NewQorMessage();
    // Concerns the outer message; the export inside Data carries its own declaration, checked
    // below after decoding.
    message.OwnerDocument().DeclareUtf8Encoding();
    PackTalonExport(message.Body().QorTalonLvReport(), talons);
    TXMLQorTalonLvReport read = RoundTrip(message).Body().QorTalonLvReport();
    EXPECT_FALSE(read.Data().contains(u'\n'));
    EXPECT_TRUE(Base64ToBytes("Data", read.Data()).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_EQ(UnpackTalonExport(read).ToString(), talons.ToString());

    // Valid Base64 around an element that is never closed: decoding succeeds and the XML parser
    // has to reject it.
    read.SetData(BytesToBase64("<Talons>"));
    EXPECT_THROW(UnpackTalonExport(read), XmlError);
}

TEST(QorPrescriptionInt, WritesTheModulesOrderWithTheDiagnosisLast)
{
    // Substitute is left at its default and still appears as false. The receiver address id must
    // be set, yet it is not part of the expected body.
    PrescriptionIntMessage prescription;
    prescription.receiverAddressId = 3;
    prescription.name = "Amoxicillin";
    prescription.quantity = 1;
    prescription.iteration = 2;
    prescription.reimbursement = 50;
    prescription.packageId = "PK";
    prescription.diagnosisCode = "J01";
    TXMLQorMessage message = NewQorMessage();
    FillQorPrescriptionInt(message.Body().QorPrescriptionInt(), prescription);
    EXPECT_EQ(BodyContent(message),
              QString("<QorPrescriptionInt><Name>Amoxicillin</Name><Quantity>1</Quantity><Substitute>false</Substitute>"
                      "<Iteration>2</Iteration><Reimbursment>50</Reimbursment><PackageID>PK</PackageID>"
                      "<Diagnosis><Code>J01</Code></Diagnosis></QorPrescriptionInt>"));

    // Without a receiver the fill must throw before it writes anything: the body keeps just the
    // empty element that the getter added.
    prescription.receiverAddressId = 0;
    TXMLQorMessage unsent = NewQorMessage();
    EXPECT_THROW(FillQorPrescriptionInt(unsent.Body().QorPrescriptionInt(), prescription), MessageContentError);
    EXPECT_EQ(BodyContent(unsent), QString("<QorPrescriptionInt/>"));
}

TEST(QorWebPlanner, PartsAppearOnlyWhenTouchedAndListsKeepTheirOrder)
{
    TXMLQorMessage message = NewQorMessage();
    TXMLQorWebPlanner planner = message.Body().QorWebPlanner();
    TXMLBooking booking = planner.Booking();
    booking.SetUnitId("U1");
    booking.Booker().SetSMSReminder(true);
    booking.BookingResponseInfo().SetBookingId("B-1");
    // Compared before Bookables is touched below, since that would add a second part to the body.
    EXPECT_EQ(BodyContent(message),
              QString("<QorWebPlanner><Booking><UnitId>U1</UnitId><Booker><SMSReminder>true</SMSReminder></Booker>"
                      "<BookingResponseInfo><BookingId>B-1</BookingId></BookingResponseInfo></Booking></QorWebPlanner>"));

    TXMLBookablesTimes times = planner.Bookables().BookablesTimes();
    times.Add().SetStart("09:00");
    times.Add().SetStart("10:00");
    // Puts 08:00 in front of 09:00 and 10:00, so index 2 in the next line is the 10:00 time, which
    // gets the value 2.
    times.Insert(0).SetStart("08:00");
    times.Items(2).SetSimultaneous(2);
    TXMLQorWebPlanner read = RoundTrip(message).Body().QorWebPlanner();
    TXMLBookablesTimes readTimes = read.Bookables().BookablesTimes();
    ASSERT_EQ(readTimes.Count(), 3);
    EXPECT_EQ(readTimes.Items(0).Start(), QString("08:00"));
    EXPECT_EQ(readTimes.Items(2).Simultaneous(), 2);
    EXPECT_TRUE(read.Booking().Booker().SMSReminder());
}

TEST(QorWebPlanner, CurrentBookingsReachTheFirstBookingOnly)
{
    // Loaded from text because the typed class offers no way to add a second booking.
    TXMLQorMessage message = LoadQorMessage(
        "<QorMessage><Body><QorWebPlanner><CurrentBookings><CurrentBookingsBooking><PatientId>1</PatientId>"
        "<Webboked>true</Webboked></CurrentBookingsBooking><CurrentBookingsBooking><PatientId>2</PatientId>"
        "</CurrentBookingsBooking></CurrentBookings></QorWebPlanner></Body></QorMessage>");
    TXMLCurrentBookingsBooking booking = message.Body().QorWebPlanner().CurrentBookings().CurrentBookingsBooking();
    EXPECT_EQ(booking.PatientId(), QString("1"));
    // Webboked stands only in the first booking, so true confirms that the getter did not take the
    // second.
    EXPECT_TRUE(booking.Webboked());
}

} // namespace
} // namespace qor::QorMessage
