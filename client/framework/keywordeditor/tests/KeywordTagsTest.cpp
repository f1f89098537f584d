/*
 * Checks the tag reader, the escaping and the string tables of the tag sets without any document.
 * The Tokens helper flattens the reader's output into strings, so that a whole token sequence can
 * be compared at once.
 */
#include "KeywordTags.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

// Reads every token as "tag number" or "'text'".
QStringList Tokens(const TKeywordTagStrings& tags, const QString& input)
{
    QStringList tokens;
    TKeywordTagReader reader(tags, input);
    while (!reader.AtEnd()) {
        const int kind = reader.Next();
        // The kind ktTagCount stands for text between tags; smaller numbers are indexes into the
        // tag set.
        tokens << (kind == ktTagCount ? QStringLiteral("'%1'").arg(reader.Text()) : QString::number(kind));
    }
    return tokens;
}

TEST(KeywordTagsTest, TokensAreTagsAndTheTextBetweenThem)
{
    // The numbers are tag positions: 4 and 5 enclose the keyword, 18 and 19 the id, 0 is the tab,
    // 1 the line break and 3 the paragraph end. Reordering the tags changes them.
    EXPECT_EQ(Tokens(InternalTagSet(), QStringLiteral("<Keyword><ID>12</ID>Pain</Keyword>\tbad\nday\r\n")),
              (QStringList{"4", "18", "'12'", "19", "'Pain'", "5", "0", "'bad'", "1", "'day'", "3"}));
    // An unknown tag is text; so is a lone "<" or "&".
    EXPECT_EQ(Tokens(HtmlTagSet(), QStringLiteral("a<b>c & d<em>e</em>")), (QStringList{"'a<b>c & d'", "10", "'e'", "11"}));
    // Carriage return + line feed is one paragraph end in the internal set, a line feed alone a break.
    EXPECT_EQ(Tokens(InternalTagSet(), QStringLiteral("x\r\ny\n")), (QStringList{"'x'", "3", "'y'", "1"}));
    EXPECT_TRUE(Tokens(PlainTagSet(), QString()).isEmpty());
}

TEST(KeywordTagsTest, MarkupSetsEscapeTextSoTypedTagsStayText)
{
    const QString typed = QStringLiteral("a <em> & <Keyword>");
    for (const TKeywordTagStrings* tags : {&InternalTagSet(), &HtmlTagSet(), &NoteTagSet()}) {
        ASSERT_TRUE(IsMarkupTagSet(*tags));
        const QString escaped = EscapeTagText(*tags, typed);
        EXPECT_FALSE(escaped.contains(QLatin1String("<em>")));
        // The reader undoes the escaping itself, so the typed text returns as one single text
        // token.
        EXPECT_EQ(Tokens(*tags, escaped), QStringList{QStringLiteral("'%1'").arg(typed)});
    }
    EXPECT_FALSE(IsMarkupTagSet(PlainTagSet()));
    EXPECT_EQ(EscapeTagText(PlainTagSet(), typed), typed);
    // The plain set has no markup, so an "&lt;" in its text is literal and must not be turned into
    // "<".
    EXPECT_EQ(UnescapeTagText(PlainTagSet(), QStringLiteral("&lt;")), QStringLiteral("&lt;"));
}

TEST(KeywordTagsTest, TheSetsDifferWhereTheNoteModuleNeedsIt)
{
    EXPECT_EQ(NoteTagSet()[ktLineBreak], QStringLiteral("\r\n"));
    EXPECT_TRUE(NoteTagSet()[ktParaEnd].isEmpty());
    EXPECT_EQ(HtmlTagSet()[ktStrikeStart], QStringLiteral("<del>"));
    EXPECT_EQ(NoteTagSet()[ktStrikeStart], QStringLiteral("<strike>"));
    EXPECT_TRUE(PlainTagSet()[ktKeywordStart].isEmpty());
}

} // namespace
} // namespace qor::test
