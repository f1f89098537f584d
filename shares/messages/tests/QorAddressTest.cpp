/*
 * Tests how address register entries are read from a message, and how list nodes behave when items
 * are added, inserted and read. AddressMessage supplies one XML text with a variable sender and
 * type; the reading test checks the resulting entries, and the refusal test expects a
 * MessageContentError for messages that must not change the register. The list tests build
 * messages through the typed nodes and compare the markup from BodyContent.
 */
#include "MessageTestSupport.h"
#include "XmlError.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor::QorMessage {
namespace {

// The first address mixes two Add actions, a Del and a lower-case add; the second has nothing but
// its ID.
QString AddressMessage(const char* sender, const char* type = "QorAddress")
{
    // %1 is the type and %2 the sender, the reverse of the parameter order. The arg() call with
    // two strings replaces both in one pass, so a percent sign in a value is not expanded again.
    return QString(R"(<QorMessage><Envelope><Message Type="%1"/><FromSystem ID="%2"/></Envelope><Body><QorAddress>
<ServiceAddress><Address ID="EA-1"><Name>Pharmacy One</Name><ZipCode>111 22</ZipCode><Homepage>x</Homepage></Address>
 <Service><Action>Add</Action><QorMessageType>QorPrescriptionSv</QorMessageType></Service>
 <Service><Action>Del</Action><QorMessageType>QorLabOrder</QorMessageType></Service>
 <Service><Action>add</Action><QorMessageType>QorSMS</QorMessageType></Service>
 <Service><Action>Add</Action><QorMessageType>QorDocument</QorMessageType></Service>
</ServiceAddress>
<ServiceAddress><Address ID="EA-2"/></ServiceAddress>
</QorAddress></Body></QorMessage>)")
        .arg(QString::fromUtf8(type), QString::fromUtf8(sender));
}

TEST(QorAddressRead, EntriesFromTheRegisterAreReadInDocumentOrder)
{
    const QList<AddressRegisterEntry> entries = ReadAddressRegisterEntries(LoadQorMessage(AddressMessage("REGISTER")),
                                                                           "REGISTER");
    // ASSERT ends the test on a wrong count, before the indexing below could run past the list.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].id, QString("EA-1"));
    EXPECT_EQ(entries[0].name, QString("Pharmacy One"));
    EXPECT_EQ(entries[0].zipCode, QString("111 22"));
    EXPECT_EQ(entries[0].addedTypes, QStringList({"QorPrescriptionSv", "QorDocument"})); // "add" is not "Add"
    EXPECT_EQ(entries[0].removedTypes, QStringList({"QorLabOrder"}));
    // An address without services still yields an entry, with empty type lists.
    EXPECT_EQ(entries[1].id, QString("EA-2"));
    EXPECT_TRUE(entries[1].addedTypes.isEmpty());
}

// Address entries decide where prescriptions go: only the register may change them.
TEST(QorAddressRead, EntriesFromAnyOtherSenderAreRefused)
{
    // The text is loaded as the message, trusted is passed as the configured register sender, and
    // expected is a part of the error message.
    struct Case {
        const char* name;
        QString text;
        const char* trusted;
        const char* expected;
    };
    // Each case fails a different condition. In OtherType the body still holds a QorAddress
    // element, so it is the Type attribute in the envelope that decides.
    const Case cases[] = {
        {"OtherSender", AddressMessage("PARTNER-7"), "REGISTER", "its sender \"PARTNER-7\" is not the address register"},
        {"NothingConfigured", AddressMessage(""), "", "no address register sender is configured"},
        {"OtherType", AddressMessage("REGISTER", "QorDocument"), "REGISTER", "it is not an address message"},
        {"NoEnvelope", "<QorMessage><Body><QorAddress/></Body></QorMessage>", "REGISTER", "it names no sender"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectErrorContaining<MessageContentError>([&] { return ReadAddressRegisterEntries(LoadQorMessage(c.text), c.trusted); },
                                                   QString::fromUtf8(c.expected));
    }
}

TEST(QorListBodies, ListElementsHoldOnlyTheirItemsInOrder)
{
    TXMLQorMessage message = NewQorMessage();
    TXMLCPSAddPatient patients = message.Body().CPSAddPatient();
    // The getter has added the list element, but it has no items yet.
    EXPECT_EQ(patients.Count(), 0);
    patients.Add().SetPatientID("2");
    // Inserting at 0 moves the patient added first to index 1, so the UnitID below goes to patient
    // 2.
    patients.Insert(0).SetPatientID("1");
    patients.Items(1).SetUnitID("U2");
    TXMLQorAddress addresses = message.Body().QorAddress();
    addresses.Add().Address().SetID("EA-9");
    EXPECT_EQ(BodyContent(message), QString("<CPSAddPatient><AddPatient><PatientID>1</PatientID></AddPatient>"
                                            "<AddPatient><PatientID>2</PatientID><UnitID>U2</UnitID></AddPatient></CPSAddPatient>"
                                            "<QorAddress><ServiceAddress><Address ID=\"EA-9\"/></ServiceAddress></QorAddress>"));

    TXMLCPSAddPatient read = RoundTrip(message).Body().CPSAddPatient();
    ASSERT_EQ(read.Count(), 2);
    // A missing text element reads as empty, whereas an index past the last item throws: with two
    // items, index 2 is out of range.
    EXPECT_TRUE(read.Items(0).UnitID().isEmpty());
    EXPECT_THROW(read.Items(2), XmlError);
}

TEST(QorTextLists, PatientIdsAreTextItems)
{
    TXMLQorMessage message = NewQorMessage();
    TXMLPatientIndex index = message.Body().QorPatientOverview().PatientIndex();
    index.SetFromDate("2026-01-01");
    index.SetToDate("2026-12-31");
    // Compared before CPSPatient is touched, as that getter would add its element to the expected
    // text.
    EXPECT_EQ(BodyContent(message), QString("<QorPatientOverview><PatientIndex><FromDate>2026-01-01</FromDate>"
                                            "<ToDate>2026-12-31</ToDate></PatientIndex></QorPatientOverview>"));
    // Items of this list are plain texts: Add and Insert take the value itself, and Items returns
    // a string instead of a node.
    TXMLCPSPatient ids = index.CPSPatient();
    ids.Add("P1");
    ids.Add("P2");
    ids.Insert(0, "P0");
    EXPECT_TRUE(BodyContent(message).contains("<CPSPatient><PatientID>P0</PatientID><PatientID>P1</PatientID>"
                                              "<PatientID>P2</PatientID></CPSPatient>"));
    ASSERT_EQ(ids.Count(), 3);
    EXPECT_EQ(ids.Items(2), QString("P2"));
}

} // namespace
} // namespace qor::QorMessage
