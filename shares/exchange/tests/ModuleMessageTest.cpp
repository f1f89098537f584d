/*
 * Pins the written form and the reading rules of the typed wrappers for a QorModuleMessage
 * document. The write tests fill a new document through its Header and Module and compare the
 * complete text. The read tests start from a parsed sample and check lookup by name, lists whose
 * items stand among other children, and absent or empty values: text reads as empty and leaves an
 * empty element behind, while numbers and Booleans throw XmlError. The binding tests cover a
 * message without a Module and roots that must be refused.
 */
#include "ModuleMessage.h"
#include "XmlError.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor::ModuleMessage {
namespace {

QString Written(const TXMLQorModuleMessage& root)
{
    return root.OwnerDocument().ToString();
}

// The parsed document is a temporary, so the returned root is what keeps the tree available to the
// tests.
TXMLQorModuleMessage Parsed(const char* text)
{
    return GetQorModuleMessage(XmlDocument::Parse(text));
}

TEST(ModuleMessageWrite, UntouchedDocumentIsTheDeclarationAndAnEmptyRoot)
{
    EXPECT_EQ(Written(NewQorModuleMessage()), QString("<?xml version=\"1.0\"?>\n<QorModuleMessage/>\n"));
}

// A diagnosis save: the header in the producers' order, then the items under Module.
TEST(ModuleMessageWrite, WritesElementsInTheOrderTheyAreFirstTouched)
{
    TXMLQorModuleMessage root = NewQorModuleMessage();
    root.OwnerDocument().DeclareUtf8Encoding();
    TXMLHeader header = root.Header();
    header.SetCreated("2024-03-15 10:37:45");
    header.SetDataDate("2024-03-15");
    // Only members that are set leave an element: OwnedBy ends up with just an ID and CreatedBy
    // with just a Name.
    header.OwnedBy().SetID(5);
    header.CreatedBy().SetName("Lind, Per");
    TXMLPatientType patient = header.Patient();
    patient.SetID(900);
    patient.SetName("Doe, John");
    patient.SetCodeNumber("19121212-1212");
    patient.SetBirthDate("1912-12-12");
    // Empty text is written as <Title/> and not dropped.
    patient.SetTitle(QString());
    header.JournalType().SetID(3);
    header.Unit().SetName("Ward 3");
    header.SetSigned(true);

    TXMLModule module = root.Module();
    TXMLDiagnose chronic = module.Diagnose().Add();
    chronic.SetName("Asthma");
    chronic.SetCode("J45");
    chronic.SetChronicDiagnose(true);
    chronic.SetChronicYear("2019");
    chronic.SetDiagnoseType("M");
    chronic.SetContactDiagnose(false);
    chronic.SetComment(QString());
    // Add appends at the end of Module and does not group by name, so Contact stays between the
    // two diagnoses in the output.
    TXMLContact contact = module.Contact().Add();
    contact.SetName("Phone");
    // This entry repeats the code J45 of the first one. Both are kept, since the list does not
    // merge duplicates.
    TXMLDiagnose visit = module.Diagnose().Add();
    visit.SetCode("J45");
    TXMLPrescription line = module.Prescription().Add();
    line.SetName("Drug");
    line.SetQuantity(2);
    line.SetExternal(false);
    line.SetDrugID("D1");

    EXPECT_EQ(Written(root),
              QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<QorModuleMessage><Header><Created>2024-03-15 10:37:45</Created><DataDate>2024-03-15</DataDate>"
                      "<OwnedBy><ID>5</ID></OwnedBy><CreatedBy><Name>Lind, Per</Name></CreatedBy>"
                      "<Patient><ID>900</ID><Name>Doe, John</Name><CodeNumber>19121212-1212</CodeNumber>"
                      "<BirthDate>1912-12-12</BirthDate><Title/></Patient>"
                      "<JournalType><ID>3</ID></JournalType><Unit><Name>Ward 3</Name></Unit><Signed>true</Signed></Header>"
                      "<Module><Diagnose><Name>Asthma</Name><Code>J45</Code><ChronicDiagnose>true</ChronicDiagnose>"
                      "<ChronicYear>2019</ChronicYear><DiagnoseType>M</DiagnoseType><ContactDiagnose>false</ContactDiagnose>"
                      "<Comment/></Diagnose><Contact><Name>Phone</Name></Contact><Diagnose><Code>J45</Code></Diagnose>"
                      "<Prescription><Name>Drug</Name><Quantity>2</Quantity><External>false</External><DrugID>D1</DrugID>"
                      "</Prescription></Module></QorModuleMessage>\n"));
}

