/*
 * Checks the grid that edits a unit's document number series for one application type. The fixture
 * replaces the stored series by one of "INV" and one of "ECO", so a row of the wrong type shows up
 * at once. The constructor does not load the view: each test calls InitForm after preparing its
 * rows. Shown reads the view and Stored the table, which tells an edit still pending in the grid
 * from one saved by btnSave.
 */
#include "AdminServerWorld.h"
#include "ChildControls.h"
#include "ComputerModule.h"
#include "DocumentNoEditX.h"
#include "SqlQuery.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

// The series PO of the application type "INV" and GRN of "ECO" of Vårdcentralen Norrby.
class DocumentNoEditXTest : public ::testing::Test {
protected:
    DocumentNoEditXTest() : m_ticket(m_world.LoggedInServer().GetSessionTicket()), m_view(nullptr)
    {
        m_unit = SqlQuery(m_world.Db(), QStringLiteral("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'"))
                     .ExecScalar()
                     .toInt();
        // Removes the existing series first, so that Stored returns exactly the rows the tests
        // know of.
        SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM inv_document_numbers")).Exec();
        // Both rows use %1, and the one arg call fills in the unit at each place.
        SqlQuery(m_world.Db(),
                 QStringLiteral("INSERT INTO inv_document_numbers (unit_id, doc_type, description, doc_no, running, app_type) "
                                "VALUES (%1, 'PO', 'Inköp', 'PO-100', TRUE, 'INV'), (%1, 'GRN', 'Mottag', 'G-7', TRUE, 'ECO')")
                     .arg(m_unit))
            .Exec();
    }

    // A second series of "INV", RET.
    void AddReturnSeries()
    {
        // Has to run before InitForm, or the loaded grid does not contain the row.
        SqlQuery(m_world.Db(),
                 QStringLiteral("INSERT INTO inv_document_numbers (unit_id, doc_type, description, doc_no, running, app_type) "
                                "VALUES (%1, 'RET', 'Retur', 'R-1', FALSE, 'INV')")
                     .arg(m_unit))
            .Exec();
    }

    QStringList Shown() const
    {
        QStringList rows;
        const QAbstractItemModel& model = m_view.Model();
        for (int row = 0; row < model.rowCount(); ++row)
            rows << model.index(row, 0).data().toString() + '|' + model.index(row, 1).data().toString();
        return rows;
    }
    QStringList Stored()
    {
        // Ordered by type, so the result does not depend on the order of saving. The last part is
        // 1 when the row belongs to the fixture's unit, as in "PO|PO-100|INV|1".
        SqlQuery query(m_world.Db(),
                       QStringLiteral("SELECT doc_type, doc_no, app_type, unit_id FROM inv_document_numbers ORDER BY doc_type"));
        QStringList rows;
        query.Exec();
        while (query.Next())
            rows << QStringLiteral("%1|%2|%3|%4")
                        .arg(query.Value(0).toString(), query.Value(1).toString(), query.Value(2).toString())
                        .arg(query.Value(3).toInt() == m_unit);
        return rows;
    }

    test::TAdminServerWorld m_world;
    QString m_ticket;
    int m_unit = 0;
    TZVDocumentNoEditX m_view;
};

