/*
 * Checks reading RTF into paragraphs made of runs, and writing a range of a QTextDocument as RTF.
 * The reader is tried on a handwritten sample first; the writer is then tested through the reader,
 * so a loss on either side breaks the round trip.
 */
#include "RichRtf.h"
#include "RichTextError.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(RichRtfTest, ReadsParagraphsBreaksTabsAndTheLookOfRuns)
{
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                           "{\\*\\generator Writer;}\\pard Plain {\\b bold}\\tab x\\line y\\par\n"
                           "{\\strike gone}{\\super 2}\\sub 3\\nosupersub  caf\\'e9 \\u8364? \\{\\}{\\pict 0123}\\par}";
    const QList<RichRtfParagraph> paragraphs = ReadRtf(rtf);
    ASSERT_EQ(paragraphs.size(), 2);
    ASSERT_EQ(paragraphs[0].size(), 3);
    EXPECT_EQ(paragraphs[0][0].text, QStringLiteral("Plain "));
    EXPECT_TRUE(paragraphs[0][1].bold);
    EXPECT_EQ(paragraphs[0][1].text, QStringLiteral("bold"));
    // \tab and \line become characters inside the run; \par is what ends a paragraph.
    EXPECT_EQ(paragraphs[0][2].text, QStringLiteral("\tx\u2028y"));
    EXPECT_FALSE(paragraphs[0][2].bold);
    const RichRtfParagraph& second = paragraphs[1];
    ASSERT_EQ(second.size(), 4);
    EXPECT_TRUE(second[0].strikeOut);
    EXPECT_EQ(second[1].position, RichVerticalPosition::Superscript);
    EXPECT_EQ(second[2].position, RichVerticalPosition::Subscript);
    // The first space after \nosupersub ends the control word and the second is text, hence the
    // leading space.
    EXPECT_EQ(second[3].text, QStringLiteral(" caf\u00e9 \u20ac {}"));
}

TEST(RichRtfTest, WhatIsWrittenReadsBack)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("a{b}\\"));
    cursor.insertText(QStringLiteral("Ünï\tc\u2028"), bold);
    cursor.insertBlock();
    QTextCharFormat raised;
    raised.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    cursor.insertText(QStringLiteral("2"), raised);
    // Starting at 1 leaves out the "a". characterCount() includes the final paragraph separator,
    // so one less is the end of the text.
    const QList<RichRtfParagraph> paragraphs = ReadRtf(WriteRtf(document, 1, document.characterCount() - 1));
    ASSERT_EQ(paragraphs.size(), 2);
    ASSERT_EQ(paragraphs[0].size(), 2);
    EXPECT_EQ(paragraphs[0][0].text, QStringLiteral("{b}\\"));
    EXPECT_EQ(paragraphs[0][1].text, QStringLiteral("Ünï\tc\u2028"));
    EXPECT_TRUE(paragraphs[0][1].bold);
    EXPECT_EQ(paragraphs[1][0].position, RichVerticalPosition::Superscript);
}

TEST(RichRtfTest, DataThatIsNoRtfIsRefused)
{
    EXPECT_THROW(ReadRtf("plain text"), RichTextError);
    // A header without text is valid and gives one paragraph, not an empty list.
    EXPECT_EQ(ReadRtf("{\\rtf1 }").size(), 1);
}

} // namespace
} // namespace qor
