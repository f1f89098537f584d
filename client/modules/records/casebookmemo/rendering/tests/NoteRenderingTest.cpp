/*
 * Checks note rendering by turning finished documents into strings of style numbers and comparing
 * these with expected ones. Tagged bodies are tested on their own through Rendered, while the
 * fixture supplies a note with keyword rows for the preview and journal tests. The literals
 * contain style numbers, so renumbering the styles in NoteStyles changes them. One test lays the
 * preview out at a fixed width and measures where text stands, as style numbers alone cannot show
 * the columns.
 */
#include "CaseBookNote.h"
#include "NoteRendering.h"
#include "NoteStyles.h"
#include "NoteTestSupport.h"
#include "QtPrinters.h"
#include "RichFormats.h"
#include "RichStyleSheet.h"
#include "RichViewStyle.h"
#include "RichWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace NoteStyles;
using namespace test::noterows;

// Each paragraph as "paragraph style: run/style run/style ...".
QStringList Runs(const QTextDocument& document)
{
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A block without a paragraph style shows as -1. Text "a" in text style 6 within paragraph
        // style 4 reads "4: a/6".
        QString text = QString::number(ParaStyleOf(block.blockFormat())) + u':';
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            text += QStringLiteral(" %1/%2").arg(fragment.fragment().text()).arg(TextStyleOf(fragment.fragment().charFormat()));
        paragraphs << text;
    }
    return paragraphs;
}

QStringList Rendered(const QString& body, bool deleted = false)
{
    // The sheet is copied, since the temporary TdmRichViewStyle it comes from is gone after this
    // statement.
    const RichStyleSheet sheet = TdmRichViewStyle().RVStyle();
    QTextDocument document;
    RichWriter writer(document, sheet);
    RenderTaggedText(writer, body, deleted, kInfoPara);
    return Runs(document);
}

TEST(RenderTaggedTextTest, TagsChooseTheRunsStylesAndLineBreaksStartParagraphs)
{
    const struct {
        const char* body;
        QStringList runs;
    } cases[] = {
        {"Plain text", {"4: Plain text/6"}},
        {"a<em>b</em>c", {"4: a/6 b/7 c/6"}},
        {"<sub>2</sub><sup>3</sup><strike>x</strike><link>y</link>", {"4: 2/9 3/10 x/11 y/8"}},
        {"one\r\ntwo <em>three</em>", {"4: one/6", "4: two /6 three/7"}},
        {"a\t<em>b</em>\tc", {"4: a\t/6 b\t/7 c/6"}},
        {"\x10\x11 markers <em>kept</em>", {"4: \x10\x11 markers /6 kept/7"}},
        {"typed &lt;em> stays &amp; text", {"4: typed <em> stays & text/6"}},
        {"stray</em> closing", {"4: stray closing/6"}},
    };
    for (const auto& [body, runs] : cases)
        EXPECT_EQ(Rendered(QString::fromLatin1(body)), runs) << body;
    // Even an untouched QTextDocument has one block, hence a single entry and not an empty list.
    EXPECT_EQ(Rendered(""), QStringList{"-1:"}) << "an empty text draws nothing";
    // Both runs carry the strike-out style, so Qt reports the adjoining text as one fragment.
    EXPECT_EQ(Rendered("a<em>b</em>", true), QStringList{"4: ab/11"});
}

class NoteRenderingTest : public ::testing::Test {
protected:
    // AttachNoteRow supplies the single note row without which the renderers draw no content; Fill
    // alone brings only the keywords.
    void FillNote(const QList<KeywordRow>& keywords, bool deleted = false)
    {
        Fill(m_note, keywords, {});
        AttachNoteRow(m_note, "Checkup", deleted);
    }

    RichStyleSheet m_shared = TdmRichViewStyle().RVStyle();
    TCaseBookNote m_note;
};

