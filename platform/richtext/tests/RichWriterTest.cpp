/*
 * Checks the writer that fills a QTextDocument with styled paragraphs, links, tables and pictures.
 * Each test writes through a RichWriter and then walks the blocks, fragments and resources of the
 * document to see what arrived. Style numbers and link tags are read back from the character and
 * block formats, so these tests also depend on the functions that recover them.
 */
#include "RichFormats.h"
#include "RichStyleSheet.h"
#include "RichWriter.h"

#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextTable>
#include <QUrl>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Text styles 0 plain and 1 bold; paragraph styles 0 plain and 1 indented.
class RichWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RichTextStyle bold;
        bold.bold = true;
        m_sheet.AddTextStyle(RichTextStyle{});
        m_sheet.AddTextStyle(bold);
        RichParaStyle indented;
        indented.leftIndent = 40;
        m_sheet.AddParaStyle(RichParaStyle{});
        m_sheet.AddParaStyle(indented);
    }

    // Each fragment of the block as "text/style".
    static QStringList Runs(const QTextBlock& block)
    {
        QStringList runs;
        // Qt starts a new fragment where the character format changes, so differently styled
        // pieces of one paragraph give separate entries.
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs << it.fragment().text() + u'/' + QString::number(TextStyleOf(it.fragment().charFormat()));
        return runs;
    }

    RichStyleSheet m_sheet;
    QTextDocument m_document;
};

TEST_F(RichWriterTest, ParagraphsStartInTheEmptyFirstBlockAndCarryTheirStyles)
{
    RichWriter writer(m_document, m_sheet);
    writer.AddParagraph(QStringLiteral("Head"), 1, 0);
    writer.Append(QStringLiteral(" tail"), 0);
    writer.AddParagraph(QString(), 0, 1);
    writer.AddParagraph(QStringLiteral("Last"), 0, 1);

    // A new QTextDocument already holds one empty block. The first paragraph uses it, so three
    // calls give three blocks and not four.
    ASSERT_EQ(m_document.blockCount(), 3);
    const QTextBlock first = m_document.begin();
    EXPECT_EQ(Runs(first), (QStringList{"Head/1", " tail/0"}));
    EXPECT_EQ(ParaStyleOf(first.blockFormat()), 0);
    EXPECT_TRUE(first.next().text().isEmpty());
    EXPECT_EQ(ParaStyleOf(first.next().blockFormat()), 1) << "an empty line keeps its own paragraph";
    EXPECT_EQ(first.next().next().text(), "Last");
    EXPECT_EQ(first.next().next().blockFormat().leftMargin(), 40);
}

TEST_F(RichWriterTest, LinksCarryTheirTagInHrefAndFormat)
{
    RichWriter writer(m_document, m_sheet);
    writer.AddParagraph(QStringLiteral("Mail "), 0, 0);
    // A negative tag, so the minus sign has to survive being written into the href and parsed
    // again.
    writer.AppendLink(QStringLiteral("a@b.se"), 1, -1234);
    writer.AppendLink(QStringLiteral("Berg"), 1, 42);

    QList<int> tags;
    for (auto it = m_document.begin().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        // Passes over "Mail ", which is plain text.
        if (!format.isAnchor())
            continue;
        // The tag is kept twice, as text in the href and as a property of the format, and both
        // must agree.
        const std::optional<int> tag = RichWriter::LinkTag(QUrl(format.anchorHref()));
        ASSERT_TRUE(tag.has_value());
        EXPECT_EQ(*tag, ItemTagOf(format));
        tags << *tag;
    }
    EXPECT_EQ(tags, (QList<int>{-1234, 42}));
    EXPECT_EQ(RichWriter::LinkTextAt(m_document, 7), "a@b.se");
    EXPECT_EQ(RichWriter::LinkTextAt(m_document, 12), "Berg");
    EXPECT_EQ(RichWriter::LinkTextAt(m_document, 1), "") << "plain text is no link";
    EXPECT_FALSE(RichWriter::LinkTag(QUrl(QStringLiteral("mailto:a@b.se"))));
    // The part after the colon has to be a number; otherwise there is no tag.
    EXPECT_FALSE(RichWriter::LinkTag(QUrl(QStringLiteral("qor-item:x"))));
}

TEST_F(RichWriterTest, TablesAreBorderlessCellsAreWrittenAndTheTextGoesOnAfterThem)
{
    RichWriter writer(m_document, m_sheet);
    writer.AddParagraph(QStringLiteral("Before"), 0, 0);
    QTextTable* table = writer.AddTable(2, 3, 1);
    // Written before the cell is filled: the writer goes on below the table by itself, and Cell
    // gives a second writer that works inside the cell.
    writer.AddParagraph(QStringLiteral("After"), 0, 0);
    RichWriter cell = writer.Cell(*table, 1, 2);
    cell.AddParagraph(QStringLiteral("Value"), 1, 0);
    cell.AddParagraph(QStringLiteral("Second line"), 0, 0);

    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 3);
    EXPECT_EQ(table->format().border(), 0);
    EXPECT_EQ(table->format().cellPadding(), 0);
    EXPECT_EQ(table->format().cellSpacing(), 0);
    const QTextTableCell target = table->cellAt(1, 2);
    // As in a new document, the first paragraph uses the empty block the cell already has, and the
    // second adds one.
    EXPECT_EQ(target.firstCursorPosition().block().text(), "Value");
    EXPECT_EQ(target.lastCursorPosition().block().text(), "Second line");
    EXPECT_TRUE(table->cellAt(0, 0).firstCursorPosition().block().text().isEmpty());
    EXPECT_EQ(m_document.lastBlock().text(), "After");
    EXPECT_EQ(m_document.begin().text(), "Before");
}

TEST_F(RichWriterTest, PicturesBecomeDocumentResourcesUnderDistinctNames)
{
    // The pictures differ in size and colour, so the resource read back shows which of them it is.
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(2, 2, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    RichWriter writer(m_document, m_sheet);
    writer.AddParagraph(QString(), 0, 0);
    writer.AppendPicture(red, QStringLiteral("sex"));
    // The same name as before; the second picture must not replace the first among the resources
    // of the document.
    writer.AppendPicture(blue, QStringLiteral("sex"));

    QStringList names;
    // Each picture is a character with an image format. As the names differ, the two neighbours
    // have different formats and stay separate fragments.
    for (auto it = m_document.begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            names << it.fragment().charFormat().toImageFormat().name();
    ASSERT_EQ(names.size(), 2);
    EXPECT_NE(names[0], names[1]);
    // The name in the image format is the key under which the document finds the picture.
    const QImage stored = m_document.resource(QTextDocument::ImageResource, QUrl(names[1])).value<QImage>();
    EXPECT_EQ(stored.size(), QSize(2, 2));
    EXPECT_EQ(stored.pixelColor(0, 0), QColor(Qt::blue));
}

} // namespace
} // namespace qor
