/*
 * Checks how ExaminationTable turns an examination's XML bytes into rows of caption, result and
 * comment cells, and how ExaminationTableFragment turns such a table into rich text. Answered
 * produces the input: the document of an examination type with its items filled in, serialised to
 * bytes. The examination type is passed a second time to ExaminationTable, where it selects the
 * texts for the rows, so a test can make document and type disagree. The last test builds its
 * table by hand and so depends on no XML.
 */
#include "ChildDevelop_ExamTable.h"

#include "ChildDevelopmentXSD.h"
#include "RichFormats.h"
#include "RichViewStyle.h"
#include "XmlError.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <gtest/gtest.h>

namespace qor {
namespace {

using ChildDevelop::CheckupGroup;
using namespace RichViewStyles;

// The examination's document with every item answered, item k of each group remarked when asked.
QByteArray Answered(int examType, CheckupGroup remarkedGroup = CheckupGroup(0), int remarkedIndex = -1)
{
    TXMLChildDevelopmentXSD document = NewExaminationDocument(examType);
    for (const TCheckupEntry& entry : document.AllItems()) {
        // The copy still refers to the element inside the document: what is set here shows up in
        // the bytes returned below.
        TXMLCheckupItem item = entry.item;
        // Takes the second result code of the group, which the expectations below show as "+" for
        // Gömmalek, "0" for hearing and "R" for R/U. A group without a second code would get an
        // empty value.
        item.SetValue(ChildDevelop::GroupResultCodes(entry.group).value(1));
        item.SetComment(QStringLiteral("c"));
    }
    // The default index -1 skips this, so no item is remarked and the group argument is not used.
    if (remarkedIndex >= 0)
        document.Group(remarkedGroup).Items(remarkedIndex).SetRemark(true);
    return document.ToBytes();
}

QStringList Column(const TExamTable& table, int column)
{
    QStringList texts;
    for (const auto& row : table.rows)
        texts << row[column].text;
    return texts;
}

TEST(ChildDevelopExamTableTest, EachExaminationFillsItsRowsGroupByGroup)
{
    // A merge is {first row, number of rows} in the caption column. For type 4, {1, 2} joins rows
    // 1 and 2 under "Hörsel" and {3, 2} joins rows 3 and 4 under "Syn". Groups with one row get no
    // merge, and the further rows of a group have an empty caption.
    const struct {
        int examType;
        int rows;
        QStringList captions; // column 0, top to bottom
        QList<std::pair<int, int>> merges;
    } cases[] = {
        {4, 6, {"Språk", "Hörsel", "", "Syn", "", "R/U"}, {{1, 2}, {3, 2}}},
        {1, 9, {"Grovmotorik", "Kommunikation och lek", "", "Språk", "Hörsel", "", "Syn", "", "R/U"}, {{1, 2}, {4, 2}, {6, 2}}},
        {9,
         16,
         {"Grovmotorik", "", "Finmotorik", "", "Kommunikation och lek", "", "", "Kognitiv utveckling", "", "", "Språk", "Hörsel",
          "", "Syn", "", "R/U"},
         {{0, 2}, {2, 2}, {4, 3}, {7, 3}, {11, 2}, {13, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.examType);
        const TExamTable table = ExaminationTable(Answered(c.examType), c.examType, false, TExamTableMode::Preview);
        ASSERT_EQ(table.rows.size(), c.rows);
        EXPECT_EQ(Column(table, 0), c.captions);
        QList<std::pair<int, int>> merges;
        for (const TExamTable::Merge& merge : table.merges)
            merges << std::pair{merge.first, merge.count};
        EXPECT_EQ(merges, c.merges);
    }
}

// The result text is the value, a space and the name, and the item's comment ("c" from Answered)
// stays out of it.
TEST(ChildDevelopExamTableTest, TheResultCellShowsValueAndNameAndTheCommentItsOwnCell)
{
    const TExamTable table = ExaminationTable(Answered(6), 6, false, TExamTableMode::Preview);
    EXPECT_EQ(table.rows[5][1].text, QStringLiteral("+ Gömmalek"));
    // The comparison is exact: where no visible name follows the value, a second space still
    // stands after the first.
    EXPECT_EQ(table.rows[8][1].text, QStringLiteral("0  "));
    EXPECT_EQ(table.rows[13][1].text, QStringLiteral("R  "));
    EXPECT_EQ(table.rows[9][1].text, QStringLiteral("0 Höger"));
    EXPECT_EQ(table.rows[9][2].text, QStringLiteral("c"));
    EXPECT_EQ(table.rows[9][0].textStyle, kNormalText);
}

// A remark puts "*" in front of the value and highlights the cells of that row; the next row of
// the same group keeps its normal style.
TEST(ChildDevelopExamTableTest, ARemarkedItemIsMarkedAndHighlightedWithItsGroupCaption)
{
    const TExamTable table = ExaminationTable(Answered(5, CheckupGroup::CommunicationAndPlay, 0), 5, false,
                                              TExamTableMode::Preview);
    EXPECT_EQ(table.rows[2][1].text, QStringLiteral("*+ Förstår enstaka ord"));
    // Column 0 is included because the remarked item is the first of its group, on the row that
    // carries the caption.
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(table.rows[2][column].textStyle, kHighlightText) << column;
    EXPECT_EQ(table.rows[3][1].text, QStringLiteral("+ Leker tittut"));
    EXPECT_EQ(table.rows[3][1].textStyle, kNormalText);

    // With the second item remarked instead, the caption on row 2 stays normal.
    const TExamTable second = ExaminationTable(Answered(5, CheckupGroup::CommunicationAndPlay, 1), 5, false,
                                               TExamTableMode::Preview);
    EXPECT_EQ(second.rows[2][0].textStyle, kNormalText) << "the caption takes the style of the group's first item";
}

// Striking out needs both a deleted examination and the journal mode, and it then replaces the
// highlight as well. With either one missing, the remarked row is highlighted and the plain row
// normal.
TEST(ChildDevelopExamTableTest, OnlyTheJournalStrikesADeletedExaminationOut)
{
    const QByteArray document = Answered(2, CheckupGroup::Audio, 0);
    const struct {
        bool deleted;
        TExamTableMode mode;
        int remarked;
        int plain;
    } cases[] = {
        {true, TExamTableMode::Journal, kStrikeOutText, kStrikeOutText},
        {true, TExamTableMode::Preview, kHighlightText, kNormalText},
        {false, TExamTableMode::Journal, kHighlightText, kNormalText},
    };
    for (const auto& c : cases) {
        const TExamTable table = ExaminationTable(document, 2, c.deleted, c.mode);
        // In type 2 the first hearing item, remarked above, is on row 5; row 0 serves as the row
        // without a remark.
        EXPECT_EQ(table.rows[5][1].textStyle, c.remarked) << c.deleted;
        EXPECT_TRUE(table.rows[5][1].text.startsWith(u'*')) << "the mark stays";
        EXPECT_EQ(table.rows[0][1].textStyle, c.plain) << c.deleted;
    }
}

// The number of rows follows the items in the document, while the texts follow the layout of the
// given type.
TEST(ChildDevelopExamTableTest, RowsTheLayoutDoesNotFillStayEmpty)
{
    // Type 4 has six items, so the added one becomes row 6, for which the layout has no text, not
    // even the item's own name.
    TXMLChildDevelopmentXSD extra = GetChildDevelopmentXSD(Answered(4));
    TXMLCheckupItem more = extra.RU().Add();
    more.SetName(QStringLiteral("extra"));
    more.SetRemark(false);
    const TExamTable longer = ExaminationTable(extra.ToBytes(), 4, false, TExamTableMode::Preview);
    ASSERT_EQ(longer.rows.size(), 7);
    EXPECT_EQ(longer.rows[6][1].text, QString());

    // Type 12 has no layout: the six items still give six rows, with blank results.
    const TExamTable otherType = ExaminationTable(Answered(4), 12, false, TExamTableMode::Preview);
    EXPECT_EQ(otherType.rows.size(), 6);
    EXPECT_EQ(Column(otherType, 1), QStringList(6, QString()));

    TXMLChildDevelopmentXSD shorter = NewChildDevelopmentXSD();
    // The item needs a remark that can be read, otherwise the whole table fails, as the next test
    // shows.
    shorter.Language().Add().SetRemark(false);
    const TExamTable missing = ExaminationTable(shorter.ToBytes(), 4, false, TExamTableMode::Preview);
    // One item gives one row; the table is not padded to the six rows that type 4 normally has.
    ASSERT_EQ(missing.rows.size(), 1);
    EXPECT_EQ(missing.rows[0][0].text, QStringLiteral("Språk"));
}

TEST(ChildDevelopExamTableTest, ADocumentThatCannotBeReadFails)
{
    EXPECT_THROW(ExaminationTable("<broken", 1, false, TExamTableMode::Preview), XmlError);
    // This document is well-formed XML and has a value, so what fails here is the remark that was
    // not set.
    TXMLChildDevelopmentXSD unmarked = NewChildDevelopmentXSD();
    unmarked.Language().Add().SetValue(QStringLiteral("X"));
    EXPECT_THROW(ExaminationTable(unmarked.ToBytes(), 4, false, TExamTableMode::Preview), XmlError)
        << "a Remark that cannot be read";
}

TEST(ChildDevelopExamTableTest, TheFragmentMergesTheCaptionCellsAndKeepsTheStyles)
{
    TExamTable table;
    table.rows.resize(3);
    table.rows[0] = {{{QStringLiteral("Hörsel"), kHighlightText}, {QStringLiteral("*X Höger"), kHighlightText}, {}}};
    table.rows[1] = {{{}, {QStringLiteral("0 Vänster"), kNormalText}, {QStringLiteral("ok"), kNormalText}}};
    table.rows[2] = {{{QStringLiteral("R/U"), kNormalText}, {QStringLiteral("R "), kNormalText}, {}}};
    // Rows 0 and 1 share one caption cell; the empty cell in row 1 is the part that is covered.
    table.merges = {{0, 2}};

    QTextDocument document;
    QTextCursor(&document).insertFragment(ExaminationTableFragment(table));
    QTextTable* text = nullptr;
    // Keeps the first child frame that is a table and passes over other frames.
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        text = text ? text : qobject_cast<QTextTable*>(frame);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->rows(), 3);
    EXPECT_EQ(text->columns(), 3);
    // Qt answers with the merged cell for every position it covers, so asking at row 1 proves that
    // the span starting at row 0 reaches it.
    EXPECT_EQ(text->cellAt(1, 0).rowSpan(), 2);
    EXPECT_EQ(text->cellAt(0, 0).firstCursorPosition().block().text(), QStringLiteral("Hörsel"));
    EXPECT_EQ(text->cellAt(1, 2).firstCursorPosition().block().text(), QStringLiteral("ok"));
    QTextCursor highlighted = text->cellAt(0, 1).firstCursorPosition();
    // charFormat() describes the character before the cursor, so the cursor has to step past the
    // first one to read the format of the cell's text.
    highlighted.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat expected = RichCharFormat(RichViewStyle().RVStyle(), kHighlightText);
    EXPECT_EQ(highlighted.charFormat().foreground(), expected.foreground());

    // A table without rows gives an empty fragment, so inserting it adds no empty table.
    EXPECT_TRUE(ExaminationTableFragment({}).isEmpty());
}

} // namespace
} // namespace qor