TEST(ModuleMessageWrite, PlannerHoldsItsListsAndUnit)
{
    TXMLQorModuleMessage root = NewQorModuleMessage();
    TXMLPlanner planner = root.Module().Planner();
    // Patient is a list under Planner and needs Add, while under Header it is a single child. Unit
    // is single in both places.
    planner.Patient().Add().SetID(900);
    TXMLDataRow row = planner.DataRow().Add();
    // A row's number is written as ID in this document, where the rows of the data exchange
    // document use RowID.
    row.SetID(11);
    row.SetVersion(2);
    planner.Participant().Add().SetID(7);
    planner.Resource().Add().SetID(3);
    planner.SetOriginID("O1");
    planner.SetStartDateTime("2024-03-20T09:00:00");
    planner.SetEndDateTime("2024-03-20T09:30:00");
    planner.Unit().SetID(12);

    // The declaration names no encoding because DeclareUtf8Encoding was not called in this test.
    EXPECT_EQ(Written(root),
              QString("<?xml version=\"1.0\"?>\n"
                      "<QorModuleMessage><Module><Planner><Patient><ID>900</ID></Patient>"
                      "<DataRow><ID>11</ID><Version>2</Version></DataRow><Participant><ID>7</ID></Participant>"
                      "<Resource><ID>3</ID></Resource><OriginID>O1</OriginID><StartDateTime>2024-03-20T09:00:00</StartDateTime>"
                      "<EndDateTime>2024-03-20T09:30:00</EndDateTime><Unit><ID>12</ID></Unit></Planner></Module>"
                      "</QorModuleMessage>\n"));
}

// The tests below depend on details of this sample: the Boolean spellings TRUE, 1, 0, false and
// True, a Contact between the two diagnoses, an empty External, and no DataDate or OwnedBy in the
// header.
constexpr const char* kDiagnosisMessage = R"(<?xml version="1.0" encoding="UTF-8"?>
<QorModuleMessage>
  <Header><Signed>TRUE</Signed><Created>2024-03-15 10:37:45</Created>
    <Patient><ID>900</ID><Name>Doe, John</Name></Patient><JournalType><ID>3</ID><Name>Medicine</Name></JournalType>
    <Unit><ID>12</ID><Name>Ward 3</Name></Unit><CreatedBy><ID>7</ID><Title>RN</Title></CreatedBy></Header>
  <Module>
    <Diagnose><Code>J45</Code><Name>Asthma</Name><ChronicDiagnose>1</ChronicDiagnose>
      <ContactDiagnose>false</ContactDiagnose><DiagnoseType>M</DiagnoseType></Diagnose>
    <Contact><Name>Phone</Name></Contact>
    <Diagnose><Code>I10</Code><ChronicDiagnose>0</ChronicDiagnose><ContactDiagnose>True</ContactDiagnose></Diagnose>
    <Prescription><Quantity>3</Quantity><External/><AtcCode>R03</AtcCode></Prescription>
  </Module>
</QorModuleMessage>)";

// Every test works on its own parse of the sample. Sharing one tree would make results depend on
// test order, because getters for absent members and Insert change it.
class ModuleMessageRead : public ::testing::Test {
protected:
    TXMLQorModuleMessage root = Parsed(kDiagnosisMessage);
};

TEST_F(ModuleMessageRead, ReadsTheHeaderByName)
{
    TXMLHeader header = root.Header();
    EXPECT_TRUE(header.Signed());
    EXPECT_EQ(header.Created(), QString("2024-03-15 10:37:45"));
    // Patient, JournalType, Unit and CreatedBy carry the different IDs 900, 3, 12 and 7, so a
    // getter that looked in the wrong element would be noticed.
    EXPECT_EQ(header.Patient().ID(), 900);
    EXPECT_EQ(header.Patient().Name(), QString("Doe, John"));
    EXPECT_EQ(header.JournalType().ID(), 3);
    EXPECT_EQ(header.JournalType().Name(), QString("Medicine"));
    EXPECT_EQ(header.Unit().ID(), 12);
    EXPECT_EQ(header.CreatedBy().ID(), 7);
    EXPECT_EQ(header.CreatedBy().Title(), QString("RN"));
}

