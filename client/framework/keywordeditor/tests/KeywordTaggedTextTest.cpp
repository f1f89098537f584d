/*
 * Loads tagged text or note records into a keyword document and checks what comes back out: tagged
 * text in several tag sets, plain text, records, levels, keyword ids and character styles. Most
 * tests go through Load, which reads with the internal tag set, and then switch the set to see the
 * same content written differently. Paragraph indexes count from zero, while offsets inside a
 * paragraph count from one. The keyword owner's answers come from the small table in the shared
 * test document.
 */
#include "KeywordTestDocument.h"

#include "RichFormats.h"

#include <QTextBlock>
#include <gtest/gtest.h>

namespace qor::test {
namespace {

class KeywordTaggedTextTest : public ::testing::Test, public TKeywordTestDocument {};

TEST_F(KeywordTaggedTextTest, InternalKeywordCarriesItsIdIntoTheItemTag)
{
    Load(QStringLiteral("<Keyword><ID>12</ID><ValueType>kvtCustom</ValueType>Status</Keyword>\tok and more"));
    ASSERT_EQ(model.GetLevel(0), 1);
    EXPECT_EQ(model.GetKeywordText(0), QStringLiteral("Status"));
    // The handler notes the id it is handed before it overwrites the properties from its table, so
    // 12 here is the id read from the tag.
    EXPECT_EQ(lastAskedTag, 12);
    QTextCursor cursor(&document);
    // QTextCursor::charFormat describes the character before the cursor, so position 1 reads the
    // format of the "S".
    cursor.setPosition(1);
    EXPECT_EQ(ItemTagOf(cursor.charFormat()), 12);
}

TEST_F(KeywordTaggedTextTest, BrokenKeywordTagsInsertNoKeyword)
{
    // Without the closing tag the keyword text and the tab after it are both dropped; just the
    // text behind them arrives.
    Load(QStringLiteral("<Keyword><ID>x</ID>Pain\tafter"));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("after"));
    model.ClearUndo();
    Load(QStringLiteral("<Keyword><ID>x</ID>Pain</Keyword>\t"));
    EXPECT_EQ(lastAskedTag, 0); // an id that is no number reads 0
}

TEST_F(KeywordTaggedTextTest, HtmlSetWritesKeywordValueAndEmphasizedText)
{
    // The leading tab makes this a level 2 keyword. In HTML that tab and the one after the keyword
    // each become two non-breaking spaces.
    Load(QStringLiteral("\t<Keyword><ID>12</ID>Status</Keyword>\tok\n<em>bad</em>"));
    model.SetTagSet(HtmlTagSet());
    EXPECT_EQ(model.GetParaFullTaggedText(0),
              QStringLiteral("<p>&nbsp;&nbsp;<strong>Status</strong>&nbsp;&nbsp;ok<br><em>bad</em></p>"));
    // The tag set affects reading and writing, not the stored content, so the id that the HTML
    // text left out is still there. The value type was not in the loaded text; it comes from the
    // owner's answer for "Status".
    model.SetTagSet(InternalTagSet());
    EXPECT_EQ(model.GetParaFullTaggedText(0),
              QStringLiteral("\t<Keyword><ID>12</ID><ValueType>kvtText</ValueType>Status</Keyword>\tok\n<em>bad</em>\r\n"));
}

TEST_F(KeywordTaggedTextTest, PlainTextEndsTheParagraphAndSeparatesTheKeywordByATab)
{
    Load(QStringLiteral("<Keyword><ID>7</ID>Pain</Keyword>\t<sup>a</sup>\nb"));
    EXPECT_EQ(model.GetParaPlainText(0), QStringLiteral("Pain\ta\nb\r\n"));
}

TEST_F(KeywordTaggedTextTest, AttributesCloseAndOpenInAFixedOrderAcrossLineBreaks)
{
    // The two attributes overlap instead of nesting: emphasis ends after "a" while strikeout runs
    // on over the line break to "c". The writer must not close and reopen strikeout at the break.
    Load(QStringLiteral("<em><strike>a</em>b\nc</strike>d"));
    EXPECT_EQ(model.GetParaTaggedText(0), QStringLiteral("<em><strike>a</em>b\nc</strike>d"));
    model.SetTagSet(NoteTagSet());
    EXPECT_EQ(model.GetParaTaggedText(0), QStringLiteral("<em><strike>a</em>b\r\nc</strike>d"));
}

TEST_F(KeywordTaggedTextTest, TypedTagsStayTextThroughWritingAndLoading)
{
    Load(QStringLiteral("plain"));
    // Offset 6 is the place right behind the five letters of "plain".
    TypeAt(Pos(0, 6), QStringLiteral(" <em>x</em> & <Keyword>"));
    model.SetTagSet(NoteTagSet());
    const QString stored = model.GetParaTaggedText(0);
    // Escaping "<" and "&" is enough to keep a tag from being recognised; ">" is written as it is.
    EXPECT_EQ(stored, QStringLiteral("plain &lt;em>x&lt;/em> &amp; &lt;Keyword>"));
    model.LoadTaggedParagraphs({TParaRec{QString(), 0, 0, QString(), stored, TKeywordValueType::kvtNone}}, true);
    EXPECT_EQ(document.firstBlock().text(), QStringLiteral("plain <em>x</em> & <Keyword>"));
    QTextCursor cursor(&document);
    // In "plain <em>x" the "x" is the 11th character, so a cursor at offset 12 reads its format.
    // Plain style shows that the typed tag did not turn into emphasis.
    cursor.setPosition(Pos(0, 12));
    EXPECT_EQ(TextStyleOf(cursor.charFormat()), kPlainTextStyle);
}

TEST_F(KeywordTaggedTextTest, LoadingNoteRecordsKeepsLineBreaksInsideTheirParagraphs)
{
    model.SetTagSet(NoteTagSet());
    // The note set has no paragraph end string, so paragraphs are separated by the records
    // themselves and a carriage return + line feed inside a record is a line break.
    const auto result = model.LoadTaggedParagraphs({TParaRec{QStringLiteral("Status"), 12, 1, QStringLiteral("ok"),
                                                             QStringLiteral("one\r\n<em>two</em>"), TKeywordValueType::kvtText},
                                                    TParaRec{QStringLiteral("Site"), 8, 2, QString(), QStringLiteral("left"),
                                                             TKeywordValueType::kvtText}},
                                                   true);
    EXPECT_EQ(result.firstIndex, 0);
    // The next index is one past the last loaded paragraph: two records from index 0 give 2.
    EXPECT_EQ(result.nextIndex, 2);
    EXPECT_EQ(propAsked, 0); // the records' properties are taken as they are
    EXPECT_EQ(model.GetLevel(0), 1);
    EXPECT_EQ(model.GetLevel(1), 2);
    EXPECT_EQ(model.GetValidValueText(0), QStringLiteral("ok"));
    // The break is held as a single line feed in the document and becomes carriage return + line
    // feed again when written with the note set.
    EXPECT_EQ(model.GetFreeText(0), QStringLiteral("one\ntwo"));
    EXPECT_EQ(model.GetParaTaggedText(0), QStringLiteral("one\r\n<em>two</em>"));
    EXPECT_EQ(model.GetKeywordId(1), 8);
    EXPECT_EQ(model.GetValueText(1), QStringLiteral("left"));
    // The owner accepts "ok" or a number, and "left" is neither; the text still counts as the
    // value.
    EXPECT_FALSE(model.IsValueValid(1));
    EXPECT_TRUE(model.ParaHasChildren(0));
    EXPECT_TRUE(model.ParaHasParent(1));
    // Inserted at the caret's paragraph when it stands at its start.
    model.SetCaret(QTextCursor(document.findBlockByNumber(1)));
    const auto inserted = model.LoadTaggedParagraphs({TParaRec{QString(), 0, 0, QString(), QStringLiteral("between"), {}}},
                                                     false);
    EXPECT_EQ(inserted.firstIndex, 1);
    EXPECT_EQ(document.findBlockByNumber(1).text(), QStringLiteral("between"));
    // The inserted paragraph pushes "Site" from index 1 to 2, and its keyword goes with it.
    EXPECT_EQ(model.GetKeywordText(2), QStringLiteral("Site"));
}

TEST_F(KeywordTaggedTextTest, RecordsReadBackAsTheyWereLoaded)
{
    model.SetTagSet(NoteTagSet());
    const QList<TParaRec> records{
        TParaRec{QStringLiteral("Status"), 12, 1, QStringLiteral("ok"), QStringLiteral("a <sup>b</sup>\r\nc &lt;em>"),
                 TKeywordValueType::kvtText},
        TParaRec{QStringLiteral("Site"), 8, 2, QString(), QStringLiteral("left\tside"), TKeywordValueType::kvtText},
        TParaRec{QString(), 0, 0, QString(), QStringLiteral("<strike>plain</strike>"), TKeywordValueType::kvtNone},
        TParaRec{QStringLiteral("Pain"), 7, 1, QString(), QString(), TKeywordValueType::kvtNone}};
    model.LoadTaggedParagraphs(records, true);
    // The document holds one paragraph more than the four records, and ParaRecords leaves it out.
    ASSERT_EQ(model.ParagraphCount(), 5);
    const QList<TParaRec> read = model.ParaRecords();
    // The loop indexes both lists with the same number, so a different size has to stop the test
    // here.
    ASSERT_EQ(read.size(), 4);
    for (int i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].KeywordText, records[i].KeywordText) << i;
        EXPECT_EQ(read[i].KeywordId, records[i].KeywordId) << i;
        EXPECT_EQ(read[i].Level, records[i].Level) << i;
        EXPECT_EQ(read[i].ValueType, records[i].ValueType) << i;
        EXPECT_EQ(read[i].ValueText, records[i].ValueText) << i;
        EXPECT_EQ(read[i].Text, records[i].Text) << i;
    }
    // Five paragraphs have the indexes 0 to 4, so 5 is the first one refused.
    EXPECT_THROW(model.ParaRecord(5), TKeywordIndexError);
}

