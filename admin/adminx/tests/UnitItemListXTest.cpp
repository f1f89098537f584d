/*
 * Checks the list of inventory items stocked by one unit, and the dialog in which items are ticked
 * and given a cost. The fixture prepares the data and loads the view in its constructor, so a test
 * starts with one row shown. A dialog blocks the action that opens it, so its handler or answer is
 * registered first and runs while the action waits. The grid and the dialog are turned into short
 * strings, which lets a test compare whole rows at once.
 */
#include "AdminServerWorld.h"
#include "ChildControls.h"
#include "ComputerModule.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "UnitItemListX.h"

#include <QAction>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;
using test::OnNextModal;

// The demo unit Vårdcentralen Norrby stocking Norrfeber; the items Plåster and Gasbinda it lacks.
class UnitItemListXTest : public ::testing::Test {
protected:
    // The two extra items are inserted before InitForm and not linked to the unit, so they are on
    // offer in the dialog but absent from the list.
    UnitItemListXTest() : m_ticket(m_world.LoggedInServer().GetSessionTicket()), m_view(nullptr)
    {
        m_unit = SqlQuery(m_world.Db(), QStringLiteral("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'"))
                     .ExecScalar()
                     .toInt();
        SqlQuery(m_world.Db(),
                 QStringLiteral("INSERT INTO inv_items (brand_name, status) VALUES ('Plåster', 'A'), ('Gasbinda', 'A')"))
            .Exec();
        m_view.InitForm(m_ticket, "embedded", {m_unit});
    }

    // One "brand|cost" string for each row, such as "Norrfeber|0.00". It reads the model's display
    // text, so rows that are scrolled out of sight count too.
    QStringList Shown() const
    {
        QStringList rows;
        const QAbstractItemModel& model = *m_view.Grid().model();
        for (int row = 0; row < model.rowCount(); ++row)
            rows << model.index(row, 0).data().toString() + '|' + model.index(row, 1).data().toString();
        return rows;
    }

    // "brand|checked|cost as shown" of each row of the dialog.
    static QStringList Listed(const TZVEditInventoryUnitItem& dialog)
    {
        QStringList rows;
        const QTableWidget& items = dialog.Items();
        for (int row = 0; row < items.rowCount(); ++row) {
            // Column 0 holds the tick box, 1 the brand and 2 the cost. The cost cell holds a
            // value, and its delegate turns that into the text on screen, so the delegate is asked
            // for the text. The column needs a QStyledItemDelegate, or the cast gives null.
            const QModelIndex cost = items.model()->index(row, 2);
            const auto* delegate = qobject_cast<const QStyledItemDelegate*>(items.itemDelegateForIndex(cost));
            rows << QStringLiteral("%1|%2|%3")
                        .arg(items.item(row, 1)->text())
                        .arg(items.item(row, 0)->checkState() == Qt::Checked)
                        .arg(delegate->displayText(cost.data(), QLocale()));
        }
        return rows;
    }

    test::TAdminServerWorld m_world;
    QString m_ticket;
    // Declared before the view, so the scripted answers are in place before the view is built and
    // outlive it.
    test::ScriptedDialogs m_dialogs;
    int m_unit = 0;
    TZVInventoryUnitItemListX m_view;
};

TEST_F(UnitItemListXTest, TheTickedItemsJoinTheUnitWithTheirCost)
{
    ASSERT_EQ(Shown(), (QStringList{"Norrfeber|0.00"}));
    // Registered before Invoke, which does not return until the dialog is closed. The rows are in
    // brand order, so row 1 is Plåster.
    OnNextModal<TZVEditInventoryUnitItem>([](TZVEditInventoryUnitItem& dialog) {
        EXPECT_EQ(Listed(dialog), (QStringList{"Gasbinda|0|0.00", "Plåster|0|0.00"})) << "only the items the unit lacks";
        QTableWidget& items = dialog.Items();
        EXPECT_TRUE(items.item(1, 0)->flags() & Qt::ItemIsUserCheckable);
        items.item(1, 0)->setCheckState(Qt::Checked);
        // Sets the value itself, as an editor in the cell would. The list must then show 3.5 with
        // two decimals, as 3.50.
        items.item(1, 2)->setData(Qt::EditRole, 3.5);
        dialog.accept();
    });
    EXPECT_TRUE(m_view.Invoke("AddInventoryItem"));
    EXPECT_EQ(Shown(), (QStringList{"Norrfeber|0.00", "Plåster|3.50"}));
}

TEST_F(UnitItemListXTest, EditingChangesTheCostAndDeselectAllRemovesTheItem)
{
    // For an item the unit already has, the dialog comes up with that item ticked. The lock only
    // keeps the user from changing the box, and the cost stays editable.
    OnNextModal<TZVEditInventoryUnitItem>([](TZVEditInventoryUnitItem& dialog) {
        EXPECT_EQ(Listed(dialog), (QStringList{"Norrfeber|1|0.00"}));
        EXPECT_FALSE(dialog.Items().item(0, 0)->flags() & Qt::ItemIsUserCheckable) << "the box is locked";
        dialog.Items().item(0, 2)->setData(Qt::EditRole, 7.25);
        dialog.accept();
    });
    Control<QAction>(m_view, "miProperties")->trigger();
    EXPECT_EQ(Shown(), (QStringList{"Norrfeber|7.25"}));

    OnNextModal<TZVEditInventoryUnitItem>([](TZVEditInventoryUnitItem& dialog) {
        // The command unticks the box that the user cannot untick by hand, and accepting the
        // dialog with an unticked item takes it out of the unit.
        Control<QAction>(dialog, "miDeselectAll")->trigger();
        dialog.accept();
    });
    Control<QAction>(m_view, "miProperties")->trigger();
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(UnitItemListXTest, DeletingSeveralAsksOnceWithTheirNumber)
{
    // Links the other two items directly in the database. The view does not know of them yet, so
    // it still shows one row until something makes it reload.
    SqlQuery(m_world.Db(),
             QStringLiteral("INSERT INTO inv_unit_items (unit_id, inventory_id) SELECT %1, inventory_id FROM inv_items "
                            "WHERE brand_name IN ('Plåster', 'Gasbinda')")
                 .arg(m_unit))
        .Exec();
    ASSERT_EQ(Shown().size(), 1);
    // Makes sure that no row is selected, so the question must count 0 items. Yes then deletes
    // nothing but reloads the list, which brings in the two rows added above.
    m_view.Grid().clearSelection();
    m_dialogs.AnswerMessage(mrYes);
    Control<QAction>(m_view, "miDelete")->trigger();
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Do you want to delete 0 inventory items ?"}));
    ASSERT_EQ(Shown().size(), 3) << "nothing selected: Yes only reloads the list";
    // In brand order the rows are Gasbinda, Norrfeber, Plåster. A single selected row is asked
    // about by name, and No keeps it, so three rows remain for selectAll.
    m_view.Grid().selectRow(0);
    m_dialogs.AnswerMessage(mrNo);
    Control<QAction>(m_view, "miDelete")->trigger();
    // Texts keeps the earlier questions as well, so only the last one belongs to this step.
    EXPECT_EQ(m_dialogs.Texts().last(), "Do you want to delete inventory item <Gasbinda> ?");
    m_view.Grid().selectAll();
    m_dialogs.AnswerMessage(mrYes);
    Control<QAction>(m_view, "miDelete")->trigger();
    EXPECT_EQ(m_dialogs.Texts().last(), "Do you want to delete 3 inventory items ?");
    EXPECT_TRUE(Shown().isEmpty());
}

} // namespace
} // namespace qor