TEST_F(ModuleMessageRead, DiagnosesAreItemsAmongOtherChildren)
{
    TXMLDiagnoseList diagnoses = root.Module().Diagnose();
    ASSERT_EQ(diagnoses.Count(), 2);
    TXMLDiagnose first = diagnoses.Item(0);
    EXPECT_EQ(first.Code(), QString("J45"));
    EXPECT_EQ(first.Name(), QString("Asthma"));
    EXPECT_TRUE(first.ChronicDiagnose());
    EXPECT_FALSE(first.ContactDiagnose());
    EXPECT_EQ(first.DiagnoseType(), QString("M"));
    // Index 1 is the second Diagnose, although it is the third child element of Module; Contact in
    // between does not count.
    TXMLDiagnose second = diagnoses.Item(1);
    EXPECT_EQ(second.Code(), QString("I10"));
    EXPECT_FALSE(second.ChronicDiagnose());
    EXPECT_TRUE(second.ContactDiagnose());
    // HasChild is used because calling DiagnoseType() would add the very element whose absence is
    // being checked.
    EXPECT_FALSE(second.HasChild("DiagnoseType"));
    EXPECT_EQ(root.Module().Contact().Item(0).Name(), QString("Phone"));
}

TEST_F(ModuleMessageRead, PrescriptionValues)
{
    TXMLPrescription line = root.Module().Prescription().Item(0);
    EXPECT_EQ(line.Quantity(), 3);
    EXPECT_THROW(line.External(), XmlError) << "an empty Boolean has no value";
    EXPECT_EQ(line.AtcCode(), QString("R03"));
    EXPECT_EQ(line.Strength(), QString());
}

TEST_F(ModuleMessageRead, AbsentValuesFailOnlyForNumbersAndBooleans)
{
    TXMLHeader header = root.Header();
    EXPECT_EQ(header.DataDate(), QString());
    // The read above appended an empty DataDate behind CreatedBy. This check must run before the
    // next one, since OwnedBy() appends an element too and would then be the last.
    EXPECT_EQ(header.Node().ChildElements().last().Name(), QString("DataDate"));
    // OwnedBy() itself succeeds by adding the missing element; it is ID() that fails, having no
    // number to convert.
    EXPECT_THROW(header.OwnedBy().ID(), XmlError);
    TXMLDiagnose second = root.Module().Diagnose().Item(1);
    EXPECT_EQ(second.Comment(), QString());
    EXPECT_TRUE(second.HasChild("Comment"));
}

TEST_F(ModuleMessageRead, ItemOutsideTheListFails)
{
    // The sample has two diagnoses, so 2 is the first index outside the list, even though Module
    // has four child elements. Catching the error by hand allows its text to be compared.
    try {
        root.Module().Diagnose().Item(2);
        ADD_FAILURE() << "no XmlError";
    } catch (const XmlError& error) {
        EXPECT_EQ(error.Detail(), QString("List index out of bounds (2)"));
    }
}

TEST_F(ModuleMessageRead, InsertCountsTheItemsOnly)
{
    // Module starts as Diagnose, Contact, Diagnose, Prescription. Inserting at 1 means before the
    // second diagnosis, which gives Diagnose, Contact, new, Diagnose, Prescription. The lists of
    // the data exchange document differ: their Insert counts all children of the parent.
    root.Module().Diagnose().Insert(1).SetCode("X1");
    TXMLDiagnoseList diagnoses = root.Module().Diagnose();
    ASSERT_EQ(diagnoses.Count(), 3);
    EXPECT_EQ(diagnoses.Item(1).Code(), QString("X1"));
    const QList<XmlNode> children = root.Module().Node().ChildElements();
    // Had the index counted every child, the new Diagnose would stand at position 1 and Contact
    // would have moved to 2.
    EXPECT_EQ(children.at(1).Name(), QString("Contact")) << "inserted before the second diagnosis, after Contact";
}

TEST(ModuleMessageBind, HeaderOnlyMessageHasNoDiagnosesAndGainsAnEmptyModule)
{
    TXMLQorModuleMessage root = Parsed("<QorModuleMessage><Header><Signed>false</Signed></Header></QorModuleMessage>");
    // This must be asked before Module() is called, because that call adds the element. Counting
    // the diagnoses then adds nothing more, so Module is written empty.
    EXPECT_FALSE(root.HasChild("Module"));
    EXPECT_EQ(root.Module().Diagnose().Count(), 0);
    EXPECT_TRUE(Written(root).endsWith("</Header><Module/></QorModuleMessage>\n"));
}

TEST(ModuleMessageBind, RefusesAnotherRoot)
{
    EXPECT_THROW(Parsed("<QorModuleDataExchange/>"), XmlError);
    // The prefix m is bound to urn:other, so the root is in a namespace and is refused although
    // its local name is right.
    EXPECT_THROW(Parsed("<m:QorModuleMessage xmlns:m=\"urn:other\"/>"), XmlError);
}

} // namespace
} // namespace qor::ModuleMessage
