#include "XmlDocument.h"
#include "XmlError.h"
#include "XmlNode.h"
#include "XmlTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qor;
using qor::test::CaughtXmlError;

namespace {

using qor::test::PrintTo;

class XPath : public ::testing::Test {
protected:
    QStringList Ids(const QList<XmlNode>& nodes) const
    {
        QStringList ids;
        for (const XmlNode& node : nodes)
            ids.append(node.Attribute("id"));
        return ids;
    }

    // The document's own prefix differs from the one the queries register.
    XmlDocument doc = XmlDocument::Parse("<r:Records xmlns:r='urn:rec' xmlns:x='urn:x'>"
                                         "<r:Record id='1' status='active'><r:Name>Åsa</r:Name><r:Age>41</r:Age></r:Record>"
                                         "<r:Record id='2' status='closed'><r:Name>Jānis</r:Name><r:Age>7</r:Age></r:Record>"
                                         "<r:Record id='3' status='active'><r:Name>Søren</r:Name><x:Age>30</x:Age></r:Record>"
                                         "</r:Records>");
    XmlNamespaceMap ns{{"p", "urn:rec"}, {"q", "urn:x"}};
};

TEST_F(XPath, SelectsWithRegisteredPrefixes)
{
    EXPECT_EQ(Ids(doc.Root().SelectNodes("/p:Records/p:Record[@status='active']", ns)), QStringList({"1", "3"}));
    EXPECT_EQ(Ids(doc.Root().SelectNodes("p:Record[q:Age]", ns)), QStringList({"3"}));
    EXPECT_TRUE(doc.Root().SelectNodes("r:Record", {{"r", "urn:other"}}).isEmpty())
        << "the document's prefix means nothing, the registered one does";
}

TEST_F(XPath, SingleNodeIsTheFirstInDocumentOrderRelativeToTheContext)
{
    const XmlNode second = doc.Root().SelectSingleNode("p:Record[2]", ns);
    EXPECT_EQ(second.Attribute("id"), QStringLiteral("2"));
    EXPECT_EQ(second.SelectSingleNode("p:Name", ns).Text(), QStringLiteral("Jānis"));
    EXPECT_EQ(second.SelectSingleNode("following-sibling::p:Record", ns).Attribute("id"), QStringLiteral("3"));
    EXPECT_TRUE(second.SelectSingleNode("p:Missing", ns).IsNull());
}

TEST_F(XPath, AttributeAndTextNodesAreHandles)
{
    const XmlNode status = doc.Root().SelectSingleNode("p:Record[1]/@status", ns);
    EXPECT_FALSE(status.IsElement());
    EXPECT_EQ(status.Name(), QStringLiteral("status"));
    EXPECT_EQ(status.Text(), QStringLiteral("active"));
    EXPECT_EQ(status.Parent().Attribute("id"), QStringLiteral("1"));
    EXPECT_TRUE(status.NextSiblingElement().IsNull());
    EXPECT_TRUE(status.ChildElements().isEmpty());

    const XmlNode text = doc.Root().SelectSingleNode("p:Record[3]/p:Name/text()", ns);
    EXPECT_EQ(text.Text(), QStringLiteral("Søren"));
}

TEST_F(XPath, NamespaceAndDocumentNodesAreLeftOut)
{
    EXPECT_TRUE(doc.Root().SelectNodes("namespace::*").isEmpty());
    EXPECT_TRUE(doc.Root().SelectNodes("/").isEmpty());
    EXPECT_EQ(doc.Root().SelectNodes("/*").size(), 1);
}

TEST_F(XPath, EvaluatesStringsNumbersAndBooleans)
{
    const XmlNode root = doc.Root();
    EXPECT_EQ(root.EvaluateString("string(p:Record[@id='2']/p:Name)", ns), QStringLiteral("Jānis"));
    EXPECT_EQ(root.EvaluateString("concat(count(p:Record), '-', p:Record[1]/@status)", ns), QStringLiteral("3-active"));
    EXPECT_EQ(root.EvaluateNumber("sum(p:Record/p:Age)", ns), 48.0);
    EXPECT_TRUE(std::isnan(root.EvaluateNumber("number(p:Record[1]/p:Name)", ns)));
    EXPECT_TRUE(root.EvaluateBoolean("p:Record[@status='closed']", ns));
    EXPECT_FALSE(root.EvaluateBoolean("p:Record[@status='deleted']", ns));
}

struct XPathErrorCase {
    const char* name;
    const char* expression;
    const char* text;
};

class XPathErrors : public ::testing::TestWithParam<XPathErrorCase> {
protected:
    XmlDocument doc = XmlDocument::Parse("<r><a/></r>");
};

TEST_P(XPathErrors, ThrowWithTheLibraryTextAndTheExpression)
{
    const XmlError error = CaughtXmlError([&] { doc.Root().SelectNodes(QLatin1String(GetParam().expression)); });
    EXPECT_TRUE(error.Detail().contains(QLatin1String(GetParam().text))) << error.Detail().toStdString();
    EXPECT_TRUE(error.Detail().contains(QLatin1String(GetParam().expression)));
}

INSTANTIATE_TEST_SUITE_P(Table, XPathErrors,
                         ::testing::Values(XPathErrorCase{"Syntax", "//a[", "Invalid"},
                                           XPathErrorCase{"UnregisteredPrefix", "q:a", "Undefined namespace prefix"},
                                           XPathErrorCase{"UnknownFunction", "shout(a)", "Unregistered function"},
                                           XPathErrorCase{"NotANodeSet", "count(a)", "does not select nodes"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