TEST_F(NoteRenderingTest, APreviewShowsTitleNamesValuesAndBodiesInTheirColumns)
{
    // The four rows take the four layouts: body beside the name, value beside the name, a body
    // with a blank name, and a name with nothing after it.
    FillNote({{0, 14, "Status", "", "Well."},
              {1, 12, "Weight", "64", "", 0},
              {2, 0, "", "", "A line of its own."},
              {3, 13, "Plan", "", ""}});
    RichStyleSheet view = m_shared;
    // A space of 3 makes its removal visible: if the name style already had 0, the checks on
    // topNoSpace below could not tell the two apart.
    RichParaStyle spacedName = view.ParaStyle(kNamePara);
    spacedName.spaceAfter = 3;
    view.SetParaStyle(kNamePara, spacedName);
    QTextDocument document;
    RenderNotePreview(m_note, document, view, {.keywordIndent = 10, .keywordValueIndent = 200});

    const int top = GetIndentedNameParaStyle(view, kNamePara, 0, false, 10);
    const int level1 = GetIndentedNameParaStyle(view, kNamePara, 1, false, 10);
    const int topNoSpace = GetIndentedNameParaStyle(view, kNamePara, 0, true, 10);
    const int statusLine = GetNameLineParaStyle(view, top, kInfoPara);
    const int weightLine = GetNameLineParaStyle(view, level1, kValuePara);
    const auto name = [](int paraStyle, const char* run) { return QStringLiteral("%1: %2").arg(paraStyle).arg(run); };
    // The body's first line and the value stand on their name's line.
    EXPECT_EQ(Runs(document),
              (QStringList{"3: Checkup/0", name(statusLine, "Status/1 \t/1 Well./6"), name(weightLine, "Weight/2 \t/2 64/5"),
                           QStringLiteral("%1:").arg(top), "14: A line of its own./6", name(topNoSpace, "Plan/1")}));
    EXPECT_NE(topNoSpace, top);
    EXPECT_EQ(view.ParaStyle(topNoSpace).spaceAfter, 0) << "a keyword with neither value nor body";
    EXPECT_EQ(view.ParaStyle(kValuePara).leftIndent, 200);
    const QTextBlock weight = document.findBlockByNumber(2);
    for (auto fragment = weight.begin(); !fragment.atEnd(); ++fragment) {
        // The tab between name and value is appended without a tag.
        if (fragment.fragment().text() != u"\t") {
            EXPECT_EQ(ItemTagOf(fragment.fragment().charFormat()), 1) << "name and value are tagged with their key";
        }
    }
}

// The look of the negative space after a name: its value, or its body's first line, on the
// name's line in the value column; further lines of the body in the column below.
TEST_F(NoteRenderingTest, AValueOrBodyStandsOnItsNamesLineInTheValueColumn)
{
    // The column starts at 200 and the text width is 420, so this body has about 220 to fill and
    // must wrap.
    FillNote({{0, 14, "Status", "", "Feels well and has walked two kilometres every day since the last visit in May."},
              {1, 12, "Weight", "64", "", 0}});
    RichStyleSheet view = m_shared;
    QTextDocument document;
    RenderNotePreview(m_note, document, view, {.keywordIndent = 10, .keywordValueIndent = 200});
    document.setTextWidth(420);
    // Asking for the size makes Qt finish the layout; until then the blocks may have no lines to
    // measure.
    document.documentLayout()->documentSize();
    for (const auto& [block, column] : {std::pair{1, "Feels"}, std::pair{2, "64"}}) {
        const QTextBlock shown = document.findBlockByNumber(block);
        const QTextLayout& layout = *shown.layout();
        // Position 0 would be the name itself and -1 a missing text, so only a positive one is
        // usable.
        const int at = int(shown.text().indexOf(QLatin1String(column)));
        ASSERT_GT(at, 0) << column;
        EXPECT_EQ(layout.lineForTextPosition(0).lineNumber(), 0) << column;
        EXPECT_EQ(layout.lineForTextPosition(at).lineNumber(), 0) << column << ": on the name's line";
        EXPECT_NEAR(layout.lineForTextPosition(at).cursorToX(at), 200, 1) << column << ": in the value column";
        // Block 1 is at level 0 and block 2 at level 1: 10 * 1 - 10 = 0 and 10 * 2 - 10 = 10
        // beyond the style's own indent.
        EXPECT_NEAR(layout.lineForTextPosition(0).cursorToX(0), view.ParaStyle(kNamePara).leftIndent + 10 * block - 10, 1)
            << column << ": the name at its level's indent";
    }
    const QTextLayout& body = *document.findBlockByNumber(1).layout();
    ASSERT_GT(body.lineCount(), 1);
    EXPECT_NEAR(body.lineAt(1).x(), 200, 1) << "the body wraps in the column";
}