TEST_F(KeywordTaggedTextTest, WithoutKeywordStructureEveryParagraphIsPlain)
{
    Load(QStringLiteral("<Keyword><ID>7</ID>Pain</Keyword>\tx"));
    // Switching the structure off hides the keyword without losing it: the level reads 0 and the
    // style is plain until the structure is switched on again.
    model.SetKeywordStructured(false);
    EXPECT_EQ(model.GetLevel(0), 0);
    QTextCursor cursor(&document);
    cursor.setPosition(1);
    EXPECT_EQ(TextStyleOf(cursor.charFormat()), kPlainTextStyle);
    model.SetKeywordStructured(true);
    EXPECT_EQ(model.GetLevel(0), 1);
}

TEST_F(KeywordTaggedTextTest, MovingAParagraph)
{
    Load(QStringLiteral("<Keyword><ID>7</ID>Pain</Keyword>\ta\r\nb\r\nc"));
    // The destination is the index the paragraph has after the move, so 2 puts the first of three
    // paragraphs last.
    model.MoveParaTo(0, 2);
    // toPlainText shows line breaks and paragraph ends alike as a line feed, so the count is what
    // proves that these are still separate paragraphs.
    ASSERT_EQ(model.ParagraphCount(), 3);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("b\nc\nPain\ta"));
    EXPECT_EQ(model.GetKeywordId(2), 7);
    model.MoveParaTo(2, 0);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Pain\ta\nb\nc"));
    try {
        // With three paragraphs the last valid destination is 2; the count itself is not accepted
        // as a way to append. The exception is caught by hand because its message is compared too.
        model.MoveParaTo(0, 3);
        FAIL() << "no bounds error";
    } catch (const TKeywordIndexError& error) {
        EXPECT_STREQ(error.what(), "DestParaNo out of bounds in TZVKeywordRVEdit.MoveParaTo( 3 );");
    }
    EXPECT_THROW(model.MoveParaTo(-1, 0), TKeywordIndexError);
    EXPECT_THROW(model.GetParaTaggedTextByOffset(true, 3, 0, 0), TKeywordIndexError);
}

