/*
 * Pins the XML text that the typed wrappers for a QorModuleDataExchange document write, and the
 * values they read back. The write tests build a tree through setters and compare the whole
 * serialized document, so element order and the form of empty elements are part of the check. The
 * read tests each parse the same sample and go through getters, some of which change the tree:
 * reading an absent child adds it. Wrapper objects are handles into one tree, so what is set
 * through a local such as party or detail appears when the root is written.
 */
#include "ModuleDataExchange.h"
#include "XmlError.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor::ModuleDataExchange {
namespace {

// Serializes the owning document rather than the root element, so the expected strings carry the
// XML declaration and the newline after the root.
QString Written(const TXMLQorModuleDataExchange& root)
{
    return root.OwnerDocument().ToString();
}

// Parses and binds in one step. An XmlError passes straight to the caller, which
// RefusesAnotherRoot relies on.
TXMLQorModuleDataExchange Parsed(const char* text)
{
    return GetQorModuleDataExchange(XmlDocument::Parse(text));
}

TEST(ModuleDataExchangeWrite, UntouchedDocumentIsTheDeclarationAndAnEmptyRoot)
{
    EXPECT_EQ(Written(NewQorModuleDataExchange()), QString("<?xml version=\"1.0\"?>\n<QorModuleDataExchange/>\n"));
}

// A planner answer: every element type once, in the order the members are first touched.
TEST(ModuleDataExchangeWrite, WritesElementsInTheOrderTheyAreFirstTouched)
{
    TXMLQorModuleDataExchange root = NewQorModuleDataExchange();
    // Adds encoding="UTF-8" to the declaration; without this call it names the version only, as in
    // the test above.
    root.OwnerDocument().DeclareUtf8Encoding();
    root.SetType("Response");
    root.SetRequestIdent("req-1");
    root.SetRequestModuleID(-1);
    root.SetSourceModuleID(30);

    // The first call to Party() creates the element and so fixes its place after SourceModuleID.
    // Later changes through party go into the same tree, and nothing has to be put back.
    TXMLQorPartyExchange party = root.Party();
    party.SetDataDate("2024-03-15T10:35:00.000");
    TXMLQorUserType careLiable = party.CareLiable();
    careLiable.SetID(5);
    careLiable.SetName("Berg, Eva");
    careLiable.SetTitle("MD");
    // Unit() is called twice, yet one Unit is expected: the second call finds the element that the
    // first one added.
    party.Unit().SetID(12);
    party.Unit().SetName("Ward 3");

    TXMLQorUserType user = root.Users().Add();
    user.SetID(7);
    user.SetName("Lind, Per");

    // Add makes a new Datarow on each pass, unlike Party() or Unit(). Row 101 is written with
    // Signed true and row 102 with false, which covers both spellings.
    for (int rowId : {101, 102}) {
        TXMLQorDataRowType row = root.Datarow().Add();
        row.SetRowID(rowId);
        row.SetSigned(rowId == 101);
    }

    TXMLQorAppointmentType appointment = root.Appointment();
    appointment.Unit().SetID(12);
    // An empty string still creates its element, written as <SequenceID/>; setting it is not the
    // same as leaving it out.
    appointment.SetSequenceID(QString());
    appointment.SetPrimaryAppointmentID("{A1}");
    TXMLQorAppointmentDetailType detail = appointment.AppointmentDetail().Add();
    // SelectedResource is a single child, so both setters fill one element. User, Resource and
    // Patient below are lists and need Add for each entry.
    detail.SelectedResource().SetType("User");
    detail.SelectedResource().SetID(7);
    detail.User().Add().SetID(7);
    TXMLQorAppointmentResourceType room = detail.Resource().Add();
    room.SetID(3);
    room.SetName("Room 3");
    TXMLPatient patient = detail.Patient().Add();
    patient.SetID(900);
    patient.SetCodeNumber("19121212-1212");
    patient.SetBirthDate("1912-12-12");
    patient.SetName("Doe, John");
    patient.SetTitle(QString());
    patient.SetSMSDeltaDays(2);
    // The capital U in CellPhoneNUmber is part of the element name in the document, as the
    // expected text shows. XML names are case-sensitive, so respelling it would change the format.
    patient.SetCellPhoneNUmber("070-1234567");
    patient.SetUseSMSNotify(true);
    patient.SetSMSUniqueID("{S1}");
    // ID comes after the nested lists here and is therefore expected after Patient.
    detail.SetID("{A1}");
    detail.SetAllDayEvent(false);
    detail.SetStartTime("2024-03-20T09:00:00.000");
    // Inside a detail the element is DataRow, with a capital R, while rows under the root are
    // Datarow. They are two different names.
    detail.DataRow().Add().SetJournalID(-1);

    TXMLQorMessageType message = root.Message();
    message.SetSubject("Booked");
    message.Receivers().Add().SetID(5);

    EXPECT_EQ(Written(root),
              QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<QorModuleDataExchange><Type>Response</Type><RequestIdent>req-1</RequestIdent>"
                      "<RequestModuleID>-1</RequestModuleID><SourceModuleID>30</SourceModuleID>"
                      "<Party><DataDate>2024-03-15T10:35:00.000</DataDate>"
                      "<CareLiable><ID>5</ID><Name>Berg, Eva</Name><Title>MD</Title></CareLiable>"
                      "<Unit><ID>12</ID><Name>Ward 3</Name></Unit></Party>"
                      "<Users><ID>7</ID><Name>Lind, Per</Name></Users>"
                      "<Datarow><RowID>101</RowID><Signed>true</Signed></Datarow>"
                      "<Datarow><RowID>102</RowID><Signed>false</Signed></Datarow>"
                      "<Appointment><Unit><ID>12</ID></Unit><SequenceID/><PrimaryAppointmentID>{A1}</PrimaryAppointmentID>"
                      "<AppointmentDetail><SelectedResource><Type>User</Type><ID>7</ID></SelectedResource>"
                      "<User><ID>7</ID></User><Resource><ID>3</ID><Name>Room 3</Name></Resource>"
                      "<Patient><ID>900</ID><CodeNumber>19121212-1212</CodeNumber><BirthDate>1912-12-12</BirthDate>"
                      "<Name>Doe, John</Name><Title/><SMSDeltaDays>2</SMSDeltaDays><CellPhoneNUmber>070-1234567</CellPhoneNUmber>"
                      "<UseSMSNotify>true</UseSMSNotify><SMSUniqueID>{S1}</SMSUniqueID></Patient>"
                      "<ID>{A1}</ID><AllDayEvent>false</AllDayEvent><StartTime>2024-03-20T09:00:00.000</StartTime>"
                      "<DataRow><JournalID>-1</JournalID></DataRow></AppointmentDetail></Appointment>"
                      "<Message><Subject>Booked</Subject><Receivers><ID>5</ID></Receivers></Message>"
                      "</QorModuleDataExchange>\n"));
}

