/*
 * Loads small tagged notes into a document without an editor widget, changes them, and checks what
 * the model reads back: levels, keywords, values, styles, items and undo steps. After TypeAt the
 * tests expect the paragraphs to be processed already, whereas a test that edits with its own
 * QTextCursor calls ProcessPendingChange or ProcessAll before it checks. Paragraphs count from 0
 * but the offsets given to Pos count from 1, so Pos(0, 1) is the first character of the note.
 */
#include "KeywordTestDocument.h"

#include "RichFormats.h"

#include <QTextBlock>
#include <gtest/gtest.h>

namespace qor::test {
namespace {

class KeywordDocumentTest : public ::testing::Test, public TKeywordTestDocument {
protected:
    int StyleAt(int position) const
    {
        // QTextCursor takes only a non-const document, though this one just reads.
        QTextCursor cursor(const_cast<QTextDocument*>(&document));
        // A cursor's charFormat is that of the character before it, so position + 1 gives the
        // format of the character that stands at position.
        cursor.setPosition(position + 1);
        return TextStyleOf(cursor.charFormat());
    }
    int TagAt(int position) const
    {
        QTextCursor cursor(const_cast<QTextDocument*>(&document));
        cursor.setPosition(position + 1);
        return ItemTagOf(cursor.charFormat());
    }
};

struct AnalysisCase {
    const char* name;
    const char* text; // internal tags: tab, "\n" line break
    int level;
    const char* keyword;
    const char* valueLine;
    const char* freeText;
};

class KeywordAnalysisTest : public ::testing::TestWithParam<AnalysisCase> {};

TEST_P(KeywordAnalysisTest, ReadsTheParagraph)
{
    // Each case builds its own document, so nothing carries over from one to the next.
    TKeywordTestDocument doc;
    doc.Load(QString::fromUtf8(GetParam().text));
    ASSERT_EQ(doc.model.ParagraphCount(), 1);
    EXPECT_EQ(doc.model.GetLevel(0), GetParam().level);
    EXPECT_EQ(doc.model.GetKeywordText(0), QString::fromUtf8(GetParam().keyword));
    EXPECT_EQ(doc.model.GetValueText(0), QString::fromUtf8(GetParam().valueLine));
    EXPECT_EQ(doc.model.GetFreeText(0), QString::fromUtf8(GetParam().freeText));
}

// The level is 1 plus the leading tabs, so "\tword\tmore" has level 2. A keyword needs a non-blank
// text and a tab before the first line break. For a plain paragraph the value line is simply its
// first line: "wo\nrd\tx" gives "wo". "ok" is valid and leaves the free text, which then starts
// after the line break; "bad" is not and stays part of it.
INSTANTIATE_TEST_SUITE_P(Paragraphs, KeywordAnalysisTest,
                         ::testing::Values(AnalysisCase{"TabWordTabText", "\tword\tmore", 2, "word", "more", "more"},
                                           AnalysisCase{"WordTabAtTheEnd", "word\t", 1, "word", "", ""},
                                           AnalysisCase{"BlankBeforeTabIsPlain", " \tx", 0, "", " \tx", " \tx"},
                                           AnalysisCase{"LineBreakBeforeSeparatorIsPlain", "wo\nrd\tx", 0, "", "wo", "wo\nrd\tx"},
                                           AnalysisCase{"ValidValueIsNotFreeText", "Status\tok\nfine", 1, "Status", "ok", "fine"},
                                           AnalysisCase{"InvalidValueStaysInFreeText", "Status\tbad\nfine", 1, "Status", "bad",
                                                        "bad\nfine"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeywordDocumentTest, KeywordTextStartsAfterTheSeparatorAndOnePastAnEmptyParagraph)
{
    Load(QStringLiteral("word\t"));
    const TParagraph& para = model.Paragraph(0);
    // Four letters and the separator make 5 characters, so the text starts right at the
    // paragraph's end.
    EXPECT_EQ(para.TextStart, 5);
    EXPECT_EQ(para.Length, 5);
    // No id came with the text and the keyword is unknown to the owner.
    EXPECT_EQ(para.KeywordProp.KeywordId, -1);
    EXPECT_THROW(model.Paragraph(1), TKeywordIndexError);
}

TEST_F(KeywordDocumentTest, OwnerGetsParentsOneLinePerLevelWithMissingOnesMarked)
{
    Load(QStringLiteral("<Keyword><ID>7</ID>Pain</Keyword>\tx\r\n\t\tSite\ty"));
    // Two leading tabs give level 3, so the owner is told of one parent for level 1 and one for
    // level 2. Pain fills the first; nothing stands at level 2, so that entry carries the marker
    // text and id -1.
    ASSERT_EQ(model.GetLevel(1), 3);
    ASSERT_EQ(lastParents.size(), 2);
    EXPECT_EQ(lastParents[0].text, QStringLiteral("Pain"));
    EXPECT_EQ(lastParents[0].id, 7);
    EXPECT_EQ(lastParents[1].text, kMissingParentText);
    EXPECT_EQ(lastParents[1].id, -1);
    EXPECT_TRUE(model.ParaHasChildren(0) == false); // level 3 is no child of level 1
    EXPECT_FALSE(model.ParaHasParent(1));
}

TEST_F(KeywordDocumentTest, KeywordsAndValuesAreAskedOnlyWhenNewOrChanged)
{
    Load(QStringLiteral("<Keyword><ID>12</ID>Status</Keyword>\tok\r\nplain text"));
    ASSERT_TRUE(model.IsValueValid(0));
    EXPECT_EQ(model.GetKeywordId(0), 12);
    // Loading has asked already, so the counts are taken here and only later questions show.
    const int props = propAsked;
    const int values = valueAsked;
    TypeAt(Pos(1, 6), QStringLiteral("more "));
    EXPECT_EQ(propAsked, props);
    EXPECT_EQ(valueAsked, values);
    // Typed right after "ok", this makes the value "okx": one new question, and the answer is no.
    TypeAt(Pos(0, 10), QStringLiteral("x"));
    EXPECT_EQ(valueAsked, values + 1);
    EXPECT_FALSE(model.IsValueValid(0));
    EXPECT_EQ(model.GetValidValueText(0), QString());
}

TEST_F(KeywordDocumentTest, ChangingAKeywordAsksAgainWithItsIdAndTakesTheAnswer)
{
    // The answer for the changed name has to be known before the typing, since the processing asks
    // at once.
    keywords[QStringLiteral("Statusx")] = {TKeywordValueType::kvtNone, 40};
    Load(QStringLiteral("<Keyword><ID>12</ID>Status</Keyword>\tok"));
    TypeAt(Pos(0, 7), QStringLiteral("x"));
    // The question still carries the old id 12; the answer 40 then replaces it both in the
    // paragraph and in the format of the keyword's characters.
    EXPECT_EQ(lastAskedTag, 12);
    EXPECT_EQ(model.GetKeywordText(0), QStringLiteral("Statusx"));
    EXPECT_EQ(model.GetKeywordId(0), 40);
    EXPECT_EQ(TagAt(Pos(0, 1)), 40);
    EXPECT_EQ(StyleAt(Pos(0, 7)), kKeywordTextStyle);
}

TEST_F(KeywordDocumentTest, StylesFollowTheStructure)
{
    // Offsets in this paragraph: leading tab 1, "Status" 2 to 7, separator 8, "ok" 9 and 10, line
    // break 11, "free" from 12.
    Load(QStringLiteral("\t<Keyword><ID>12</ID>Status</Keyword>\tok\nfree"));
    EXPECT_EQ(StyleAt(Pos(0, 1)), kKeywordTextStyle); // leading tab
    EXPECT_EQ(StyleAt(Pos(0, 2)), kKeywordTextStyle); // keyword
    EXPECT_EQ(StyleAt(Pos(0, 8)), kPlainTextStyle);   // separator
    EXPECT_EQ(StyleAt(Pos(0, 9)), kValidValueTextStyle);
    EXPECT_EQ(StyleAt(Pos(0, 12)), kPlainTextStyle); // free text
    EXPECT_EQ(ParaStyleOf(document.firstBlock().blockFormat()), 2);
    // Deleting the separator makes the paragraph plain and its text plain.
    QTextCursor cursor(&document);
    // The cursor stands before the separator, so deleteChar takes just that tab. The leading tab
    // alone makes no keyword, so the level falls from 2 to 0.
    cursor.setPosition(Pos(0, 8));
    cursor.deleteChar();
    model.ProcessPendingChange();
    EXPECT_EQ(model.GetLevel(0), 0);
    EXPECT_EQ(StyleAt(Pos(0, 2)), kPlainTextStyle);
    EXPECT_EQ(ParaStyleOf(document.firstBlock().blockFormat()), 0);
}

TEST_F(KeywordDocumentTest, AKeywordSplitOverTwoStylesIsMergedBackAndTheCaretStays)
{
    Load(QStringLiteral("<Keyword><ID>7</ID>Pain</Keyword>\tx"));
    QTextCursor cursor(&document);
    cursor.setPosition(Pos(0, 3));
    // Typed between "Pa" and "in" in text style 3, the letter cuts the keyword into runs of
    // different formats. The processing has to give all five letters the keyword's style and id
    // again.
    cursor.insertText(QStringLiteral("i"), RichCharFormat(model.StyleSheet(), 3));
    model.SetCaret(cursor);
    model.ProcessPendingChange();
    EXPECT_EQ(model.GetKeywordText(0), QStringLiteral("Paiin"));
    for (int offset = 1; offset <= 5; ++offset) {
        EXPECT_EQ(StyleAt(Pos(0, offset)), kKeywordTextStyle) << offset;
        EXPECT_EQ(TagAt(Pos(0, offset)), model.GetKeywordId(0)) << offset;
    }
    // Restyling must not move the caret, which stays just after the inserted letter.
    EXPECT_EQ(model.Caret().position(), Pos(0, 4));
}

TEST_F(KeywordDocumentTest, DeepLevelsUseTheLastParagraphStyle)
{
    // 29 leading tabs make level 30. The level itself is not limited, only the paragraph style
    // chosen for it.
    Load(QString(29, QLatin1Char('\t')) + QStringLiteral("Pain\tx"));
    EXPECT_EQ(model.GetLevel(0), 30);
    EXPECT_EQ(ParaStyleOf(document.firstBlock().blockFormat()), kMaxParaLevel);
}

TEST_F(KeywordDocumentTest, LayoutKeepsItsMinimaAndRestylesParagraphs)
{
    Load(QStringLiteral("Pain\tx"));
    // The tab width 12 and the indent step 5 are too small and are raised to 20 and 10.
    model.SetTabLayout(0, 200, 12, 5);
    EXPECT_EQ(model.Layout().tabWidth, 20);
    EXPECT_EQ(model.Layout().indentStep, 10);
    EXPECT_EQ(document.firstBlock().blockFormat().leftMargin(), 200);
    // The negative indent cancels the margin for the first line: it starts at 0, where the keyword
    // stands, while the further lines start at 200. The tab stop at 200 brings the text after the
    // separator to the same column.
    EXPECT_EQ(document.firstBlock().blockFormat().textIndent(), -200);
    EXPECT_TRUE(model.StyleSheet().ParaStyle(1).tabStops.contains(200));
}

TEST_F(KeywordDocumentTest, IndentStopsGiveWayToTheTextColumn)
{
    TKeywordLayout layout;
    layout.keywordTextStartPos = 100;
    layout.indentStep = 30;
    layout.tabWidth = 30;
    // 30, 60 lie before 100 - 30 + 5; 90 would not, so the text column comes instead.
    const QList<int> deep = KeywordTabStops(5, layout);
    EXPECT_EQ(deep.mid(0, 5), (QList<int>{30, 60, 100, 130, 160}));
    // Three stops up to and including the text column, then a hundred more at steps of the tab
    // width.
    EXPECT_EQ(deep.size(), 3 + 100);
    // A level 1 keyword has no leading tab, so its separator must reach the text column at once;
    // level 2 gets one indent stop before it. A plain paragraph has the same first stops as a deep
    // level.
    EXPECT_EQ(KeywordTabStops(1, layout).mid(0, 3), (QList<int>{100, 130, 160}));
    EXPECT_EQ(KeywordTabStops(2, layout).mid(0, 2), (QList<int>{30, 100}));
    EXPECT_EQ(KeywordTabStops(0, layout).mid(0, 3), (QList<int>{30, 60, 100}));
}

TEST_F(KeywordDocumentTest, ANewLayoutStartsANewHistory)
{
    Load(QStringLiteral("Pain\tx"));
    TypeAt(Pos(0, 7), QStringLiteral("y"));
    ASSERT_TRUE(model.CanUndo());
    model.SetTabLayout(0, 180, 30, 30);
    // The history goes, but the text typed before the layout change stays.
    EXPECT_FALSE(model.CanUndo());
    EXPECT_EQ(document.firstBlock().text(), QStringLiteral("Pain\txy"));
}

TEST_F(KeywordDocumentTest, LoadingAndProcessingLeaveTheModifiedFlag)
{
    Load(QStringLiteral("Pain\tx"));
    EXPECT_FALSE(document.isModified());
    model.LoadTaggedParagraphs({TParaRec{QStringLiteral("Site"), 8, 1, QStringLiteral("left"), {}, TKeywordValueType::kvtText}},
                               true);
    EXPECT_FALSE(document.isModified());
    // The flag must survive in both states: the processing neither sets it on a fresh note nor
    // clears it on a changed one.
    document.setModified(true);
    model.ProcessAll();
    EXPECT_TRUE(document.isModified());
}

TEST_F(KeywordDocumentTest, UndoTakesTheTypingAndItsStylingTogether)
{
    Load(QStringLiteral("<Keyword><ID>12</ID>Status</Keyword>\t1"));
    EXPECT_FALSE(model.CanUndo());
    ASSERT_TRUE(model.IsValueValid(0));
    // Offset 9 is the end of "Status" (6), the separator and "1".
    TypeAt(Pos(0, 9), QStringLiteral("x")); // "1x" is no valid value: restyled
    ASSERT_FALSE(model.IsValueValid(0));
    // The typing is an unnamed step and the restyling a named one on top of it; a single Undo has
    // to take back both, and a single Redo has to bring both back.
    EXPECT_EQ(model.UndoNames(), (QStringList{QString(), QStringLiteral("ProcessingStylesAndParagraphs")}));
    EXPECT_TRUE(model.CanUndo());
    model.Undo();
    EXPECT_EQ(model.GetValueText(0), QStringLiteral("1"));
    EXPECT_TRUE(model.IsValueValid(0));
    EXPECT_EQ(StyleAt(Pos(0, 8)), kValidValueTextStyle);
    EXPECT_TRUE(model.CanRedo());
    model.Redo();
    EXPECT_EQ(model.GetValueText(0), QStringLiteral("1x"));
    EXPECT_EQ(StyleAt(Pos(0, 8)), kPlainTextStyle);
}

TEST_F(KeywordDocumentTest, OnlyAProcessingStepLeftCannotBeUndone)
{
    Load(QStringLiteral("Pain\tx"));
    document.firstBlock().blockFormat();
    QTextCursor cursor(&document);
    cursor.setPosition(0);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    cursor.setCharFormat(RichCharFormat(model.StyleSheet(), 0)); // keyword styling undone by hand ...
    // Drops the step of the manual restyling, so the processing step stands alone in the history.
    model.ClearUndo();
    model.ProcessAll(); // ... and restored by the processing, the only step
    ASSERT_EQ(model.UndoNames(), QStringList{QStringLiteral("ProcessAll")});
    // There is a step, but no user's step below it, so no undo is offered.
    EXPECT_FALSE(model.CanUndo());
}

TEST_F(KeywordDocumentTest, ZonesOfAKeywordParagraphAndAPlainOne)
{
    Load(QStringLiteral("<Keyword><ID>12</ID>Status</Keyword>\tok\nfree\r\nplain\nmore"));
    // These offsets count from 0 and name places between characters. Offset 6, before the
    // separator, still belongs to the keyword; 7 and 9 are both ends of "ok"; 10 lies behind the
    // line break. Paragraph 2 does not exist and gives kzNone instead of an exception.
    struct {
        int para, offset;
        TKeywordZone zone;
    } cases[] = {
        {0, 0, TKeywordZone::kzKeyword},    {0, 6, TKeywordZone::kzKeyword},      {0, 7, TKeywordZone::kzValidValue},
        {0, 9, TKeywordZone::kzValidValue}, {0, 10, TKeywordZone::kzKeywordText}, {1, 0, TKeywordZone::kzPlainFirstLine},
        {1, 6, TKeywordZone::kzPlainText},  {2, 0, TKeywordZone::kzNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model.ZoneAt(c.para, c.offset), c.zone) << c.para << "," << c.offset;
    // Typed before "ok", this makes the value "?ok", which is not valid.
    TypeAt(Pos(0, 8), QStringLiteral("?"));
    EXPECT_EQ(model.ZoneAt(0, 7), TKeywordZone::kzValue);
}

TEST_F(KeywordDocumentTest, FormattingOnlyWhereTextIsFree)
{
    Load(QStringLiteral("<Keyword><ID>7</ID>Pain</Keyword>\tbad day"));
    QTextCursor cursor(&document);
    cursor.setPosition(Pos(0, 2));
    model.SetCaret(cursor);
    // Kept to see whether the commands add styles to the sheet.
    const int styles = model.StyleSheet().TextStyleCount();
    EXPECT_FALSE(model.ApplyStyleCommand(TStyleCommand::Emphasized));
    EXPECT_EQ(StyleAt(Pos(0, 2)), kKeywordTextStyle);
    cursor.setPosition(Pos(0, 7));
    // The selection is "ad " of "bad day"; the "d" at offset 10 lies just behind it and must stay
    // plain.
    cursor.setPosition(Pos(0, 10), QTextCursor::KeepAnchor);
    model.SetCaret(cursor);
    EXPECT_TRUE(model.ApplyStyleCommand(TStyleCommand::Emphasized));
    EXPECT_EQ(StyleAt(Pos(0, 7)), 3);
    EXPECT_EQ(StyleAt(Pos(0, 10)), kPlainTextStyle);
    // Emphasis finds its style in the sheet already. Normal adds one the first time and finds it
    // again the second time, hence one more style after two calls.
    EXPECT_EQ(model.StyleSheet().TextStyleCount(), styles);
    EXPECT_TRUE(model.ApplyStyleCommand(TStyleCommand::Normal));
    EXPECT_TRUE(model.ApplyStyleCommand(TStyleCommand::Normal));
    EXPECT_EQ(model.StyleSheet().TextStyleCount(), styles + 1);
    // A selection reaching into the keyword is refused.
    cursor.setPosition(Pos(0, 3));
    cursor.setPosition(Pos(0, 8), QTextCursor::KeepAnchor);
    model.SetCaret(cursor);
    EXPECT_FALSE(model.CanFormatSelection());
}

TEST_F(KeywordDocumentTest, ItemsAreRunsOfOneFormatBetweenTabsAndLineBreaks)
{
    // The emphasis cuts "abc" into "ab" and "c". The line break separates "c" from "d" without
    // being an item itself, which leaves six items over both paragraphs.
    Load(QStringLiteral("<Keyword><ID>7</ID>Pain</Keyword>\tab<em>c</em>\nd\r\nnext"));
    const QList<TKeywordItem> items = model.Items(0, document.characterCount());
    QStringList seen;
    for (const TKeywordItem& item : items) {
        QTextCursor cursor(&document);
        cursor.setPosition(item.position);
        cursor.setPosition(item.position + item.length, QTextCursor::KeepAnchor);
        seen << (item.isTab ? QStringLiteral("<tab>") : cursor.selectedText());
    }
    EXPECT_EQ(seen, (QStringList{"Pain", "<tab>", "ab", "c", "d", "next"}));
    EXPECT_EQ(model.ItemCount(), 6);
    EXPECT_EQ(TextStyleOf(items[3].format), 3);
    // A range takes the items it touches, whole.
    const QList<TKeywordItem> touched = model.Items(Pos(0, 7), Pos(0, 9));
    ASSERT_EQ(touched.size(), 2);
    EXPECT_EQ(touched[0].length, 2);
    // An empty range inside a text gives the item around it.
    EXPECT_EQ(model.Items(Pos(1, 2), Pos(1, 2)).size(), 1);
}

TEST_F(KeywordDocumentTest, WordAtAPositionOfThePlainText)
{
    Load(QStringLiteral("abc def"));
    const auto word = model.GetWordAt(0, 5, QString());
    // Start and end count from 1 and both belong to the word: "d" is 5 and "f" is 7.
    EXPECT_EQ(word.text, QStringLiteral("def"));
    EXPECT_EQ(word.start, 5);
    EXPECT_EQ(word.end, 7);
    // With "b" given as a separator, the word ending at that place is "a".
    EXPECT_EQ(model.GetWordAt(0, 2, QStringLiteral("b")).text, QStringLiteral("a"));
    // A paragraph that does not exist gives an empty word, while Paragraph throws for one.
    EXPECT_TRUE(model.GetWordAt(3, 1, QString()).text.isEmpty());
}

} // namespace
} // namespace qor::test
