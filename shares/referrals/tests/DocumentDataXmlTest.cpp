/*
 * Tests the document context's conversion to and from its list of named items. A table of contexts
 * checks which keys are written and in what order, and a full context must survive a round trip.
 * The reader is then tested for what it tolerates and for the faults it refuses.
 */
#include "DocumentDataXml.h"
#include "ReferralTestSupport.h"

#include <gtest/gtest.h>

namespace qor::Referrals {
namespace {

// Goes through the item binding instead of ReadDocumentData, so the raw keys and their order stay
// visible.
QStringList ItemNames(const QString& text)
{
    TXMLDocumentData root = GetDocumentData(XmlDocument::ParseText(text));
    QStringList names;
    for (int i = 0; i < root.Count(); ++i)
        names.append(root.Items(i).Name());
    return names;
}

TEST(DocumentDataXml, WritesOnlyTheKeysTheSourceHoldsInTheirOrder)
{
    DocumentContext full{17, 4,         QStringLiteral("I"), QStringLiteral("MSG-9"), 33,
                         44, QString(), QStringLiteral("1"), QStringLiteral("Seen")};
    // Each row lists the exact keys expected. Zero ids and the -1 yield no item, nor does "U" in
    // the seventh place, and the direction "X" is dropped by the writer without an error.
    const struct {
        const char* title;
        DocumentContext context;
        QStringList names;
    } cases[] = {
        {"bare source", DocumentContext{17, 4, {}, {}, 0, 0, QStringLiteral("U"), {}, {}}, {"OurRef", "HeadId"}},
        {"with direction",
         DocumentContext{17, 4, QStringLiteral("O"), {}, -1, 0, QStringLiteral("U"), {}, {}},
         {"OurRef", "HeadId", "Direction"}},
        {"unknown direction",
         DocumentContext{17, 4, QStringLiteral("X"), {}, 0, 0, QStringLiteral("U"), {}, {}},
         {"OurRef", "HeadId"}},
        {"everything",
         full,
         {"OurRef", "HeadId", "Direction", "YourRef", "AddressID", "PersonId", "Validated", "VPrio", "VComm"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.title);
        const QString text = WriteDocumentData(testCase.context);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(kUtf8Declaration)));
        EXPECT_EQ(ItemNames(text), testCase.names);
    }
    // Only the full context is compared after reading: the "X" of another row is not written and
    // could not come back.
    EXPECT_EQ(ReadDocumentData(WriteDocumentData(full)), full);
}

TEST(DocumentDataXml, ReaderComparesKeysExactlyAndIgnoresUnknownOnes)
{
    // "ourref" must not match OurRef, or its value "x" would meet the integer check. "none" for
    // HeadId gives 0 instead of an error.
    const DocumentContext context = ReadDocumentData(
        QStringLiteral("<DocumentData><Item><Name>ourref</Name><Value>x</Value></Item>"
                       "<Item><Name>OurRef</Name><Value>5</Value><DataType>ftInteger</DataType></Item>"
                       "<Item><Name>HeadId</Name><Value>none</Value></Item>"
                       "<Item><Name>Colour</Name><Value>red</Value></Item></DocumentData>"));
    EXPECT_EQ(context.ourRef, 5);
    EXPECT_EQ(context.headId, 0);
    EXPECT_EQ(context.validated, QStringLiteral("U"));

    TXMLDocumentData empty = NewDocumentData();
    EXPECT_EQ(empty.Count(), 0);
    // A new document's declaration names no encoding yet.
    EXPECT_EQ(empty.OwnerDocument().ToString(), QStringLiteral("<?xml version=\"1.0\"?>\n<DocumentData/>\n"));
}

TEST(DocumentDataXml, StrictReaderRefusesFaultyContexts)
{
    // An item without a Value reads as empty text, hence the "" in the AddressID message. The
    // direction "IO" is refused here, whereas the writer just omits an unknown one.
    const Refusal refusals[] = {
        {"not well-formed", "<DocumentData><Item>", "The document context cannot be read"},
        {"other root", "<Data/>", "is not a \"DocumentData\" element"},
        {"reference not an integer", "<DocumentData><Item><Name>OurRef</Name><Value>12a</Value></Item></DocumentData>",
         "\"OurRef\": \"12a\" is not an integer"},
        {"address not an integer", "<DocumentData><Item><Name>AddressID</Name></Item></DocumentData>",
         "\"AddressID\": \"\" is not an integer"},
        {"foreign child", "<DocumentData><Entry/></DocumentData>", "\"Entry\" does not belong in \"DocumentData\""},
        {"key twice",
         "<DocumentData><Item><Name>PersonId</Name><Value>1</Value></Item><Item><Name>PersonId</Name><Value>2</Value></Item></DocumentData>",
         "Item \"PersonId\" is given more than once"},
        {"unknown direction", "<DocumentData><Item><Name>Direction</Name><Value>IO</Value></Item></DocumentData>",
         "\"IO\" is not a direction"},
    };
    for (const Refusal& refusal : refusals)
        ExpectRefused([](const QByteArray& bytes) { ReadDocumentData(QString::fromUtf8(bytes)); }, refusal);
}

} // namespace
} // namespace qor::Referrals