// A copied row and a booking request, with members out of declared order and blanks between them.
constexpr const char* kCopiedRows = R"(<?xml version="1.0" encoding="UTF-8"?>
<QorModuleDataExchange>
  <SourceModuleID>4</SourceModuleID>
  <Type>ClipBoardCopy</Type>
  <Datarow><Caption>Note 1</Caption><RowID>11</RowID><Version>2</Version><PatientID>900</PatientID>
    <Signed>TRUE</Signed><JournalID>-1</JournalID><ModuleID>4</ModuleID></Datarow>
  <Party><Patient><Name>Doe, John</Name><ID>900</ID><BirthDate/></Patient></Party>
  <Datarow><RowID>12</RowID><Signed>0</Signed><Version/></Datarow>
  <Appointment><AppointmentDetail><Arrived>1</Arrived><Notified>False</Notified><Private>false</Private>
    <TypeCode>8</TypeCode><PreferredDuration>30</PreferredDuration>
    <Patient><ID>900</ID><UseSMSNotify>true</UseSMSNotify><SMSDeltaDays>1</SMSDeltaDays></Patient>
    <DataRow><RowID>11</RowID></DataRow></AppointmentDetail></Appointment>
</QorModuleDataExchange>)";

// GoogleTest constructs a new fixture object for each test, so root is parsed afresh every time.
// That matters because several tests alter the tree, by inserting a row or merely by reading an
// absent member.
class ModuleDataExchangeRead : public ::testing::Test {
protected:
    TXMLQorModuleDataExchange root = Parsed(kCopiedRows);
};

TEST_F(ModuleDataExchangeRead, ReadsTypedValuesByNameInAnyOrder)
{
    EXPECT_EQ(root.SourceModuleID(), 4);
    EXPECT_EQ(root.Type(), QString("ClipBoardCopy"));
    TXMLQorPatientType patient = root.Party().Patient();
    EXPECT_EQ(patient.ID(), 900);
    EXPECT_EQ(patient.Name(), QString("Doe, John"));
    // The sample has <BirthDate/>, which reads as empty text. In Qt a null QString equals an empty
    // one, so this comparison accepts either.
    EXPECT_EQ(patient.BirthDate(), QString());
}

