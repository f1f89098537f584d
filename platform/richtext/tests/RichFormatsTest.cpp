/*
 * Checks how numbered text and paragraph styles of a sheet become Qt character and block formats,
 * and how the style number is read back from such a format. The fixture fills the sheet, and the
 * first tests read the resulting formats through Qt's own getters. The later ones build a
 * QTextDocument from these formats, replace a style in the sheet under its old number and call
 * RestyleDocument. What the sheet does not describe, such as anchors, item tags, foreign text and
 * column placement, has to come through that pass.
 */
#include "RichFormats.h"
#include "RichStyleSheet.h"
#include "RichTextError.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Text 0 plain black, 1 red struck-out subscript on yellow; paragraphs 0 plain, 1 right aligned
// and indented.
class RichFormatsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RichTextStyle plain;
        plain.fontFamily = QStringLiteral("DejaVu Sans");
        m_sheet.AddTextStyle(plain);
        // Starts as a copy, so style 1 keeps the family DejaVu Sans that the character format test
        // expects of it.
        RichTextStyle marked = plain;
        marked.pointSize = 11;
        marked.bold = true;
        marked.strikeOut = true;
        marked.color = Qt::red;
        marked.backColor = Qt::yellow;
        marked.position = RichVerticalPosition::Subscript;
        m_sheet.AddTextStyle(marked);
        m_sheet.AddParaStyle(RichParaStyle{});
        RichParaStyle right;
        right.alignment = RichAlignment::Right;
        right.leftIndent = 10;
        right.firstIndent = 4;
        right.spaceAfter = 6;
        right.lineSpacing = 133;
        right.backColor = Qt::cyan;
        right.tabStops = {30, 150};
        m_sheet.AddParaStyle(right);
    }

    RichStyleSheet m_sheet;
};

TEST_F(RichFormatsTest, CharFormatCarriesTheLookAndTheNumber)
{
    const QTextCharFormat format = RichCharFormat(m_sheet, 1);
    EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{"DejaVu Sans"});
    EXPECT_EQ(format.fontPointSize(), 11);
    EXPECT_EQ(format.fontWeight(), QFont::Bold);
    EXPECT_TRUE(format.fontStrikeOut());
    EXPECT_FALSE(format.fontItalic());
    EXPECT_EQ(format.foreground().color(), QColor(Qt::red));
    EXPECT_EQ(format.background().color(), QColor(Qt::yellow));
    EXPECT_EQ(format.verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(TextStyleOf(format), 1);
    // Style 0 sets no back colour, and that must give no brush at all rather than a brush of some
    // default colour, which would paint over what lies behind the text.
    EXPECT_EQ(RichCharFormat(m_sheet, 0).background().style(), Qt::NoBrush);
    // A format that was not made from the sheet answers -1, because 0 is a real style number.
    EXPECT_EQ(TextStyleOf(QTextCharFormat()), -1);
    // The sheet holds the text styles 0 and 1, so 2 is the first number past the end.
    EXPECT_THROW(RichCharFormat(m_sheet, 2), RichTextError);
}

