/*
 * Tests the output frame, which shows one type editor for each pair of a row condition and a
 * column condition and writes the choices back to the report document. The fixture enters the same
 * conditions in the document and in the two condition grids, because Setup receives both. A test
 * usually stores cells, calls BuildGrid, makes its choices through the editors and the item
 * chooser, and calls CheckAndWrite. It then reads the document again through Cells. Editors are
 * addressed by grid position while stored cells carry condition IDs, so most expectations depend
 * on how the sort order maps one to the other.
 */
#include "ConditionGrid.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ReportDefOutput.h"
#include "ScriptedDialogs.h"

#include <QComboBox>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Goes into the document and into the condition grid with the same ID and order, so the two
// sources the frame reads agree.
struct Condition {
    int id;
    int order;
    QString name;
};

// A comparable copy of one stored output cell. The row and col here are condition IDs, not grid
// positions; items stays empty for a type that counts no item, so {2, 3, 1} also asserts that no
// item was stored.
struct Cell {
    int row;
    int col;
    int outputType;
    QList<int> items = {};

    bool operator==(const Cell&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages; {1, 4, 5,
// {102}} prints as (1,4: 5 [102 ]).
void PrintTo(const Cell& cell, std::ostream* os)
{
    *os << "(" << cell.row << "," << cell.col << ": " << cell.outputType << " [";
    for (const int id : cell.items)
        *os << id << " ";
    *os << "])";
}

// Two row conditions (IDs 1, 2) and three column conditions (IDs 3, 4, 5), their grids and the items
// 101 "Visit" and 102 "Sample".
class ReportDefOutputTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The IDs and the sort orders run in opposite directions on purpose of the checks:
        // "Children" (ID 2) lands in grid row 0 and "Adults" (ID 1) in grid row 1, so mixing up ID
        // and position shows.
        for (const Condition& c : {Condition{1, 2, "Adults"}, Condition{2, 1, "Children"}})
            AddCondition(m_document.Root().RowCond(), c, m_rows);
        // Here ID and order run the same way: IDs 3, 4 and 5 fill grid columns 1, 2 and 3, since
        // column 0 holds the descriptions.
        for (const Condition& c : {Condition{3, 1, "Cash"}, Condition{4, 2, "Card"}, Condition{5, 3, "Invoice"}})
            AddCondition(m_document.Root().ColCond(), c, m_columns);
        m_items.AddFieldDef({QStringLiteral("EcItemID"), FieldType::Integer});
        m_items.AddFieldDef({QStringLiteral("EcItemName"), FieldType::String, 50});
        m_items.AddFieldDef({QStringLiteral("EcItemTypeName"), FieldType::String, 50});
        // The stray blanks in "Visit " and " Visits" matter: the chooser is expected to show
        // "Visit (101)/Visits", so they prove that both texts are trimmed.
        for (const auto& [id, name] : {std::pair{101, "Visit "}, std::pair{102, "Sample"}}) {
            m_items.Append();
            m_items.FieldByName(QStringLiteral("EcItemID")).SetAsInteger(id);
            m_items.FieldByName(QStringLiteral("EcItemName")).SetAsString(QString::fromLatin1(name));
            m_items.FieldByName(QStringLiteral("EcItemTypeName")).SetAsString(QStringLiteral(" Visits"));
            m_items.Post();
        }
    }

    static void AddCondition(TXMLConditionTypeList list, const Condition& c, TConditionGrid& grid)
    {
        TXMLConditionType condition = list.Add();
        condition.SetID(c.id);
        condition.SetSortOrder(c.order);
        condition.SetName(c.name);
        grid.AddRecord(c.name, c.order, c.id);
    }

    // Puts a cell in the document without any check, so a test can also store an unknown type or
    // the ID of a condition that does not exist.
    void AddStoredCell(const Cell& c)
    {
        TXMLOutputCell cell = m_document.Root().OutputCell().Add();
        cell.SetRow(c.row);
        cell.SetCol(c.col);
        cell.SetOutputType(c.outputType);
        for (const int id : c.items)
            cell.ItemID().Add(id);
    }

    // Keeps the document order, so comparing the result also checks the order in which
    // CheckAndWrite stored the cells.
    QList<Cell> Cells() const
    {
        QList<Cell> cells;
        const TXMLOutputCellList list = m_document.Root().OutputCell();
        for (int i = 0; i < list.Count(); ++i) {
            const TXMLOutputCell cell = list.Item(i);
            cells.append({cell.Row(), cell.Col(), cell.OutputType(), cell.ItemID().Values()});
        }
        return cells;
    }

    void BuildGrid() { m_frame.Setup(m_document.Root(), m_items, m_rows, m_columns); }

    void Choose(int line, int column, const char* type)
    {
        m_frame.CellEditor(line, column).setCurrentText(QString::fromLatin1(type));
    }

    // The chooser works on the focused cell, so the cell has to become current before the item is
    // picked.
    void ChooseItem(int line, int column, int id)
    {
        m_frame.OutputGrid().setCurrentCell(line, column);
        m_frame.ItemChooser().setCurrentIndex(m_frame.ItemChooser().findData(id));
    }

    TEcReportDocument m_document = NewEcReport();
    TConditionGrid m_rows;
    TConditionGrid m_columns;
    DataSet m_items;
    TFrameReportDefOutput m_frame;
};

// Codes 0 to 10 must survive the trip to a name and back. The lookup is case-sensitive: "item fee"
// gives 0, although "Item fee" is the name of type 5.
TEST(OutputTypeNames, NameAndCodeAgreeAndOtherTextIsNoOutput)
{
    for (int code = 0; code <= 10; ++code)
        EXPECT_EQ(OutputTypeOfName(OutputTypeName(code)), code) << code;
    EXPECT_EQ(OutputTypeName(3), QStringLiteral("Reimb"));
    EXPECT_EQ(OutputTypeOfName(QStringLiteral("item fee")), 0);
    EXPECT_EQ(OutputTypeOfName(QString()), 0);
    EXPECT_TRUE(OutputTypeName(11).isEmpty());
    const QList<int> needItem = {4, 5, 6, 9, 10};
    for (int code = 0; code <= 10; ++code)
        EXPECT_EQ(OutputTypeNeedsItem(code), needItem.contains(code)) << code;
}

// Covers reading and writing in one pass: headings and editors follow the sort order, the chooser
// follows the focused cell, and writing replaces the stored cells with a full set.
TEST_F(ReportDefOutputTest, TheGridFollowsTheConditionGridsAndShowsTheStoredCells)
{
    // Row ID 1 is grid row 1 and column ID 4 is grid column 2, so this cell is expected in
    // CellEditor(1, 2).
    AddStoredCell({1, 4, 5, {102}});
    AddStoredCell({2, 3, 1});
    AddStoredCell({2, 5, 42});
    AddStoredCell({9, 3, 2}); // a row condition that no longer exists
    BuildGrid();
    const QTableWidget& grid = m_frame.OutputGrid();
    ASSERT_EQ(grid.rowCount(), 2);
    ASSERT_EQ(grid.columnCount(), 4);
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), QStringLiteral("Description"));
    EXPECT_EQ(grid.horizontalHeaderItem(2)->text(), QStringLiteral("Card"));
    // The row grid shows "Children" (order 1) first.
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("Children"));
    EXPECT_EQ(m_frame.CellEditor(0, 1).currentText(), QStringLiteral("Count"));
    EXPECT_EQ(m_frame.CellEditor(0, 3).currentText(), QString()); // unknown code 42
    EXPECT_EQ(m_frame.CellEditor(1, 2).currentText(), QStringLiteral("Item fee"));
    EXPECT_EQ(m_frame.CellEditor(1, 1).currentText(), QString());
    EXPECT_EQ(m_frame.ItemChooser().count(), 2);
    EXPECT_EQ(m_frame.ItemChooser().itemText(0), QStringLiteral("Visit (101)/Visits"));

    // Moving the focus must load the stored item of an item type and must empty the chooser (index
    // -1) on a "Count" cell.
    m_frame.OutputGrid().setCurrentCell(1, 2);
    EXPECT_EQ(m_frame.ItemChooser().currentData().toInt(), 102);
    EXPECT_EQ(m_frame.FocusedOutputType(), 5);
    m_frame.OutputGrid().setCurrentCell(0, 1);
    EXPECT_EQ(m_frame.ItemChooser().currentIndex(), -1);
    EXPECT_EQ(m_frame.FocusedColumn(), 1);

    // Four stored cells turn into six, two rows times three columns; pairs without a type are
    // written with type 0.
    ASSERT_TRUE(m_frame.CheckAndWrite());
    // Every pair, rows in grid order, columns in grid order; the unknown code and the lost row are gone.
    EXPECT_EQ(Cells(), (QList<Cell>{{2, 3, 1}, {2, 4, 0}, {2, 5, 0}, {1, 3, 0}, {1, 4, 5, {102}}, {1, 5, 0}}));
}

