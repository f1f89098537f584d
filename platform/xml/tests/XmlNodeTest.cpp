#include "XmlDocument.h"
#include "XmlError.h"
#include "XmlNode.h"
#include "XmlTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace qor;
using qor::test::CaughtXmlError;

namespace {

using qor::test::PrintTo;

QByteArray Written(const XmlDocument& doc)
{
    return doc.ToBytes({.declaration = false});
}

QStringList NamesOf(const QList<XmlNode>& nodes)
{
    QStringList names;
    for (const XmlNode& node : nodes)
        names.append(node.Name());
    return names;
}

TEST(OuterXml, IsTheElementWithItsContentWithoutDeclaration)
{
    XmlDocument document = XmlDocument::ParseText(QStringLiteral("<?xml version=\"1.0\"?><a><b k=\"1\">Å &amp; ö</b><c/></a>"));
    const XmlNode b = document.Root().FirstChildElement(QStringLiteral("b"));
    EXPECT_EQ(b.OuterXml(), QStringLiteral("<b k=\"1\">Å &amp; ö</b>"));
    EXPECT_EQ(document.Root().OuterXml(), QStringLiteral("<a><b k=\"1\">Å &amp; ö</b><c/></a>"));
    EXPECT_TRUE(XmlNode().OuterXml().isEmpty());
}

TEST(NamespaceCreation, ChildInheritsTheParentsNamespaceWithoutRedeclaringIt)
{
    XmlDocument doc = XmlDocument::Create("Message", "urn:m");
    XmlNode body = doc.Root().AppendElement("Body");

    EXPECT_EQ(body.NamespaceUri(), QStringLiteral("urn:m"));
    EXPECT_EQ(Written(doc), QByteArray("<Message xmlns=\"urn:m\"><Body/></Message>\n"));
}

TEST(NamespaceCreation, ChildWithoutNamespaceUnderADefaultNamespaceUndeclaresIt)
{
    XmlDocument doc = XmlDocument::Create("Message", "urn:m");
    doc.Root().AppendElement("Plain", QString());

    EXPECT_EQ(Written(doc), QByteArray("<Message xmlns=\"urn:m\"><Plain xmlns=\"\"/></Message>\n"));
    const XmlDocument back = XmlDocument::Parse(doc.ToBytes());
    EXPECT_TRUE(back.Root().FirstChildElement("Plain").IsNull());
    EXPECT_EQ(back.Root().FirstChildElement("Plain", QString()).NamespaceUri(), QString());
}

TEST(NamespaceCreation, DeclaredPrefixIsUsedForItsNamespace)
{
    XmlDocument doc = XmlDocument::Create("Message", "urn:m");
    doc.Root().DeclareNamespace("x", "urn:x");
    XmlNode item = doc.Root().AppendElement("Item", "urn:x");
    item.AppendElement("Part");

    EXPECT_EQ(item.Name(), QStringLiteral("x:Item"));
    EXPECT_EQ(item.LocalName(), QStringLiteral("Item"));
    EXPECT_EQ(Written(doc), QByteArray("<Message xmlns=\"urn:m\" xmlns:x=\"urn:x\"><x:Item><x:Part/></x:Item></Message>\n"));
}

TEST(NamespaceCreation, PrefixedNamesDeclareWhatIsMissing)
{
    XmlDocument doc = XmlDocument::Create("m:Envelope", "urn:env");
    doc.Root().AppendElement("p:Thing", "urn:p");
    doc.Root().AppendElement("m:Header", "urn:env");

    EXPECT_EQ(Written(doc), QByteArray("<m:Envelope xmlns:m=\"urn:env\"><p:Thing xmlns:p=\"urn:p\"/><m:Header/></m:Envelope>\n"));
    EXPECT_EQ(doc.Root().Name(), QStringLiteral("m:Envelope"));
    EXPECT_EQ(doc.Root().NamespaceUri(), QStringLiteral("urn:env"));
}

struct BadCreationCase {
    const char* name;
    std::function<void(XmlNode)> create;
    const char* text;
};

class BadCreation : public ::testing::TestWithParam<BadCreationCase> {};

TEST_P(BadCreation, IsRefusedAndChangesNothing)
{
    XmlDocument doc = XmlDocument::Create("r", "urn:r");
    doc.Root().DeclareNamespace("x", "urn:x");
    const QByteArray before = Written(doc);

    const XmlError error = CaughtXmlError([&] { GetParam().create(doc.Root()); });
    EXPECT_TRUE(error.Detail().contains(QLatin1String(GetParam().text))) << error.Detail().toStdString();
    EXPECT_EQ(Written(doc), before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadCreation,
    ::testing::Values(
        BadCreationCase{"NameStartsWithDigit", [](XmlNode n) { n.AppendElement("1st"); }, "not a valid XML name"},
        BadCreationCase{"NameWithSpace", [](XmlNode n) { n.AppendElement("a b"); }, "not a valid XML name"},
        BadCreationCase{"EmptyLocalPart", [](XmlNode n) { n.AppendElement("p:", "urn:p"); }, "not a valid XML name"},
        BadCreationCase{"PrefixWithoutNamespace", [](XmlNode n) { n.AppendElement("p:x", ""); }, "has a prefix but no namespace"},
        BadCreationCase{"ReservedPrefix", [](XmlNode n) { n.AppendElement("xml:x", "urn:p"); }, "is reserved"},
        BadCreationCase{"PrefixRedeclared", [](XmlNode n) { n.DeclareNamespace("x", "urn:other"); }, "already declared"},
        BadCreationCase{"PrefixForNoNamespace", [](XmlNode n) { n.DeclareNamespace("y", ""); }, "cannot be declared"},
        BadCreationCase{"AttributeWithBadName", [](XmlNode n) { n.SetAttribute("a=b", "v"); }, "not a valid XML name"},
        BadCreationCase{"AttributeWithUndeclaredPrefix", [](XmlNode n) { n.SetAttribute("q:a", "v"); }, "is not declared"},
        BadCreationCase{"NamespaceAsAttribute", [](XmlNode n) { n.SetAttribute("xmlns", "urn:z"); }, "DeclareNamespace"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NamespaceCreation, SameDeclarationTwiceIsAccepted)
{
    XmlDocument doc = XmlDocument::Create("r");
    doc.Root().DeclareNamespace("x", "urn:x");
    doc.Root().DeclareNamespace("x", "urn:x");
    EXPECT_EQ(Written(doc), QByteArray("<r xmlns:x=\"urn:x\"/>\n"));
}

class ChildLookup : public ::testing::Test {
protected:
    XmlDocument doc = XmlDocument::Parse("<a:Root xmlns:a='urn:r' xmlns:b='urn:o'>"
                                         "<b:Item n='1'/><a:Item n='2'/><Item xmlns='' n='3'/><a:Item n='4'/>"
                                         "<a:Other/></a:Root>");
    XmlNode root = doc.Root();
};

TEST_F(ChildLookup, ByLocalNameUsesTheParentsNamespaceUnlessOneIsGiven)
{
    EXPECT_EQ(root.FirstChildElement("Item").Attribute("n"), QStringLiteral("2"));
    EXPECT_EQ(root.FirstChildElement("Item", "urn:o").Attribute("n"), QStringLiteral("1"));
    EXPECT_EQ(root.FirstChildElement("Item", QString()).Attribute("n"), QStringLiteral("3"));
    EXPECT_TRUE(root.FirstChildElement("Item", "urn:none").IsNull());
    EXPECT_TRUE(root.FirstChildElement("Missing").IsNull());
}

TEST_F(ChildLookup, ListsChildrenAllOrByName)
{
    EXPECT_EQ(NamesOf(root.ChildElements()), QStringList({"b:Item", "a:Item", "Item", "a:Item", "a:Other"}));
    QStringList numbers;
    for (const XmlNode& item : root.ChildElements("Item"))
        numbers.append(item.Attribute("n"));
    EXPECT_EQ(numbers, QStringList({"2", "4"}));
    EXPECT_EQ(root.ChildElements("Item", "urn:o").size(), 1);
}

TEST(Navigation, SiblingsAndParentSkipTextAndComments)
{
    const XmlDocument doc = XmlDocument::Parse("<r>\n  <a/>\n  <!-- note -->text<b><c/></b>\n</r>");
    const XmlNode a = doc.Root().FirstChildElement("a");
    const XmlNode b = a.NextSiblingElement();

    EXPECT_EQ(b.Name(), QStringLiteral("b"));
    EXPECT_EQ(b.PreviousSiblingElement(), a);
    EXPECT_TRUE(b.NextSiblingElement().IsNull());
    EXPECT_TRUE(a.PreviousSiblingElement().IsNull());
    EXPECT_EQ(b.FirstChildElement("c").Parent(), b);
    EXPECT_TRUE(doc.Root().Parent().IsNull()) << "the document node is not an element";
}

TEST(Attributes, GetSetHasRemoveAndList)
{
    XmlDocument doc = XmlDocument::Create("r");
    XmlNode root = doc.Root();
    root.DeclareNamespace("xsi", "http://www.w3.org/2001/XMLSchema-instance");
    root.SetAttribute("id", "7");
    root.SetAttribute("xsi:nil", "true");
    root.SetAttribute("id", "8");

    EXPECT_EQ(root.Attribute("id"), QStringLiteral("8"));
    EXPECT_EQ(root.Attribute("xsi:nil"), QStringLiteral("true"));
    EXPECT_TRUE(root.HasAttribute("xsi:nil"));
    EXPECT_FALSE(root.HasAttribute("nil")) << "the unprefixed name is another attribute";
    EXPECT_FALSE(root.HasAttribute("q:nil")) << "an undeclared prefix names nothing";
    EXPECT_EQ(root.Attribute("missing"), QString());
    EXPECT_EQ(root.AttributeNames(), QStringList({"id", "xsi:nil"}));

    root.RemoveAttribute("xsi:nil");
    root.RemoveAttribute("missing");
    EXPECT_EQ(root.AttributeNames(), QStringList({"id"}));
    EXPECT_EQ(Written(doc), QByteArray("<r xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" id=\"8\"/>\n"));
}

TEST(Attributes, PrefixesResolveWhereTheElementStands)
{
    const XmlDocument doc = XmlDocument::Parse("<r xmlns:p='urn:p'><e xmlns:q='urn:p' q:a='1' a='2'/></r>");
    const XmlNode e = doc.Root().FirstChildElement("e");
    EXPECT_EQ(e.Attribute("p:a"), QStringLiteral("1")) << "p and q name the same namespace";
    EXPECT_EQ(e.Attribute("a"), QStringLiteral("2"));
    EXPECT_EQ(e.AttributeNames(), QStringList({"q:a", "a"}));
}

TEST(TextContent, ReadsAllTextAndSetTextReplacesTheContent)
{
    XmlDocument doc = XmlDocument::Parse("<r>one <b>two</b> three</r>");
    XmlNode root = doc.Root();
    EXPECT_EQ(root.Text(), QStringLiteral("one two three"));

    root.SetText("a < b & c");
    EXPECT_TRUE(root.ChildElements().isEmpty());
    EXPECT_EQ(root.Text(), QStringLiteral("a < b & c"));
    root.AppendText("!");
    root.AppendElement("tail");
    EXPECT_EQ(Written(doc), QByteArray("<r>a &lt; b &amp; c!<tail/></r>\n"));
}

TEST(TextContent, ACDataSectionReplacesTheContentAndReadsBackAsText)
{
    XmlDocument doc = XmlDocument::Parse("<r>old<b/></r>");
    XmlNode root = doc.Root();
    EXPECT_FALSE(root.HoldsCData());
    root.SetCDataText("<p>a & b</p>");
    EXPECT_TRUE(root.HoldsCData());
    EXPECT_EQ(root.Text(), QStringLiteral("<p>a & b</p>"));
    EXPECT_EQ(Written(doc), QByteArray("<r><![CDATA[<p>a & b</p>]]></r>\n"));
    EXPECT_EQ(XmlDocument::Parse(Written(doc)).Root().Text(), QStringLiteral("<p>a & b</p>"));
    root.AppendText("!");
    EXPECT_FALSE(root.HoldsCData()) << "a section and a text node";

    root.SetCDataText("x]]>y");
    EXPECT_FALSE(root.HoldsCData()) << "no CDATA section can hold its end marker";
    EXPECT_EQ(Written(doc), QByteArray("<r>x]]&gt;y</r>\n"));
    EXPECT_EQ(XmlDocument::Parse(Written(doc)).Root().Text(), QStringLiteral("x]]>y"));
}

TEST(Removal, RemovesOnlyItsOwnChildren)
{
    XmlDocument doc = XmlDocument::Parse("<r><a><x/></a><b/></r>");
    XmlNode root = doc.Root();
    const XmlNode x = root.FirstChildElement("a").FirstChildElement("x");

    EXPECT_TRUE(CaughtXmlError([&] { root.RemoveChild(x); }).Detail().contains("is not a child"));
    root.RemoveChild(root.FirstChildElement("a"));
    EXPECT_EQ(Written(doc), QByteArray("<r><b/></r>\n"));
}

TEST(Insertion, BeforeAndAfterAChild)
{
    XmlDocument doc = XmlDocument::Create("r", "urn:r");
    XmlNode root = doc.Root();
    XmlNode middle = root.AppendElement("m");
    root.InsertElementBefore(middle, "first");
    root.InsertElementAfter(middle, "last");

    EXPECT_EQ(NamesOf(root.ChildElements()), QStringList({"first", "m", "last"}));
    EXPECT_EQ(root.FirstChildElement("last").NamespaceUri(), QStringLiteral("urn:r"));
    const XmlNode stranger = middle.AppendElement("deep");
    EXPECT_TRUE(CaughtXmlError([&] { root.InsertElementAfter(stranger, "x"); }).Detail().contains("not a child"));
    EXPECT_TRUE(CaughtXmlError([&] { root.InsertElementBefore(XmlNode(), "x"); }).Detail().contains("not a child"));
    EXPECT_EQ(root.ChildElements().size(), 3);
}

TEST(Ownership, OwnerDocumentFollowsTheDocumentWhenItMoves)
{
    XmlDocument first = XmlDocument::Create("r");
    const XmlNode root = first.Root();
    EXPECT_EQ(root.OwnerDocument(), &first);

    XmlDocument second = std::move(first);
    EXPECT_EQ(root.OwnerDocument(), &second);
    EXPECT_TRUE(first.Root().IsNull());

    XmlDocument third = XmlDocument::Create("other");
    third = std::move(second);
    EXPECT_EQ(root.OwnerDocument(), &third);
    EXPECT_EQ(third.Root(), root);
}

TEST(NullHandle, ReadsEmptyAndRefusesChanges)
{
    XmlNode null;
    EXPECT_TRUE(null.IsNull());
    EXPECT_FALSE(null.IsElement());
    EXPECT_EQ(null.Name(), QString());
    EXPECT_EQ(null.Text(), QString());
    EXPECT_EQ(null.Attribute("a"), QString());
    EXPECT_TRUE(null.ChildElements().isEmpty());
    EXPECT_TRUE(null.FirstChildElement("a").IsNull());
    EXPECT_TRUE(null.Parent().IsNull());
    EXPECT_EQ(null.OwnerDocument(), nullptr);

    const std::function<void()> changes[] = {
        [&] { null.SetText("x"); },    [&] { null.SetAttribute("a", "b"); },         [&] { null.AppendElement("c"); },
        [&] { null.AppendText("t"); }, [&] { null.DeclareNamespace("p", "urn:p"); }, [&] { null.SelectNodes("*"); }};
    for (const auto& change : changes)
        EXPECT_FALSE(CaughtXmlError(change).Detail().isEmpty());
}

} // namespace
