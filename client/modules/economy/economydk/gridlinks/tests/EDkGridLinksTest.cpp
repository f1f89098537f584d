/*
 * Sends simulated keys to a text link in a real table grid and checks where the text, the editor
 * and the current cell end up. The fixture fills each cell with its own coordinates, so "r1c2" is
 * the untouched text of row 1, column 2. Open starts an edit and returns its control; the tests
 * type into that and then look at the delegate, the grid and the count of escapes that reached the
 * window.
 */
#include "uZVAdvStringGrid.h"

#include <QLineEdit>
#include <QShortcut>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace qor::economydk {
namespace {

// A 3 x 4 grid in a window with an Escape shortcut, edited through one text link.
class GridLinksTest : public ::testing::Test {
protected:
    GridLinksTest()
    {
        grid->setItemDelegate(delegate);
        // One link serves every cell, so its undo text belongs to the edit that was opened last.
        delegate->SetOnGetEditLink([this](const QModelIndex&) -> qor::TZVEditLink* { return &link; });
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                grid->setItem(row, column, new QTableWidgetItem(QStringLiteral("r%1c%2").arg(row).arg(column)));
        QObject::connect(&closeShortcut, &QShortcut::activated, [this] { ++frameEscapes; });
        window.show();
    }

    // Throws when no editor opens, because ASSERT cannot be used in a function that returns a
    // value. The reference is good only until the edit ends.
    QLineEdit& Open(int row, int column)
    {
        grid->setCurrentCell(row, column);
        grid->edit(grid->model()->index(row, column));
        auto* control = qobject_cast<QLineEdit*>(delegate->OpenEditor());
        if (!control)
            throw std::runtime_error("no editor opened");
        control->setFocus();
        return *control;
    }
    QString Cell(int row, int column) const { return grid->item(row, column)->text(); }

    // The order of these members matters: the grid needs the window as its parent, and the link is
    // bound to *grid and *delegate.
    QWidget window;
    QTableWidget* grid = new QTableWidget(3, 4, &window);
    TZVEditLinkDelegate* delegate = new TZVEditLinkDelegate(grid);
    TZVEditLink link{*grid, *delegate};
    QShortcut closeShortcut{QKeySequence(Qt::Key_Escape), &window};
    int frameEscapes = 0;
};

TEST_F(GridLinksTest, EscapeRestoresTheTextOfTheEditStartAndStaysInTheGrid)
{
    QLineEdit& edit = Open(1, 2);
    EXPECT_EQ(link.UndoText(), QStringLiteral("r1c2"));
    edit.setText(QStringLiteral("changed"));
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_EQ(delegate->OpenEditor(), nullptr);
    EXPECT_EQ(Cell(1, 2), QStringLiteral("r1c2"));
    // Zero shows that the editor claimed Escape before the window's shortcut could fire.
    EXPECT_EQ(frameEscapes, 0);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 2);
}

// Cell (1, 1) leaves room to move in each direction. Alone, Down ends in row 2, Up in row 0 and
// Tab in column 2; with Control or Alt the editor stays open and the current cell does not change.
TEST_F(GridLinksTest, NavigationKeysEndTheEditAndMoveOnlyAloneOrWithShift)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool leaves;
        int row;
        int column;
    };
    const Case cases[] = {
        {Qt::Key_Down, Qt::NoModifier, true, 2, 1},
        {Qt::Key_Up, Qt::NoModifier, true, 0, 1},
        {Qt::Key_Tab, Qt::NoModifier, true, 1, 2},
        {Qt::Key_Up, Qt::ControlModifier, false, 1, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, false, 1, 1},
        {Qt::Key_Down, Qt::AltModifier, false, 1, 1},
    };
    for (const Case& c : cases) {
        QLineEdit& edit = Open(1, 1);
        edit.setText(QStringLiteral("typed"));
        QTest::keyClick(&edit, c.key, c.modifiers);
        EXPECT_EQ(delegate->OpenEditor() == nullptr, c.leaves) << c.key;
        EXPECT_EQ(grid->currentRow(), c.row) << c.key;
        EXPECT_EQ(grid->currentColumn(), c.column) << c.key;
        if (c.leaves) {
            EXPECT_EQ(Cell(1, 1), QStringLiteral("typed")) << c.key;
        }
        // Closes the editor that the Control and Alt cases leave open and puts the text back, so
        // that each case starts alike.
        delegate->CloseOpenEditor();
        grid->item(1, 1)->setText(QStringLiteral("r1c1"));
    }
}

// Cell (0, 3) is the last of its row, so advancing wraps to (1, 0).
TEST_F(GridLinksTest, EnterTakesTheTextAndAdvancesOnlyWhenTheGridDoes)
{
    for (const bool advance : {false, true}) {
        link.SetAdvanceOnEnter(advance);
        QLineEdit& edit = Open(0, 3);
        edit.setText(QStringLiteral("entered"));
        QTest::keyClick(&edit, Qt::Key_Return);
        EXPECT_EQ(delegate->OpenEditor(), nullptr);
        EXPECT_EQ(Cell(0, 3), QStringLiteral("entered"));
        EXPECT_EQ(grid->currentRow(), advance ? 1 : 0) << advance;
        EXPECT_EQ(grid->currentColumn(), advance ? 0 : 3) << advance;
    }
}

TEST_F(GridLinksTest, TheTextLinkKeepsToItsMaximumLength)
{
    // The limit is set before Open, because the link applies it when it makes the control.
    link.SetMaxLength(3);
    QLineEdit& edit = Open(2, 0);
    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("abcdef"));
    EXPECT_EQ(edit.text(), QStringLiteral("abc"));
}

TEST_F(GridLinksTest, EnteringTheGridStartsAtTheFirstCellOrWithShiftAtTheLastShownOne)
{
    // With column 3 hidden, the last shown cell of the last row is (2, 2).
    grid->setColumnHidden(3, true);
    EnterGrid(*grid, false);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 0);
    EnterGrid(*grid, true);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), 2);
}

} // namespace
} // namespace qor::economydk