TEST_F(ReportDefOutputTest, ACellCountingAnItemIsRefusedWithoutOneAndStoresTheOneChosen)
{
    AddStoredCell({1, 3, 7});
    BuildGrid();
    Choose(1, 3, "Item VAT");
    {
        // The scripted answer lets CheckAndWrite get past its error message without a user. The
        // count is asserted before front() is used, since front() needs at least one call.
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrOk);
        EXPECT_FALSE(m_frame.CheckAndWrite());
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls().front().caption, QStringLiteral("Output type"));
        EXPECT_EQ(dialogs.Calls().front().type, MsgDlgType::mtError);
    }
    // The refusal leaves the focus on the cell at fault, grid row 1 and column 3, where the user
    // has to choose the item.
    EXPECT_EQ(m_frame.OutputGrid().currentRow(), 1);
    EXPECT_EQ(m_frame.FocusedColumn(), 3);
    EXPECT_EQ(Cells(), (QList<Cell>{{1, 3, 7}})); // untouched

    ChooseItem(1, 3, 101);
    ASSERT_TRUE(m_frame.CheckAndWrite());
    // Cells are written row by row: "Adults" is the second row and starts at index 3, and
    // "Invoice" is its third column, which gives index 5.
    EXPECT_EQ(Cells().at(5), (Cell{1, 5, 9, {101}}));
}