TEST_F(RichFormatsTest, BlockFormatCarriesTheLookAndTheNumber)
{
    const QTextBlockFormat format = RichBlockFormat(m_sheet, 1);
    EXPECT_EQ(format.alignment(), Qt::AlignRight);
    EXPECT_EQ(format.leftMargin(), 10);
    EXPECT_EQ(format.textIndent(), 4);
    EXPECT_EQ(format.bottomMargin(), 6);
    EXPECT_EQ(format.lineHeight(), 133);
    // The 133 is a percentage only together with this type; with FixedHeight the same number would
    // mean pixels.
    EXPECT_EQ(format.lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
    EXPECT_EQ(format.background().color(), QColor(Qt::cyan));
    ASSERT_EQ(format.tabPositions().size(), 2);
    EXPECT_EQ(format.tabPositions()[1].position, 150);
    EXPECT_EQ(format.tabPositions()[1].type, QTextOption::LeftTab);
    EXPECT_EQ(RichBlockFormat(m_sheet, 0).background().style(), Qt::NoBrush);
    EXPECT_TRUE(RichBlockFormat(m_sheet, 0).tabPositions().isEmpty());
    EXPECT_EQ(ParaStyleOf(format), 1);
    EXPECT_EQ(ParaStyleOf(QTextBlockFormat()), -1);
    EXPECT_THROW(RichBlockFormat(m_sheet, -1), RichTextError);
}

TEST_F(RichFormatsTest, ItemTagRidesAlong)
{
    QTextCharFormat format = RichCharFormat(m_sheet, 0);
    // A missing tag reads as 0, unlike a missing style number, which reads as -1.
    EXPECT_EQ(ItemTagOf(format), 0);
    SetItemTag(format, 4711);
    EXPECT_EQ(ItemTagOf(format), 4711);
    // Tag and style number are separate properties of the format, so writing 4711 to one must
    // leave the other at 0.
    EXPECT_EQ(TextStyleOf(format), 0);
}

TEST_F(RichFormatsTest, RestyleFollowsTheChangedSheetAndKeepsAnchorsAndTags)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.setBlockFormat(RichBlockFormat(m_sheet, 0));
    QTextCharFormat link = RichCharFormat(m_sheet, 0);
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("link:1"));
    SetItemTag(link, 7);
    cursor.insertText(QStringLiteral("styled"), link);
    // This format carries no style number, so there is no style to bring it in line with; its
    // green, upright look must stay as it is.
    QTextCharFormat foreign;
    foreign.setForeground(Qt::green);
    cursor.insertText(QStringLiteral("foreign"), foreign);

    // The formats in the document are values made from the old style and do not follow the sheet
    // by themselves. A changed copy goes back under number 0, and the text takes the new look when
    // RestyleDocument runs.
    RichTextStyle changed = m_sheet.TextStyle(0);
    changed.color = Qt::blue;
    changed.italic = true;
    m_sheet.SetTextStyle(0, changed);
    RichParaStyle centered = m_sheet.ParaStyle(0);
    centered.alignment = RichAlignment::Center;
    m_sheet.SetParaStyle(0, centered);
    RestyleDocument(document, m_sheet);

    const QTextBlock block = document.begin();
    EXPECT_EQ(block.blockFormat().alignment(), Qt::AlignHCenter);
    // Qt keeps text of different formats in separate fragments, so the block gives "styled" first
    // and "foreign" second.
    auto it = block.begin();
    const QTextCharFormat styled = it.fragment().charFormat();
    EXPECT_EQ(it.fragment().text(), "styled");
    EXPECT_EQ(styled.foreground().color(), QColor(Qt::blue));
    EXPECT_TRUE(styled.fontItalic());
    EXPECT_EQ(styled.anchorHref(), "link:1");
    EXPECT_EQ(ItemTagOf(styled), 7);
    ++it;
    EXPECT_EQ(it.fragment().text(), "foreign");
    EXPECT_EQ(it.fragment().charFormat().foreground().color(), QColor(Qt::green));
    EXPECT_FALSE(it.fragment().charFormat().fontItalic());
}

TEST_F(RichFormatsTest, ColumnPlacedBlocksKeepNoIndentOrSpaceBeforeWhenRestyled)
{
    RichParaStyle indented = m_sheet.ParaStyle(1);
    // With -16 in the style, a top margin of 0 further down must come from the placement and
    // cannot be the style's own value.
    indented.spaceBefore = -16;
    m_sheet.SetParaStyle(1, indented);
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.setBlockFormat(RichBlockFormat(m_sheet, 1));
    cursor.insertText(QStringLiteral("placed"));
    // Acts on the block the cursor is in, "placed". The block inserted next takes a new format
    // from the sheet and serves as the comparison.
    PlaceInColumn(cursor);
    cursor.insertBlock(RichBlockFormat(m_sheet, 1));
    cursor.insertText(QStringLiteral("plain"));

    // Only the alignment changes; the indent of 10 and the space of -16 are still in the sheet, so
    // a restyle that simply applied the style again would bring them back to the placed block.
    indented.alignment = RichAlignment::Center;
    m_sheet.SetParaStyle(1, indented);
    RestyleDocument(document, m_sheet);

    const QTextBlockFormat placed = document.begin().blockFormat();
    EXPECT_EQ(placed.leftMargin(), 0);
    EXPECT_EQ(placed.topMargin(), 0);
    EXPECT_EQ(placed.alignment(), Qt::AlignHCenter) << "the rest of the style still follows the sheet";
    EXPECT_EQ(ParaStyleOf(placed), 1);
    const QTextBlockFormat plain = document.begin().next().blockFormat();
    EXPECT_EQ(plain.leftMargin(), 10);
    EXPECT_EQ(plain.topMargin(), -16);
}

} // namespace
} // namespace qor
