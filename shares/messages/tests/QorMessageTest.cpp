/*
 * Checks the message wrapper and its envelope, header and body by building, loading and rereading
 * text. The accessors work on a shared element tree and add a missing child when asked for it, so
 * the order of calls decides the order of elements, and even reading can change the text. Many
 * tests therefore compare the complete XML after a series of accesses. Malformed documents and
 * values of the wrong type are both expected to surface as XmlError.
 */
#include "MessageTestSupport.h"
#include "XmlError.h"
#include "XmlValue.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor::QorMessage {
namespace {

// A message as the server returns it: envelope and header filled.
const char* const kReceived = R"(<QorMessage>
<Envelope>
 <Message ID="{6F9619FF-8B86-D011-B42D-00C04FC964FF}" Type="QorReceipt" TypeVersion="1.0" Aperak="true" Created="2026-12-01T09:30:00.000"/>
 <FromSystem ID="SYS-7"><Name>Lab system</Name><City>Uppsala</City>
  <Software><ProductName>LabX</ProductName><ProductVersion>4.2</ProductVersion><Company>Lab Co</Company></Software>
 </FromSystem>
 <ToSystem ID="SYS-1"><Name>Clinic</Name><Homepage>https://clinic.example</Homepage></ToSystem>
</Envelope>
<Header>
 <Receiver><ID>R1</ID><Name>Dr. Berg</Name></Receiver>
 <Patient><Name>Doe, John</Name><CodeNumber>19121212-1212</CodeNumber><Sex>M</Sex><InternalID>900</InternalID>
  <ContactPerson><Name>Doe, Jane</Name><MobilePhone>070-111</MobilePhone></ContactPerson></Patient>
 <Sender><ID>S1</ID><Pager>42</Pager></Sender>
</Header>
<Body><QorReceipt><OrgMessageID>M-17</OrgMessageID><Error>false</Error><Comment>ok</Comment></QorReceipt></Body>
</QorMessage>)";

