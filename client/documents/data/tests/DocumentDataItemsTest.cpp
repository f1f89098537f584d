/*
 * Tests the reply data and its XML with recordsets built in memory, without a database. Each reply
 * test fills a document row, an address and a person, builds the XML, reads it back and compares
 * the items as "name=value" lines, so the writer and the reader are exercised together. The last
 * test covers the reader alone with texts it must refuse.
 */
#include "DataSet.h"
#include "DataSetRows.h"
#include "DocumentDataItems.h"
#include "DocumentFacade.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DocumentFacade;
using namespace DocumentFacade::Fields;

std::unique_ptr<DataSet> Rows(const QList<FieldDef>& defs, const QVariantHash& values)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& def : defs)
        rows->AddFieldDef(def);
    // No values means a recordset with fields but no row, which is how a document without address
    // or person looks.
    if (values.isEmpty())
        return rows;
    return test::WithRows(std::move(rows), {values});
}

QList<FieldDef> DocumentRowFields()
{
    // The row id is put in front of the module's own fields because the reply reads it as OurRef.
    QList<FieldDef> defs = {{QStringLiteral("DataRowID"), FieldType::Integer}};
    defs += DocumentModule().fields;
    return defs;
}

QStringList NamesOf(const QString& xml)
{
    TDocumentData data;
    // A text that cannot be read is reported here, and the empty list returned then fails the
    // caller's comparison too.
    EXPECT_TRUE(data.LoadXml(xml)) << xml.toStdString();
    QStringList names;
    for (const TDocumentData::Item& item : data.Items())
        names << item.name + QLatin1Char('=') + item.value;
    return names;
}

TEST(DocumentDataItemsTest, ReplyDataOfAPlainOutgoingDocumentHoldsOnlyItsReferenceHeadingAndDirection)
{
    // The row has no message reference, priority or comment, and "U" is the one validation value
    // that is held back, so three items remain.
    const auto document = Rows(DocumentRowFields(), {{QStringLiteral("DataRowID"), 41},
                                                     {kHeadingId, 7},
                                                     {kDirection, QStringLiteral("O")},
                                                     {kValidated, QStringLiteral("U")}});
    const auto none = Rows(AddressFields(), {});
    const auto nobody = Rows(PersonFields(), {});
    EXPECT_EQ(NamesOf(BuildReplyData(*document, *none, *nobody)),
              QStringList({"OurRef=41", "HeadId=7", "Direction=O"}));
}

TEST(DocumentDataItemsTest, ReplyDataCarriesReceiverEvaluationAndMessageReferenceWhenSet)
{
    // Direction "X" is neither "I" nor "O" and must be missing from the result, while the markup
    // in the comment must come back as plain text.
    const auto document = Rows(DocumentRowFields(), {{QStringLiteral("DataRowID"), 41},
                                                     {kHeadingId, 7},
                                                     {kDirection, QStringLiteral("X")},
                                                     {kMsgOurRef, QStringLiteral("REF-9")},
                                                     {kValidated, QStringLiteral("A")},
                                                     {kVPrio, QStringLiteral("H")},
                                                     {kVComm, QStringLiteral("urgent <b>")}});
    const auto address = Rows(AddressFields(), {{kAddressId, 3}});
    // This person does have a row, but its id is 0, so it is treated like no person at all.
    const auto person = Rows(PersonFields(), {{kPersonId, 0}});
    // The lists are compared in order, so moving an item in the reply breaks the test as well.
    EXPECT_EQ(NamesOf(BuildReplyData(*document, *address, *person)),
              QStringList({"OurRef=41", "HeadId=7", "YourRef=REF-9", "AddressID=3", "Validated=A", "VPrio=H",
                           "VComm=urgent <b>"}));
}

TEST(DocumentDataItemsTest, ReadsOnlyDocumentDataAndNoDeclarations)
{
    TDocumentData data;
    // The ampersand has to be escaped on writing and restored on reading for the value to survive.
    data.Add(QStringLiteral("YourRef"), QStringLiteral("a&b"));
    TDocumentData back;
    ASSERT_TRUE(back.LoadXml(data.ToXml()));
    EXPECT_EQ(back.Value(QStringLiteral("YourRef")), QStringLiteral("a&b"));
    EXPECT_TRUE(data.ToXml().startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));

    // In turn: another root, a text that ends before its tags are closed, a document type with an
    // entity, and no XML at all.
    const char* const refused[] = {
        "<Other><Item><Name>A</Name></Item></Other>",
        "<DocumentData><Item><Name>A</Name>",
        "<!DOCTYPE DocumentData [<!ENTITY x \"y\">]><DocumentData><Item><Name>&x;</Name></Item></DocumentData>",
        "not xml",
    };
    for (const char* xml : refused) {
        TDocumentData read;
        // The object starts with an item, so the empty list afterwards shows that a refused text
        // clears what was there.
        read.Add(QStringLiteral("old"), QString());
        EXPECT_FALSE(read.LoadXml(QString::fromLatin1(xml))) << xml;
        EXPECT_TRUE(read.Items().isEmpty()) << xml;
    }
}

} // namespace
} // namespace qor