// Party stands between the two rows in the sample and is skipped. The DataRow inside the
// appointment detail is not counted either.
TEST_F(ModuleDataExchangeRead, RootRowsAreDatarowItemsInDocumentOrder)
{
    TXMLQorDataRowTypeList rows = root.Datarow();
    ASSERT_EQ(rows.Count(), 2);
    TXMLQorDataRowType first = rows.Items(0);
    EXPECT_EQ(first.RowID(), 11);
    EXPECT_EQ(first.Version(), 2);
    EXPECT_EQ(first.PatientID(), 900);
    EXPECT_EQ(first.Caption(), QString("Note 1"));
    EXPECT_TRUE(first.Signed());
    EXPECT_EQ(first.JournalID(), -1);
    EXPECT_EQ(first.ModuleID(), 4);
    EXPECT_EQ(rows.Items(1).RowID(), 12);
    EXPECT_FALSE(rows.Items(1).Signed());
}

TEST_F(ModuleDataExchangeRead, AppointmentDetailHoldsItsOwnDataRowItems)
{
    TXMLQorAppointmentDetailTypeList details = root.Appointment().AppointmentDetail();
    ASSERT_EQ(details.Count(), 1);
    TXMLQorAppointmentDetailType detail = details.Items(0);
    EXPECT_TRUE(detail.Arrived());
    EXPECT_FALSE(detail.Notified());
    EXPECT_FALSE(detail.Private());
    EXPECT_EQ(detail.TypeCode(), 8);
    // PreferredDuration is handed out as text although the sample holds digits, whereas TypeCode
    // above is converted to an integer.
    EXPECT_EQ(detail.PreferredDuration(), QString("30"));
    ASSERT_EQ(detail.DataRow().Count(), 1);
    EXPECT_EQ(detail.DataRow().Items(0).RowID(), 11);
    TXMLPatient patient = detail.Patient().Items(0);
    EXPECT_EQ(patient.ID(), 900);
    EXPECT_TRUE(patient.UseSMSNotify());
    EXPECT_EQ(patient.SMSDeltaDays(), 1);
    // A list without elements has a count of 0 and does not fail, so callers can loop over it
    // without testing first.
    EXPECT_EQ(detail.User().Count(), 0);
}

TEST_F(ModuleDataExchangeRead, AbsentTextReadsEmptyAndIsAddedLast)
{
    // This read is what adds the element, so it has to come before the two checks below.
    EXPECT_EQ(root.RequestIdent(), QString());
    EXPECT_EQ(root.Node().ChildElements().last().Name(), QString("RequestIdent"));
    // Blank text from the sample is kept: the line break after Appointment survives, and the new
    // element lands behind it, right before the closing tag.
    EXPECT_TRUE(Written(root).contains("</Appointment>\n<RequestIdent/></QorModuleDataExchange>"));
}

// HasChild only looks, while the getter adds the empty element before its conversion fails. After
// a failed read HasChild therefore returns true and no longer tells whether the message carried a
// value, so the test must come first.
TEST_F(ModuleDataExchangeRead, AbsentIntegerFailsUnlessTestedFirst)
{
    EXPECT_FALSE(root.HasChild("RequestModuleID"));
    EXPECT_THROW(root.RequestModuleID(), XmlError);
    EXPECT_TRUE(root.HasChild("RequestModuleID")) << "the failed read added the empty element";
}

TEST_F(ModuleDataExchangeRead, EmptyIntegerFailsWhereAbsentTextDoesNot)
{
    // The second row has <Version/>, which is present but holds no digits to convert.
    EXPECT_THROW(root.Datarow().Items(1).Version(), XmlError);
    EXPECT_EQ(root.Party().Patient().CodeNumber(), QString());
}

TEST_F(ModuleDataExchangeRead, ItemsOutsideTheListFail)
{
    // Two rows make 0 and 1 the valid indexes, so 2 is the first one outside. A try block is used
    // because the detail text is checked as well as the exception type.
    try {
        root.Datarow().Items(2);
        ADD_FAILURE() << "no XmlError";
    } catch (const XmlError& error) {
        EXPECT_EQ(error.Detail(), QString("List index out of bounds (2)"));
    }
}

TEST_F(ModuleDataExchangeRead, InsertCountsAllChildrenOfTheParent)
{
    // The index counts the root's child elements of whatever name: 0 is SourceModuleID and 1 is
    // Type. The new row goes in before Type and so becomes row 0 of the list, although it was
    // inserted at 1.
    root.Datarow().Insert(1).SetRowID(10);
    EXPECT_EQ(root.Node().ChildElements().at(1).Name(), QString("Datarow"));
    EXPECT_EQ(root.Datarow().Items(0).RowID(), 10);
}

TEST(ModuleDataExchangeBind, RefusesAnotherRoot)
{
    EXPECT_THROW(Parsed("<QorModuleMessage/>"), XmlError);
    // The local name matches here, but the default namespace declaration puts the root in
    // urn:other, and that is enough for a refusal.
    EXPECT_THROW(Parsed("<QorModuleDataExchange xmlns=\"urn:other\"/>"), XmlError);
}

} // namespace
} // namespace qor::ModuleDataExchange
