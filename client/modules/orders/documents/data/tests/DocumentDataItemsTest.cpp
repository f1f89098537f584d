#include "DataSet.h"
#include "DataSetRows.h"
#include "DocumentDataTestSupport.h"
#include "DocumentDataItems.h"
#include "DocumentFacade.h"
#include "XmlDocument.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DocumentFacade;
using namespace DocumentFacade::Fields;

using test::Rows;

QList<FieldDef> DocumentRowFields()
{
    QList<FieldDef> defs = {{QStringLiteral("DataRowID"), FieldType::Integer}};
    defs += DocumentModule().fields;
    return defs;
}

QStringList NamesOf(const QString& xml)
{
    Referrals::TXMLDocumentData root = Referrals::GetDocumentData(XmlDocument::ParseText(xml));
    QStringList names;
    for (int i = 0; i < root.Count(); ++i)
        names << root.Items(i).Name() + QLatin1Char('=') + root.Items(i).Value();
    return names;
}

TEST(DocumentDataItemsTest, ReplyDataOfAPlainOutgoingDocumentHoldsOnlyItsReferenceHeadingAndDirection)
{
    const auto document = Rows(DocumentRowFields(), {{QStringLiteral("DataRowID"), 41},
                                                     {kHeadingId, 7},
                                                     {kDirection, QStringLiteral("O")},
                                                     {kValidated, QStringLiteral("U")}});
    const auto none = Rows(AddressFields(), {});
    const auto nobody = Rows(PersonFields(), {});
    EXPECT_EQ(NamesOf(BuildReplyData(*document, *none, *nobody)), QStringList({"OurRef=41", "HeadId=7", "Direction=O"}));
}

TEST(DocumentDataItemsTest, ReplyDataCarriesReceiverEvaluationAndMessageReferenceWhenSet)
{
    const auto document = Rows(DocumentRowFields(), {{QStringLiteral("DataRowID"), 41},
                                                     {kHeadingId, 7},
                                                     {kDirection, QStringLiteral("X")},
                                                     {kMsgOurRef, QStringLiteral("REF-9")},
                                                     {kValidated, QStringLiteral("A")},
                                                     {kVPrio, QStringLiteral("H")},
                                                     {kVComm, QStringLiteral("urgent <b>")}});
    const auto address = Rows(AddressFields(), {{kAddressId, 3}});
    const auto person = Rows(PersonFields(), {{kPersonId, 0}});
    EXPECT_EQ(NamesOf(BuildReplyData(*document, *address, *person)),
              QStringList(
                  {"OurRef=41", "HeadId=7", "YourRef=REF-9", "AddressID=3", "Validated=A", "VPrio=H", "VComm=urgent <b>"}));
}

TEST(DocumentDataItemsTest, ReplyDataIsReadBackWholeOrNotAtAll)
{
    const auto document = Rows(DocumentRowFields(), {{QStringLiteral("DataRowID"), 41},
                                                     {kHeadingId, 7},
                                                     {kDirection, QStringLiteral("I")},
                                                     {kMsgOurRef, QStringLiteral("a&b")},
                                                     {kValidated, QStringLiteral("N")}});
    const auto address = Rows(AddressFields(), {{kAddressId, 3}});
    const auto person = Rows(PersonFields(), {{kPersonId, 5}});
    const std::optional<Referrals::DocumentContext> back = ReadReplyData(BuildReplyData(*document, *address, *person));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back,
              (Referrals::DocumentContext{41, 7, QStringLiteral("I"), QStringLiteral("a&b"), 3, 5, QStringLiteral("N"), {}, {}}));

    const char* const refused[] = {
        "",
        "not xml",
        "<Other><Item><Name>OurRef</Name><Value>1</Value></Item></Other>",
        "<DocumentData><Item><Name>OurRef</Name><Value>1</Value></Item>",
        "<!DOCTYPE DocumentData [<!ENTITY x \"1\">]><DocumentData><Item><Name>OurRef</Name><Value>&x;</Value></Item>"
        "</DocumentData>",
        "<DocumentData><Item><Name>OurRef</Name><Value>1</Value></Item>"
        "<Item><Name>AddressID</Name><Value>three</Value></Item></DocumentData>",
    };
    for (const char* xml : refused)
        EXPECT_FALSE(ReadReplyData(QString::fromLatin1(xml))) << xml;
}

} // namespace
} // namespace qor