// Grid position (0, 2) stands for row ID 2 and column ID 4, written at index 1. The item 102
// chosen under "Item fee" must not stay with the cell once its type is "Fee".
TEST_F(ReportDefOutputTest, ACellSwitchedFromAnItemTypeIsWrittenWithoutItsItem)
{
    BuildGrid();
    Choose(0, 2, "Item fee");
    ChooseItem(0, 2, 102);
    Choose(0, 2, "Fee");
    EXPECT_EQ(m_frame.ItemChooser().currentIndex(), -1);
    // Choosing an item for a cell without an item type clears the chooser again.
    m_frame.ItemChooser().setCurrentIndex(0);
    EXPECT_EQ(m_frame.ItemChooser().currentIndex(), -1);
    ASSERT_TRUE(m_frame.CheckAndWrite());
    EXPECT_EQ(Cells().at(1), (Cell{2, 4, 2}));
}

TEST_F(ReportDefOutputTest, CellsFollowTheirConditionsWhenTheColumnsAreReordered)
{
    AddStoredCell({2, 3, 1});
    AddStoredCell({2, 5, 2});
    BuildGrid();
    ASSERT_TRUE(m_frame.CheckAndWrite());
    // "Invoice" moves first.
    m_columns.SetOrder(m_columns.RecordOfID(5), 0);
    // The frame is marked not ready after the reorder and before the second BuildGrid, so that
    // call lays out the columns in their new order.
    m_frame.MarkNotReady();
    BuildGrid();
    EXPECT_EQ(m_frame.OutputGrid().horizontalHeaderItem(1)->text(), QStringLiteral("Invoice"));
    EXPECT_EQ(m_frame.CellEditor(0, 1).currentText(), QStringLiteral("Fee"));
    EXPECT_EQ(m_frame.CellEditor(0, 2).currentText(), QStringLiteral("Count"));
    ASSERT_TRUE(m_frame.CheckAndWrite());
    // The cells travel by condition ID: {2, 5, 2} was the third cell of its row and is now the
    // first.
    EXPECT_EQ(Cells().mid(0, 3), (QList<Cell>{{2, 5, 2}, {2, 3, 1}, {2, 4, 0}}));
}

// The frame still has its old two-row layout when it writes, so it must match editors to
// conditions by ID and not by position.
TEST_F(ReportDefOutputTest, AConditionAddedAfterTheGridWasBuiltKeepsTheOtherCellsInPlace)
{
    AddStoredCell({1, 4, 8});
    BuildGrid();
    Choose(0, 1, "Reimb");
    // A row added on the other page, first in order, while the output grid is not rebuilt.
    AddCondition(m_document.Root().RowCond(), {6, 0, "Staff"}, m_rows);
    ASSERT_TRUE(m_frame.CheckAndWrite());
    const QList<Cell> cells = Cells();
    // Three rows times three columns. "Staff" takes indexes 0 to 2, "Children" starts at 3 and
    // "Adults" at 6, so the stored cell for column ID 4 is at 7. The size is asserted first
    // because at() needs a valid index.
    ASSERT_EQ(cells.size(), 9);
    EXPECT_EQ(cells.mid(0, 3), (QList<Cell>{{6, 3, 0}, {6, 4, 0}, {6, 5, 0}}));
    EXPECT_EQ(cells.at(3), (Cell{2, 3, 3}));
    EXPECT_EQ(cells.at(7), (Cell{1, 4, 8}));
}

// A frame that was never set up has no editors to read, so CheckAndWrite must succeed and leave
// the stored cells as they are.
TEST_F(ReportDefOutputTest, WithoutSetupNothingIsWritten)
{
    AddStoredCell({1, 4, 8});
    EXPECT_TRUE(m_frame.CheckAndWrite());
    EXPECT_EQ(Cells(), (QList<Cell>{{1, 4, 8}}));
}

} // namespace
} // namespace qor