TEST(QorMessageWrite, ANewDocumentCarriesOnlyWhatTheSenderTouched)
{
    TXMLQorMessage message = NewQorMessage();
    EXPECT_EQ(message.XML(), QString("<QorMessage/>"));

    // Set on the owning document and not on the root element, so XML() must stay free of the
    // declaration while ToString() of the document starts with it.
    message.OwnerDocument().DeclareUtf8Encoding();
    TXMLQorReceipt receipt = message.Body().QorReceipt();
    receipt.SetOurRef("12");
    receipt.SetOurRefVer("3");

    EXPECT_EQ(message.XML(), QString("<QorMessage><Body><QorReceipt><OurRef>12</OurRef><OurRefVer>3</OurRefVer>"
                                     "</QorReceipt></Body></QorMessage>"));
    // The owning document still writes its declaration; the handed-on text does not.
    EXPECT_TRUE(message.OwnerDocument().ToString().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
}

TEST(QorMessageWrite, ChildrenStandInTheOrderTheyAreFirstTouchedReadingIncluded)
{
    TXMLQorMessage message = NewQorMessage();
    // This chain already creates Header and Patient. The patient's children then follow in the
    // order of the calls below, not in a fixed order.
    TXMLPatient patient = message.Header().Patient();
    patient.SetCodeNumber("19121212-1212");
    (void)patient.Name(); // reading creates the element, empty
    patient.SetInternalID(7);
    patient.ContactPerson().SetEmail("jane@example.org");
    patient.SetCodeNumber("19121212-1213"); // a second write keeps the place

    // CodeNumber shows the second value in its first position, and Name stands between the two
    // written members although it was only read.
    EXPECT_EQ(message.XML(), QString("<QorMessage><Header><Patient><CodeNumber>19121212-1213</CodeNumber><Name/>"
                                     "<InternalID>7</InternalID><ContactPerson><Email>jane@example.org</Email>"
                                     "</ContactPerson></Patient></Header></QorMessage>"));
}

TEST(QorMessageRead, ReadsEnvelopeHeaderAndBodyOfAReceivedMessage)
{
    TXMLQorMessage message = LoadQorMessage(QString::fromUtf8(kReceived));
    TXMLMessage identity = message.Envelope().Message();
    EXPECT_EQ(identity.ID(), QString("{6F9619FF-8B86-D011-B42D-00C04FC964FF}"));
    EXPECT_EQ(identity.Type(), QString("QorReceipt"));
    EXPECT_EQ(identity.TypeVersion(), QString("1.0"));
    EXPECT_TRUE(identity.Aperak());
    // Created is handed out as text and converted separately. Without an offset in the text, the
    // result equals a local time.
    EXPECT_EQ(XmlToDateTime(identity.Created()), QDateTime(QDate(2026, 12, 1), QTime(9, 30)));

    TXMLFromSystem from = message.Envelope().FromSystem();
    EXPECT_EQ(from.ID(), QString("SYS-7"));
    EXPECT_EQ(from.City(), QString("Uppsala"));
    EXPECT_EQ(from.Software().ProductVersion(), QString("4.2"));
    EXPECT_EQ(message.Envelope().ToSystem().Homepage(), QString("https://clinic.example"));

    TXMLHeader header = message.Header();
    // The accessor converts the text 900 to a number, unlike the code number and the pager, which
    // stay text.
    EXPECT_EQ(header.Patient().InternalID(), 900);
    EXPECT_EQ(header.Patient().Sex(), QString("M"));
    EXPECT_EQ(header.Patient().ContactPerson().MobilePhone(), QString("070-111"));
    EXPECT_EQ(header.Sender().Pager(), QString("42"));
    EXPECT_EQ(header.Receiver().Name(), QString("Dr. Berg"));

    TXMLQorReceipt receipt = message.Body().QorReceipt();
    EXPECT_FALSE(receipt.Error());
    EXPECT_EQ(receipt.OrgMessageID(), QString("M-17"));
    EXPECT_EQ(receipt.Comment(), QString("ok"));
}

TEST(QorMessageRead, AbsentMembersAreCreatedOnAccessUnlessTestedFirst)
{
    TXMLQorMessage message = LoadQorMessage("<QorMessage><Body/></QorMessage>");
    // HasChild looks without creating anything, which the unchanged text on the next check
    // confirms. Use it before an accessor when the message must not grow.
    EXPECT_FALSE(message.HasChild("Envelope"));
    EXPECT_EQ(message.XML(), QString("<QorMessage><Body/></QorMessage>"));

    EXPECT_TRUE(message.Envelope().Message().ID().isEmpty()); // attributes are not added
    // The new Envelope lands after Body because missing children are appended; they are not sorted
    // into the place a received message would have them.
    EXPECT_EQ(message.XML(), QString("<QorMessage><Body/><Envelope><Message/></Envelope></QorMessage>"));
}

TEST(QorMessageRead, MalformedInputGivesAClearError)
{
    struct Case {
        const char* name;
        const char* text;
        const char* expected; // part of the message
    };
    // The first, second and last inputs fail in parsing, the others parse but have the wrong root.
    // The namespaced case shows that the right name alone isn't enough: a root in a namespace is
    // refused too. Even a well-formed document type declaration counts as an error.
    const Case cases[] = {
        {"Unclosed", "<QorMessage><Body>\n</QorMessage>", "line"},
        {"NotXml", "Message text", "XML error"},
        {"OtherRoot", "<QorModuleMessage/>", "\"QorModuleMessage\" is not a \"QorMessage\" element"},
        {"Namespaced", "<QorMessage xmlns=\"urn:x\"/>", "is not a \"QorMessage\" element"},
        {"Doctype", "<!DOCTYPE QorMessage [<!ENTITY a \"b\">]><QorMessage/>", "XML error"},
    };
    for (const Case& c : cases) {
        // Adds the case name to any failure inside the loop, since all cases share the same check.
        SCOPED_TRACE(c.name);
        // The load runs inside a lambda so that the helper can catch the exception and search its
        // text.
        ExpectErrorContaining<XmlError>([&] { return LoadQorMessage(QString::fromUtf8(c.text)); }, QString::fromUtf8(c.expected));
    }
}

TEST(QorMessageRead, ValuesThatAreNotOfTheirTypeThrowNamingTheMember)
{
    // The word yes is not an XML boolean, and 9x must be rejected as a whole instead of being read
    // as 9.
    TXMLQorMessage message = LoadQorMessage(
        "<QorMessage><Envelope><Message Aperak=\"yes\"/></Envelope><Header><Patient><InternalID>9x</InternalID>"
        "</Patient></Header></QorMessage>");
    ExpectErrorContaining<XmlError>([&] { return message.Envelope().Message().Aperak(); }, "\"Aperak\"");
    ExpectErrorContaining<XmlError>([&] { return message.Header().Patient().InternalID(); }, "\"InternalID\"");
    ExpectErrorContaining<XmlError>([&] { return message.Body().QorReceipt().Error(); }, "\"Error\""); // absent
}

TEST(QorMessageRead, ARoundTripKeepsEveryValue)
{
    TXMLQorMessage written = NewQorMessage();
    TXMLMessage identity = written.Envelope().Message();
    identity.SetID("{0B5E3A9C-1D2F-4E5A-8B6C-7D8E9F0A1B2C}");
    // False has to be written out. An omitted attribute would make the later read throw, as a
    // missing boolean does not default to false.
    identity.SetAperak(false);
    // These characters have a meaning of their own in markup, and the quote would end the
    // attribute, so the value survives only if writing escapes it.
    written.Envelope().ToSystem().SetID("S<&>\"");
    written.Header().Patient().SetName(QString::fromUtf8("Bērziņa, Līga"));

    TXMLQorMessage read = LoadQorMessage(written.XML());
    EXPECT_EQ(read.Envelope().Message().ID(), QString("{0B5E3A9C-1D2F-4E5A-8B6C-7D8E9F0A1B2C}"));
    EXPECT_FALSE(read.Envelope().Message().Aperak());
    EXPECT_EQ(read.Envelope().ToSystem().ID(), QString("S<&>\""));
    EXPECT_EQ(read.Header().Patient().Name(), QString::fromUtf8("Bērziņa, Līga"));
    // The reads above touched only elements that were already present, so nothing was added and
    // both texts must match exactly.
    EXPECT_EQ(read.XML(), written.XML());

    // Stored text, declaration included, decoded from UTF-8 by the reader.
    written.OwnerDocument().DeclareUtf8Encoding();
    // The bytes begin with a declaration naming UTF-8, but the loader gets them as an already
    // decoded string. It must accept that declaration without decoding the text a second time.
    const QByteArray stored = written.OwnerDocument().ToBytes();
    EXPECT_EQ(LoadQorMessage(QString::fromUtf8(stored)).Header().Patient().Name(), QString::fromUtf8("Bērziņa, Līga"));
}

} // namespace
} // namespace qor::QorMessage