TEST_F(KeywordTaggedTextTest, RangesWriteWholeParagraphsInsideAndPartsAtTheEnds)
{
    Load(QStringLiteral("<Keyword><ID>7</ID>Pain</Keyword>\tabc\r\nmiddle\r\nlast one"));
    // The end offset is exclusive. In "Pain", tab, "abc" the 7th character is "b", and end offset
    // 5 in the last paragraph takes the four letters of "last".
    EXPECT_EQ(model.GetRangeTaggedText(0, 7, 2, 5), QStringLiteral("bc\r\nmiddle\r\nlast"));
    // The ends are given in reverse here and are put in order before writing.
    EXPECT_EQ(model.GetRangeTaggedText(2, 5, 0, 1),
              QStringLiteral("<Keyword><ID>7</ID><ValueType>kvtNone</ValueType>Pain</Keyword>\tabc\r\nmiddle\r\nlast"));
    // A part of a keyword keeps its keyword tags but loses id and value type, so a fragment such
    // as "ai" does not pass for the full keyword.
    EXPECT_EQ(model.GetRangeTaggedText(0, 2, 0, 4), QStringLiteral("<Keyword>ai</Keyword>"));
    EXPECT_EQ(model.GetRangeTaggedText(1, 3, 1, 3), QString());
}

TEST_F(KeywordTaggedTextTest, ReplacingKeywordAndValue)
{
    Load(QStringLiteral("old\tleft\r\nplain"));
    const TKeywordProperties site{TKeywordValueType::kvtText, 8};
    const int asked = propAsked;
    // Properties passed in are used as they are, so the owner is not asked. The text before the
    // tab is replaced, "left" stays as the value, and level 2 shows as one leading tab.
    model.SetKeywordAndKeywordProp(0, QStringLiteral("Site"), &site, 2);
    EXPECT_EQ(propAsked, asked);
    EXPECT_EQ(document.firstBlock().text(), QStringLiteral("\tSite\tleft"));
    EXPECT_EQ(model.GetLevel(0), 2);
    EXPECT_EQ(model.GetKeywordId(0), 8);
    model.SetValueText(0, QStringLiteral("right"));
    EXPECT_EQ(model.GetValueText(0), QStringLiteral("right"));
    model.SetValueText(1, QStringLiteral("ignored")); // a plain paragraph takes no value
    EXPECT_EQ(document.findBlockByNumber(1).text(), QStringLiteral("plain"));
    // An empty keyword removes the keyword along with its tabs and leaves the value as plain text;
    // the level becomes 0 although 1 is passed.
    model.SetKeywordAndKeywordProp(0, QString(), nullptr, 1);
    EXPECT_EQ(document.firstBlock().text(), QStringLiteral("right"));
    EXPECT_EQ(model.GetLevel(0), 0);
}

} // namespace
} // namespace qor::test
