/*
 * Renders one journal entry into a QTextDocument and inspects the table that comes out: its tab
 * stops, rules, paddings, cell styles and heading date. The fixture builds the entry and keeps the
 * style sheet and document, and RenderedTable() runs a renderer over them and finds the table. The
 * renderer writes to the sheet as well as to the document, so state carries over between two
 * renderings in one test.
 */
#include "IDataRow.h"
#include "JourEntry.h"
#include "JourRender.h"
#include "RichFormats.h"
#include "RichViewStyle.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace rs = RichViewStyles;

// One entry of a row whose module renders a head item and a sub-keyword item of two level tabs.
class JourRenderTest : public ::testing::Test {
protected:
    JourRenderTest()
    {
        TDataRowPtr row = TZVDataRow::Create();
        row->DataRowID = 7;
        row->DataDate = QDateTime(QDate(2026, 5, 15), QTime(9, 0));
        row->ModuleID = 5;
        row->SetOnLoadItems([](IDataRow& target) {
            target.AddTextItem(QStringLiteral("Casebook note"), kDataRowHeadLevel, QStringLiteral("Visit"));
            target.AddTextItem(QStringLiteral("Pulse"), kDataRowSubKeywordLevel + 2, QStringLiteral("72"));
        });
        m_entry.AddRow(row);
    }

    // Takes the first table directly under the root frame, or null if there is none, so the tests
    // assert the pointer before using it. A test that compares several renderings has to clear the
    // document in between, or it could get the earlier table again.
    QTextTable* RenderedTable(const TJournalRenderOptions& options = {})
    {
        TJournalRenderer(m_document, m_sheet, options).RenderEntry(m_entry);
        for (QTextFrame* frame : m_document.rootFrame()->childFrames()) {
            if (auto* table = qobject_cast<QTextTable*>(frame))
                return table;
        }
        return nullptr;
    }

    // Kept in the fixture rather than made per rendering, because a rendering adds tab stops that
    // the next one must find.
    RichStyleSheet m_sheet = TdmRichViewStyle().RVStyle();
    QTextDocument m_document;
    TZVJournalEntry m_entry;
};

TEST_F(JourRenderTest, ASubKeywordOfTwoLevelTabsGivesItsParagraphStyleTabStopsThatStay)
{
    // An indent of 0 would make the expected stops coincide, and stops already present would hide
    // what the rendering adds. With an indent of 10 the two stops would be 20 and 30.
    const int indent = m_sheet.ParaStyle(rs::kSubKeywordPara).leftIndent;
    ASSERT_GT(indent, 0);
    ASSERT_TRUE(m_sheet.ParaStyle(rs::kSubKeywordPara).tabStops.isEmpty());
    ASSERT_NE(RenderedTable(), nullptr);
    EXPECT_EQ(m_sheet.ParaStyle(rs::kSubKeywordPara).tabStops, (QList<int>{2 * indent, 3 * indent}));
    // Rendered again for its effect on the sheet: the stops must not be appended a second time.
    RenderedTable();
    EXPECT_EQ(m_sheet.ParaStyle(rs::kSubKeywordPara).tabStops.size(), 2) << "added once";
}

TEST_F(JourRenderTest, ColumnsAreSeparatedByVerticalRulesInTheButtonFaceColourOnly)
{
    QTextTable* table = RenderedTable();
    ASSERT_NE(table, nullptr);
    // Read from the running application's palette, so the test holds under any colour scheme.
    const QColor buttonFace = QGuiApplication::palette().color(QPalette::Button);
    EXPECT_EQ(table->format().border(), 0);
    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCellFormat cell = table->cellAt(row, column).format().toTableCellFormat();
            // The rule belongs to the right edge of the cell before it, so the last column has
            // none.
            const bool ruled = column + 1 < table->columns();
            // Names the cell in a failure message: 12 is row 1, column 2.
            SCOPED_TRACE(row * 10 + column);
            EXPECT_EQ(cell.rightBorder(), ruled ? 1 : 0);
            EXPECT_EQ(cell.topBorder(), 0);
            EXPECT_EQ(cell.bottomBorder(), 0);
            if (ruled) {
                EXPECT_EQ(cell.rightBorderBrush().color(), buttonFace);
            }
        }
    }
}

// Cells with text and cells left empty (the time row of the time view, a sign column without a
// picture) alike get their column's paddings and rules; a cell keeps the look of its
// first paragraph, which sizes it while it is empty.
TEST_F(JourRenderTest, EveryCellHasItsColumnsPaddingsAndRulesAndItsFirstParagraphsLook)
{
    for (const bool timeView : {false, true}) {
        SCOPED_TRACE(timeView ? "time view" : "date view");
        // Without this the second pass could pick up the date view's table.
        m_document.clear();
        TJournalRenderOptions options;
        options.timeView = timeView;
        QTextTable* table = RenderedTable(options);
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->rows(), timeView ? 4 : 3) << "heading, the time view's time row, items";
        int emptyCells = 0;
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                SCOPED_TRACE(row * 10 + column);
                const QTextTableCell cell = table->cellAt(row, column);
                const QTextTableCellFormat format = cell.format().toTableCellFormat();
                // Padding is left out at the table's outer edges, while inner edges get 2.5 on
                // both sides of the rule.
                EXPECT_EQ(format.leftPadding(), column == 0 ? 0 : 2.5);
                EXPECT_EQ(format.rightPadding(), column + 1 == table->columns() ? 0 : 2.5);
                EXPECT_EQ(format.topPadding(), 0);
                EXPECT_EQ(format.bottomPadding(), 0);
                EXPECT_EQ(format.rightBorder(), column + 1 < table->columns() ? 1 : 0);
                const QTextBlock first = cell.firstCursorPosition().block();
                // A negative style number marks a cell whose block was given no paragraph style;
                // it counts as empty and must carry no text style either. A styled paragraph
                // without text has no fragment to compare with, so there it is enough that the
                // cell names some text style.
                if (ParaStyleOf(first.blockFormat()) < 0) {
                    ++emptyCells;
                    EXPECT_EQ(TextStyleOf(format), -1);
                } else if (first.begin().atEnd()) {
                    EXPECT_GE(TextStyleOf(format), 0) << "an empty paragraph";
                } else {
                    EXPECT_EQ(TextStyleOf(format), TextStyleOf(first.begin().fragment().charFormat()));
                }
            }
        }
        // Makes sure the branch for empty cells was really taken, as the loop would also pass
        // without meeting one.
        EXPECT_GE(emptyCells, timeView ? 4 : 2);
    }
}

// A locale whose own short format has a two-digit year still heads an entry with the whole year.
TEST_F(JourRenderTest, TheEntryHeadingShowsTheDateWithTheWholeYear)
{
    // The default locale is global to the process. It is put back before the assertion below,
    // because a failed ASSERT leaves the test at once and would pass the American locale on to
    // later tests.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_entry.Date = m_entry.Row(0)->DataDate;
    QTextTable* table = RenderedTable();
    QLocale::setDefault(saved);
    ASSERT_NE(table, nullptr);
    // Selects the whole cell from its first to its last position. selectedText() puts a separator
    // between paragraphs, which is removed so that just the visible text is compared.
    QTextCursor heading = table->cellAt(0, 0).firstCursorPosition();
    heading.setPosition(table->cellAt(0, 0).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    EXPECT_EQ(heading.selectedText().remove(QChar::ParagraphSeparator), QStringLiteral("5/15/2026"));
}

} // namespace
} // namespace qor