TEST_F(NoteRenderingTest, AWideNameWidensOnlyTheViewsOwnCopyOfTheStyles)
{
    FillNote({{0, 14, "A keyword name far wider than the value column", "yes", ""}});
    RichStyleSheet view = m_shared;
    QTextDocument document;
    // A column of 40 is too narrow for this name, which forces the widening.
    RenderNotePreview(m_note, document, view, {.keywordIndent = 10, .keywordValueIndent = 40});

    EXPECT_GT(view.ParaStyle(kValuePara).leftIndent, 40);
    EXPECT_EQ(m_shared.ParaStyle(kValuePara).leftIndent, TdmRichViewStyle().RVStyle().ParaStyle(kValuePara).leftIndent);
}

class CollectedItems final : public INoteJournalTarget {
public:
    QStringList items;
    void AddItem(const QString& keywordText, bool subKeyword, const QTextDocument& content) override
    {
        // The content is turned into text at once, because the renderer clears and refills the
        // same document for the next item.
        items << QStringLiteral("%1%2 | %3").arg(subKeyword ? "sub " : "", keywordText, Runs(content).join(" | "));
    }
};

TEST_F(NoteRenderingTest, JournalItemsAreOnePerKeywordWithASilverLineBeforeANamelessBody)
{
    FillNote({{0, 14, "Status", "", "Well."}, {1, 12, "Weight", "64", "", 0}, {2, 0, "", "", "Own line."}});
    CollectedItems target;
    RenderNoteJournalItems(m_note, m_shared, target);

    // The style is named after the paragraph style it was copied from, with the suffix added, and
    // lands in m_shared because that sheet is passed directly.
    const int greyLine = m_shared.FindParaStyle("KeyWordInfo_Journal_GreyLine");
    ASSERT_GE(greyLine, 0);
    EXPECT_EQ(m_shared.ParaStyle(greyLine).backColor, QColor(0xC0, 0xC0, 0xC0));
    ASSERT_EQ(target.items.size(), 4);
    EXPECT_EQ(target.items[0], "Casebook note | 9: Checkup/0");
    EXPECT_EQ(target.items[1], "Status | 7: Well./6");
    // Level 1 counts as a sub keyword yet gets no tab, as max(1 - 1, 0) is 0.
    EXPECT_EQ(target.items[2], "sub Weight | 6: 64/5");
    EXPECT_TRUE(target.items[3].startsWith(QStringLiteral(" | %1: | 7: Own line./6").arg(greyLine)))
        << target.items[3].toStdString();
    EXPECT_EQ(m_shared.ParaStyle(kJournalInfoPara).tabStops.size(), 99);
}

TEST_F(NoteRenderingTest, ADeletedNoteIsStruckOutThroughoutInTheJournal)
{
    // The emphasized body shows that the strike-out style 11 of a deleted note wins over the tag's
    // own style 7.
    FillNote({{0, 14, "Status", "fine", "<em>Well.</em>"}}, true);
    CollectedItems target;
    RenderNoteJournalItems(m_note, m_shared, target);
    EXPECT_EQ(target.items, (QStringList{"Casebook note | 9: Checkup/11", "Status | 6: fine/11 | 7: Well./11"}));
}

TEST_F(NoteRenderingTest, ANoteOfOtherThanOneRowDrawsNothing)
{
    // AttachNoteRow is left out, so the note has keywords but not the one row required.
    Fill(m_note, {{0, 14, "Status", "", "Well."}}, {});
    CollectedItems target;
    RenderNoteJournalItems(m_note, m_shared, target);
    QTextDocument document;
    RichStyleSheet view = m_shared;
    RenderNotePreview(m_note, document, view, {});
    EXPECT_TRUE(target.items.isEmpty());
    EXPECT_TRUE(document.isEmpty());
}

} // namespace
} // namespace qor
