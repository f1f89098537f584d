#include "XmlBinding.h"
#include "XmlDocument.h"
#include "XmlError.h"
#include "XmlTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qor;
using qor::test::CaughtXmlError;

namespace {

using qor::test::PrintTo;

constexpr const char* kPatientNs = "urn:qor:patient";

// Shaped like the bindings the system derives: typed properties over the helpers.
class AddressBinding : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;
    QString City() { return ChildText("City"); }
    void SetCity(const QString& city) { SetChildText("City", city); }
};

class PatientBinding : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;
    AddressBinding Address() { return ChildAs<AddressBinding>("Address"); }
    XmlChildList Visits() { return ChildList("Visit"); }
};

QByteArray Written(const XmlDocument& doc)
{
    return doc.ToBytes({.declaration = false});
}

class Binding : public ::testing::Test {
protected:
    XmlDocument doc = XmlDocument::Create("Patient", kPatientNs);
    PatientBinding patient{doc.Root()};
};

TEST_F(Binding, ReadingAnAbsentChildAddsItEmptyInTheParentsNamespace)
{
    EXPECT_EQ(patient.ChildText("Name"), QString());
    EXPECT_EQ(patient.ChildInt("Age"), 0);

    EXPECT_TRUE(patient.HasChild("Name"));
    EXPECT_EQ(patient.Node().FirstChildElement("Name", kPatientNs), patient.ChildElement("Name"));
    EXPECT_EQ(Written(doc), QByteArray("<Patient xmlns=\"urn:qor:patient\"><Name/><Age/></Patient>\n"));
}

TEST_F(Binding, PresenceTestChangesNothing)
{
    const QByteArray before = Written(doc);
    EXPECT_FALSE(patient.HasChild("Name"));
    EXPECT_FALSE(patient.HasAttribute("id"));
    EXPECT_EQ(patient.Attribute("id"), QString()) << "attributes are not added by reading";
    EXPECT_EQ(Written(doc), before);
}

TEST_F(Binding, ExistingChildIsReusedNotDuplicated)
{
    patient.SetChildText("Name", "Åsa");
    patient.SetChildText("Name", "Jānis");
    EXPECT_EQ(patient.ChildText("Name"), QStringLiteral("Jānis"));
    EXPECT_EQ(patient.Node().ChildElements("Name").size(), 1);
}

struct TypedCase {
    const char* name;
    std::function<void(XmlBindingNode&)> write;
    const char* text;
    std::function<bool(XmlBindingNode&)> readsBack;
};

class TypedChild : public Binding, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedChild, WritesItsTextFormAndReadsItBackFromAParsedDocument)
{
    GetParam().write(patient);
    EXPECT_EQ(patient.ChildText("Value"), QString::fromUtf8(GetParam().text));

