/*
 * Checks the state document's smallest form, with neither party nor frame data set, and the texts
 * of the administration levels. The document is parsed again instead of compared as text, so its
 * layout may change freely.
 */
#include "XMLParty.h"

#include "XmlDocument.h"
#include "XmlNode.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(XMLParty, WithoutAPartyTheDocumentHoldsTheClientsHeadOnly)
{
    TZVXMLParty party;
    party.State = QStringLiteral("IDLE");
    const XmlDocument document = XmlDocument::ParseText(party.GetXML());
    const XmlNode root = document.Root();
    EXPECT_EQ(root.Name(), QStringLiteral("QorINSCOMDOC"));
    EXPECT_EQ(root.FirstChildElement(QStringLiteral("DOCVER")).Text(), QStringLiteral("1.04"));
    const XmlNode head = root.FirstChildElement(QStringLiteral("HEAD"));
    EXPECT_EQ(head.FirstChildElement(QStringLiteral("QorSTATUS")).Text(), QStringLiteral("IDLE"));
    EXPECT_EQ(head.FirstChildElement(QStringLiteral("SOFTWARE")).FirstChildElement(QStringLiteral("NAME")).Text(),
              QStringLiteral("QorClient"));
    // A null node means the element is missing altogether. Without a link ticket or frame data
    // these elements are left out, not written empty.
    EXPECT_TRUE(head.FirstChildElement(QStringLiteral("TICKET")).IsNull());
    EXPECT_TRUE(head.FirstChildElement(QStringLiteral("USER")).IsNull());
    EXPECT_TRUE(root.FirstChildElement(QStringLiteral("PARTY")).IsNull());
}

TEST(XMLParty, AdministrationLevelsHaveTheirTexts)
{
    EXPECT_EQ(AdminLevelText(0), QStringLiteral("AD_NONE"));
    EXPECT_EQ(AdminLevelText(1), QStringLiteral("AD_LOCAL"));
    EXPECT_EQ(AdminLevelText(2), QStringLiteral("AD_SYSTEM"));
    // A level without a text of its own gives an empty string and no error.
    EXPECT_EQ(AdminLevelText(7), QString());
}

} // namespace
} // namespace qor