TEST_F(DocumentNoEditXTest, ShowsAndSavesOnlyTheSeriesOfItsApplicationType)
{
    // Reads the captions anew at each call. The second one tells whether a load has succeeded: it
    // changes from "Running No." to "Running no.".
    const auto captions = [this] {
        QStringList texts;
        for (int column = 0; column < m_view.Model().columnCount(); ++column)
            texts << m_view.Model().headerData(column, Qt::Horizontal).toString();
        return texts;
    };
    EXPECT_EQ(captions(), (QStringList{"Document Type", "Running No.", "Description", "Auto Run"})) << "before a load";
    // The altered ticket belongs to no session, so the load throws.
    EXPECT_THROW(m_view.InitForm(m_ticket + "-expired", "embedded", {m_unit, QStringLiteral("INV")}), std::exception);
    EXPECT_EQ(captions().at(1), "Running No.") << "a failed load keeps the captions it had";
    // Repeats the same call, because the first failure must not make the view take this server as
    // loaded already.
    EXPECT_THROW(m_view.InitForm(m_ticket + "-expired", "embedded", {m_unit, QStringLiteral("INV")}), std::exception);
    EXPECT_EQ(captions().at(1), "Running No.") << "also a failed load on the same server";
    m_view.InitForm(m_ticket, "embedded", {m_unit, QStringLiteral("INV")});
    EXPECT_EQ(captions(), (QStringList{"Document Type", "Running no.", "Description", "Auto Run"}));
    EXPECT_EQ(Shown(), (QStringList{"PO|PO-100"}));
    m_view.Model().setData(m_view.Model().index(0, 1), "PO-200");
    // Inserts after the one loaded row. Only type and number are filled in, yet the row is stored
    // with "INV" and the unit, so the view supplies both.
    m_view.Model().InsertRecord(1);
    m_view.Model().setData(m_view.Model().index(1, 0), "ADJ");
    m_view.Model().setData(m_view.Model().index(1, 1), "A-1");
    EXPECT_EQ(Shown(), (QStringList{"PO|PO-200", "ADJ|A-1"})) << "a new row stays shown before it is saved";
    Control<QPushButton>(m_view, "btnSave")->click();
    // The "ECO" series was never shown and must come through the save untouched.
    EXPECT_EQ(Stored(), (QStringList{"ADJ|A-1|INV|1", "GRN|G-7|ECO|1", "PO|PO-200|INV|1"}));
    EXPECT_EQ(Shown(), (QStringList{"PO|PO-200", "ADJ|A-1"}));

    // Changes the table behind the view's back, then asks for the other type with the ticket and
    // server unchanged.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE inv_document_numbers SET doc_no = 'PO-300' WHERE doc_type = 'PO'")).Exec();
    m_view.InitForm(m_ticket, "embedded", {m_unit, QStringLiteral("ECO")});
    EXPECT_EQ(Shown(), (QStringList{"GRN|G-7"})) << "every InitForm reloads, also on the same server";
}

TEST_F(DocumentNoEditXTest, MovingTheCursorToAnotherRowEnablesSaveAndASaveWithoutChangesKeepsTheSeries)
{
    AddReturnSeries();
    m_view.InitForm(m_ticket, "embedded", {m_unit, QStringLiteral("INV")});
    QPushButton& save = *Control<QPushButton>(m_view, "btnSave");
    ASSERT_EQ(Shown().size(), 2);
    EXPECT_EQ(m_view.Grid().currentIndex().row(), 0) << "a load puts the cursor on the first row";
    EXPECT_FALSE(save.isEnabled());
    // Column 2 of row 0: the column changes but the row does not, so Save has to stay disabled.
    m_view.Grid().setCurrentIndex(m_view.Model().index(0, 2));
    EXPECT_FALSE(save.isEnabled()) << "another cell of the same row is no move";
    m_view.Grid().setCurrentIndex(m_view.Model().index(1, 0));
    EXPECT_TRUE(save.isEnabled());

    // Taken before the click, to show that saving without an edit leaves the rows as they were.
    const QStringList stored = Stored();
    save.click();
    EXPECT_EQ(Stored(), stored);
    EXPECT_FALSE(save.isEnabled()) << "the reload after the save disables it";
    EXPECT_EQ(m_view.Grid().currentIndex().row(), 0);
}

TEST_F(DocumentNoEditXTest, EnterGoesOnToTheNextCellAlsoFromAnOpenEditor)
{
    AddReturnSeries();
    m_view.InitForm(m_ticket, "embedded", {m_unit, QStringLiteral("INV")});
    m_view.show();
    QTableView& grid = m_view.Grid();
    // The point serves as a pair, with the row as x and the column as y.
    const auto at = [&grid] { return QPoint(grid.currentIndex().row(), grid.currentIndex().column()); };
    grid.setCurrentIndex(m_view.Model().index(0, 0));
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(at(), QPoint(0, 1));

    // Opens an editor in the cell. Enter now goes to the line edit instead of the grid, which is
    // the second way the key has to work.
    grid.edit(grid.currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->setText("PO-200");
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt's item delegate queues the commit and the closing of the editor on Enter, so events must
    // run before the text and the cursor are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_view.Model().index(0, 1).data().toString(), "PO-200") << "Enter submits the text";
    EXPECT_EQ(at(), QPoint(0, 2));

    // Column 3 is the last of the four. This time the keypad's Enter is sent, where the steps
    // above used Return.
    grid.setCurrentIndex(m_view.Model().index(0, 3));
    QTest::keyClick(&grid, Qt::Key_Enter);
    EXPECT_EQ(at(), QPoint(1, 0)) << "after the last cell of a row, the first of the next";
}

} // namespace
} // namespace qor