    const XmlDocument back = XmlDocument::Parse(doc.ToBytes());
    XmlBindingNode reread(back.Root());
    EXPECT_TRUE(GetParam().readsBack(reread));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TypedChild,
    ::testing::Values(TypedCase{"Int", [](XmlBindingNode& b) { b.SetChildInt("Value", -42); }, "-42",
                                [](XmlBindingNode& b) { return b.ChildInt("Value") == -42; }},
                      TypedCase{"BoolTrue", [](XmlBindingNode& b) { b.SetChildBool("Value", true); }, "true",
                                [](XmlBindingNode& b) { return b.ChildBool("Value"); }},
                      TypedCase{"BoolFalse", [](XmlBindingNode& b) { b.SetChildBool("Value", false); }, "false",
                                [](XmlBindingNode& b) { return !b.ChildBool("Value"); }},
                      TypedCase{"Double", [](XmlBindingNode& b) { b.SetChildDouble("Value", 72.25); }, "72.25",
                                [](XmlBindingNode& b) { return b.ChildDouble("Value") == 72.25; }},
                      TypedCase{"Date", [](XmlBindingNode& b) { b.SetChildDate("Value", QDate(1961, 12, 31)); }, "1961-12-31",
                                [](XmlBindingNode& b) { return b.ChildDate("Value") == QDate(1961, 12, 31); }},
                      TypedCase{"DateTime",
                                [](XmlBindingNode& b) {
                                    b.SetChildDateTime("Value", QDateTime(QDate(2024, 5, 2), QTime(8, 30, 0, 250)));
                                },
                                "2024-05-02T08:30:00.250",
                                [](XmlBindingNode& b) {
                                    return b.ChildDateTime("Value") == QDateTime(QDate(2024, 5, 2), QTime(8, 30, 0, 250));
                                }},
                      TypedCase{"NullDate", [](XmlBindingNode& b) { b.SetChildDate("Value", QDate()); }, "",
                                [](XmlBindingNode& b) { return b.ChildDate("Value").isNull(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BindingValues, InvalidTextNamesTheElementAndItsLine)
{
    const XmlDocument doc = XmlDocument::Parse("<Patient>\n  <Name>Åsa</Name>\n  <Smoker>sometimes</Smoker>\n</Patient>");
    XmlBindingNode patient(doc.Root());

    const XmlError error = CaughtXmlError([&] { patient.ChildBool("Smoker"); });
    EXPECT_EQ(error.Line(), 3);
    EXPECT_EQ(error.Detail(), QStringLiteral("Element \"Smoker\": \"sometimes\" is not a Boolean"));
}

TEST(BindingValues, ZoneOfAReceivedDateTimeIsCutOff)
{
    const XmlDocument doc = XmlDocument::Parse("<Visit><Start>2024-03-01T10:20:30.123+02:00</Start></Visit>");
    XmlBindingNode visit(doc.Root());
    EXPECT_EQ(visit.ChildDateTime("Start"), QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30, 123)));
}

TEST_F(Binding, NestedBindingIsTheDerivedTypeAndCreatesOnAccess)
{
    AddressBinding address = patient.Address();
    EXPECT_EQ(address.City(), QString());
    address.SetCity("Tartu");

    EXPECT_EQ(patient.Address().City(), QStringLiteral("Tartu"));
    EXPECT_EQ(Written(doc), QByteArray("<Patient xmlns=\"urn:qor:patient\"><Address><City>Tartu</City></Address></Patient>\n"));
}

TEST_F(Binding, AttributeHelpers)
{
    patient.SetAttribute("id", "17");
    EXPECT_TRUE(patient.HasAttribute("id"));
    EXPECT_EQ(patient.Attribute("id"), QStringLiteral("17"));
    patient.RemoveAttribute("id");
    EXPECT_FALSE(patient.HasAttribute("id"));
}

TEST(BindingConstruction, NeedsAnElement)
{
    EXPECT_EQ(CaughtXmlError([] { XmlBindingNode binding{XmlNode()}; }).Detail(),
              QStringLiteral("A binding needs an XML element"));
}

QStringList Dates(XmlChildList& list)
{
    QStringList dates;
    for (int i = 0; i < list.Count(); ++i)
        dates.append(list.Item(i).Attribute("date"));
    return dates;
}

class ChildListTest : public ::testing::Test {
protected:
    XmlDocument doc = XmlDocument::Parse("<Patient xmlns='urn:qor:patient'><Name/>"
                                         "<Visit date='1'/><Visit date='2'/><Note/></Patient>");
    PatientBinding patient{doc.Root()};
};

TEST_F(ChildListTest, CountsAndIndexesTheNamedChildrenOnly)
{
    XmlChildList visits = patient.Visits();
    EXPECT_EQ(visits.Count(), 2);
    EXPECT_EQ(Dates(visits), QStringList({"1", "2"}));
    EXPECT_TRUE(CaughtXmlError([&] { visits.Item(2); }).Detail().contains("outside the 2 \"Visit\" elements"));
    EXPECT_TRUE(CaughtXmlError([&] { visits.Item(-1); }).Detail().contains("Index -1"));
}

TEST_F(ChildListTest, AddPutsTheNewItemAfterTheLastOne)
{
    XmlChildList visits = patient.Visits();
    visits.Add().SetAttribute("date", "3");

    EXPECT_EQ(Dates(visits), QStringList({"1", "2", "3"}));
    EXPECT_EQ(Written(doc), QByteArray("<Patient xmlns=\"urn:qor:patient\"><Name/><Visit date=\"1\"/><Visit date=\"2\"/>"
                                       "<Visit date=\"3\"/><Note/></Patient>\n"));
}

TEST_F(ChildListTest, InsertRemoveAndClearKeepTheListAndTheDocumentInStep)
{
    XmlChildList visits = patient.Visits();
    visits.Insert(0).SetAttribute("date", "0");
    visits.Insert(2).SetAttribute("date", "1b");
    visits.Insert(visits.Count()).SetAttribute("date", "end");
    EXPECT_EQ(Dates(visits), QStringList({"0", "1", "1b", "2", "end"}));
    XmlChildList reread = patient.Visits();
    EXPECT_EQ(Dates(reread), Dates(visits));

    visits.Remove(1);
    EXPECT_EQ(Dates(visits), QStringList({"0", "1b", "2", "end"}));
    EXPECT_TRUE(CaughtXmlError([&] { visits.Insert(9); }).Detail().contains("Index 9"));

    visits.Clear();
    EXPECT_EQ(visits.Count(), 0);
    EXPECT_EQ(Written(doc), QByteArray("<Patient xmlns=\"urn:qor:patient\"><Name/><Note/></Patient>\n"));
}

TEST(ChildListEmpty, FirstItemGoesToTheEndOfTheParent)
{
    XmlDocument doc = XmlDocument::Create("Patient", kPatientNs);
    PatientBinding patient(doc.Root());
    patient.SetChildText("Name", "Åsa");
    XmlChildList visits = patient.Visits();
    visits.Add();
    EXPECT_EQ(Written(doc), QByteArray("<Patient xmlns=\"urn:qor:patient\"><Name>Åsa</Name><Visit/></Patient>\n"));
}

using PatientDocument = XmlDocumentBinding<PatientBinding>;

TEST(DocumentBinding, HoldsTheDocumentAndWritesItAsTheBindingDecides)
{
    PatientDocument patient(XmlDocument::Create("Patient", kPatientNs), {.declaration = false});
    patient.Root().Address().SetCity("Rīga");

    PatientDocument moved = std::move(patient);
    EXPECT_EQ(moved.Root().Address().City(), QStringLiteral("Rīga"));
    EXPECT_EQ(moved.ToBytes(), QByteArray("<Patient xmlns=\"urn:qor:patient\"><Address><City>Rīga</City></Address></Patient>\n"));
    EXPECT_EQ(moved.Root().Node().OwnerDocument(), &moved.Document());
}

TEST(DocumentBinding, ReadsAParsedDocumentAndWritesTheDeclarationByDefault)
{
    PatientDocument patient(XmlDocument::Parse("<Patient xmlns='urn:qor:patient'><Visit/><Visit/></Patient>"));
    EXPECT_EQ(patient.Root().Visits().Count(), 2);
    EXPECT_TRUE(patient.ToString().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
}

} // namespace
