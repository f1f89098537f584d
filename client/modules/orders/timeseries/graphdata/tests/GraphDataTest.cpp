/*
 * Checks the graph data binding by writing documents, turning them into text and reading them
 * back. Reading from the text rather than from the written object shows that titles, numbers and
 * order survive in the XML itself. The last test covers the failures, which may come from loading
 * or only from reading a value.
 */
#include "TSGraphDataXml.h"
#include "XmlError.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(GraphDataTest, ASerieWithItsPointsReadsBackFromTheDocumentText)
{
    IXMLGraphData written = NewGraphData();
    written.Root().SetTitle(QStringLiteral("Title"));
    TXMLSerie serie = written.Root().Serie().Add();
    serie.SetTitle(QStringLiteral("Hb"));
    // A fraction, a very small number and negative numbers, each of which must come back from its
    // text form.
    const std::pair<double, double> points[] = {{45000.25, 131.5}, {45010.0, 0.000125}, {-2.5, -7}};
    for (const auto& [x, y] : points) {
        TXMLGraphItem item = serie.GraphItem().Add();
        item.SetXAxis(x);
        item.SetYAxis(y);
    }

    IXMLGraphData read = LoadGraphData(written.ToString());
    ASSERT_EQ(read.Root().Serie().Count(), 1);
    TXMLSerie first = read.Root().Serie().Items(0);
    EXPECT_EQ(first.Title(), QStringLiteral("Hb"));
    ASSERT_EQ(first.GraphItem().Count(), 3);
    for (int index = 0; index < 3; ++index) {
        TXMLGraphItem item = first.GraphItem().Items(index);
        EXPECT_DOUBLE_EQ(item.XAxis(), points[index].first);
        EXPECT_DOUBLE_EQ(item.YAxis(), points[index].second);
    }
    EXPECT_TRUE(written.ToString().contains(QStringLiteral("<Title>Title</Title>")));
}

TEST(GraphDataTest, SeriesStandDirectlyUnderTheRootInTheirOrderAndTakeInsertions)
{
    IXMLGraphData document = NewGraphData();
    document.Root().Serie().Add().SetTitle(QStringLiteral("second"));
    // Inserted at 0 after "second" was added, so the order read back shows that Insert moves the
    // existing series down.
    document.Root().Serie().Insert(0).SetTitle(QStringLiteral("first"));
    IXMLGraphData read = LoadGraphData(document.ToString());
    ASSERT_EQ(read.Root().Serie().Count(), 2);
    EXPECT_EQ(read.Root().Serie().Items(0).Title(), QStringLiteral("first"));
    EXPECT_EQ(read.Root().Serie().Items(1).Title(), QStringLiteral("second"));
    // A series without points counts as an empty list and raises nothing.
    EXPECT_EQ(read.Root().Serie().Items(0).GraphItem().Count(), 0);
}

TEST(GraphDataTest, TextThatIsNoGraphDataDocumentRaisesTheXmlError)
{
    // Load and read stand in one block because the texts fail at different steps: an unclosed
    // element in parsing, a foreign root on binding, and "x" only when XAxis turns it into a
    // number.
    for (const char* text : {"<GraphData><Serie>", "<Other/>", "",
                             "<GraphData><Serie><GraphItem><XAxis>x</XAxis>"
                             "</GraphItem></Serie></GraphData>"})
        EXPECT_THROW(
            {
                IXMLGraphData document = LoadGraphData(QString::fromLatin1(text));
                document.Root().Serie().Items(0).GraphItem().Items(0).XAxis();
            },
            XmlError)
            << text;
    IXMLGraphData empty = LoadGraphData(QStringLiteral("<GraphData/>"));
    // The document is valid but its series count is 0, so index 0 is already out of range.
    EXPECT_THROW(empty.Root().Serie().Items(0), XmlError);
}

} // namespace
} // namespace qor
