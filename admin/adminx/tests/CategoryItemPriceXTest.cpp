/*
 * Checks how the prices of a unit's items in one price category are listed, added, changed and
 * deleted. The fixture seeds the database by SQL and then loads the view, so each test starts with
 * three items and no price. Prices come in through the modal dialog that the view's commands open,
 * and results are read back from the grid as "name|price". A handler for that dialog or an answer
 * for a message box has to be set up before the command that needs it.
 */
#include "AdminServerWorld.h"
#include "CategoryItemPriceX.h"
#include "ChildControls.h"
#include "ComputerModule.h"
#include "InventoryAdminFacade.h"
#include "ModalDialogs.h"
#include "ScreenMiddleCheck.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;
using test::OnNextModal;

// The demo unit Vårdcentralen Norrby with its items Norrfeber, Plåster and Gasbinda and the price
// category Members.
class CategoryItemPriceXTest : public ::testing::Test {
protected:
    CategoryItemPriceXTest() : m_ticket(m_world.LoggedInServer().GetSessionTicket()), m_view(nullptr)
    {
        // The id is looked up by name and reused in the statements below.
        m_unit = Scalar("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        SqlQuery(m_world.Db(),
                 QStringLiteral("INSERT INTO inv_items (brand_name, status) VALUES ('Plåster', 'A'), ('Gasbinda', 'A')"))
            .Exec();
        // The two new items get a row for the unit. Norrfeber is not in the list because the demo
        // data already has it there.
        SqlQuery(m_world.Db(),
                 QStringLiteral("INSERT INTO inv_unit_items (unit_id, inventory_id, cost) SELECT %1, inventory_id, 0 "
                                "FROM inv_items WHERE brand_name IN ('Plåster', 'Gasbinda')")
                     .arg(m_unit))
            .Exec();
        // RETURNING makes the insert yield the new id, so Scalar can run it like a query.
        m_members = Scalar("INSERT INTO terms (term_name) VALUES ('Members') RETURNING term_id");
        // The entry in the price category list is what turns the plain term into a price category.
        SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (%1, %2, 1)")
                                   .arg(InventoryAdminFacade::kPriceCategoryTermList)
                                   .arg(m_members))
            .Exec();
        // Comes last, so that the load finds everything inserted above.
        m_view.InitForm(m_ticket, "embedded", {0, m_members, m_unit});
    }

    int Scalar(const char* statement) { return SqlQuery(m_world.Db(), QString::fromUtf8(statement)).ExecScalar().toInt(); }

    QStringList Shown() const
    {
        QStringList rows;
        const QAbstractItemModel& model = *m_view.Grid().model();
        for (int row = 0; row < model.rowCount(); ++row)
            rows << model.index(row, 0).data().toString() + '|' + model.index(row, 1).data().toString();
        return rows;
    }

    QString PriceHeader() const { return m_view.Grid().model()->headerData(1, Qt::Horizontal).toString(); }

    // "name|checked|price" of each row of the dialog.
    static QStringList Listed(const TZVEditInventoryItemPrice& dialog)
    {
        // The check state is written as 0 or 1: a checked Plåster at 12.5 reads "Plåster|1|12.50".
        // In the table, column 0 holds the check, 1 the name and 2 the price.
        QStringList rows;
        const QTableWidget& items = dialog.Items();
        for (int row = 0; row < items.rowCount(); ++row)
            rows << QStringLiteral("%1|%2|%3")
                        .arg(items.item(row, 1)->text())
                        .arg(items.item(row, 0)->checkState() == Qt::Checked)
                        .arg(items.item(row, 2)->text());
        return rows;
    }

    // Gives -1 for a name the dialog does not list. Callers use the row unchecked, so they must
    // pass a listed name.
    static int RowOf(const TZVEditInventoryItemPrice& dialog, const QString& name)
    {
        for (int row = 0; row < dialog.Items().rowCount(); ++row)
            if (dialog.Items().item(row, 1)->text() == name)
                return row;
        return -1;
    }

    // Types the given prices into the add dialog and accepts it. No row is checked explicitly,
    // because typing a price checks its row. Each name must still be without a price, or the
    // dialog does not offer it.
    void AddPrices(const QList<std::pair<QString, QString>>& typed)
    {
        OnNextModal<TZVEditInventoryItemPrice>([typed](TZVEditInventoryItemPrice& dialog) {
            for (const auto& [name, price] : typed)
                dialog.Items().item(RowOf(dialog, name), 2)->setText(price);
            dialog.accept();
        });
        ASSERT_TRUE(m_view.Invoke("AddInventoryItems"));
    }

    test::TAdminServerWorld m_world;
    QString m_ticket;
    test::ScriptedDialogs m_dialogs;
    int m_unit = 0;
    int m_members = 0;
    // Declared last, so it is built after the world it reads from and destroyed before it.
    TEcCategoryItemPriceX m_view;
};

TEST_F(CategoryItemPriceXTest, ThePriceColumnNamesTheUnitsDefaultCurrency)
{
    EXPECT_EQ(PriceHeader(), "Price (EUR)");
    // Covers a settings row without a currency and then no settings row at all. The order matters:
    // after the delete, the update would find no row to change.
    for (const char* withoutCurrency : {"UPDATE inv_unit_settings SET def_currency = 0 WHERE unit_id = %1",
                                        "DELETE FROM inv_unit_settings WHERE unit_id = %1"}) {
        SqlQuery(m_world.Db(), QString::fromLatin1(withoutCurrency).arg(m_unit)).Exec();
        m_view.DoRefresh();
        // The space after the word remains when the currency and its parentheses are left out.
        EXPECT_EQ(PriceHeader(), "Price ") << withoutCurrency;
    }
}

TEST_F(CategoryItemPriceXTest, AddingOffersTheUnpricedItemsAndSavesOnlyTheCheckedOnes)
{
    OnNextModal<TZVEditInventoryItemPrice>([](TZVEditInventoryItemPrice& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Inventory price category : ");
        EXPECT_EQ(dialog.CategoryName().text(), "Members");
        EXPECT_EQ(Listed(dialog), (QStringList{"Gasbinda|0|0.00", "Norrfeber|0|0.00", "Plåster|0|0.00"}));
        dialog.Items().item(RowOf(dialog, "Plåster"), 2)->setText("12.5");
        // The refused text must change neither the price nor the check, so Gasbinda stays at
        // 0|0.00 and is not saved.
        dialog.Items().item(RowOf(dialog, "Gasbinda"), 2)->setText("not money");
        EXPECT_EQ(Listed(dialog), (QStringList{"Gasbinda|0|0.00", "Norrfeber|0|0.00", "Plåster|1|12.50"}))
            << "a typed price checks its row; a text that is no amount is refused";
        dialog.accept();
    });
    ASSERT_TRUE(m_view.Invoke("AddInventoryItems"));
    EXPECT_EQ(Shown(), QStringList{"Plåster|12.50"});

    OnNextModal<TZVEditInventoryItemPrice>([](TZVEditInventoryItemPrice& dialog) {
        EXPECT_EQ(Listed(dialog), (QStringList{"Gasbinda|0|0.00", "Norrfeber|0|0.00"})) << "a priced item is not offered again";
        // Selecting all checks the rows without a typed price, so both are saved with 0.00. Zero
        // therefore counts as a price.
        Control<QAction>(dialog, "miSelectAll")->trigger();
        dialog.accept();
    });
    ASSERT_TRUE(m_view.Invoke("AddInventoryItems"));
    EXPECT_EQ(Shown(), (QStringList{"Gasbinda|0.00", "Norrfeber|0.00", "Plåster|12.50"}));
}

TEST_F(CategoryItemPriceXTest, EditingShowsTheOneItemCheckedAndSavesItsNewPrice)
{
    AddPrices({{"Plåster", "12.5"}, {"Gasbinda", "3"}});
    ASSERT_EQ(Shown(), (QStringList{"Gasbinda|3.00", "Plåster|12.50"}));
    // The grid is in name order, so row 1 is Plåster, after Gasbinda.
    m_view.Grid().setCurrentIndex(m_view.Grid().model()->index(1, 0));
    OnNextModal<TZVEditInventoryItemPrice>([](TZVEditInventoryItemPrice& dialog) {
        EXPECT_EQ(Listed(dialog), QStringList{"Plåster|1|12.50"});
        EXPECT_FALSE(dialog.Items().item(0, 0)->flags() & Qt::ItemIsUserCheckable) << "the check cannot be cleared";
        dialog.Items().item(0, 2)->setText("14.75");
        dialog.accept();
    });
    Control<QAction>(m_view, "miProperties")->trigger();
    EXPECT_EQ(Shown(), (QStringList{"Gasbinda|3.00", "Plåster|14.75"}));
    // The highest price comes first: 14.75 times 10000 is 147500, ahead of Gasbinda's 30000.
    EXPECT_EQ(
        SqlQuery(m_world.Db(),
                 QStringLiteral("SELECT price FROM inv_category_prices WHERE term_id = %1 ORDER BY price DESC").arg(m_members))
            .ExecScalar()
            .toLongLong(),
        147500)
        << "stored exactly in ten-thousandths";
}

TEST_F(CategoryItemPriceXTest, DeletingAsksByTheBrandOrTheNumberOfItems)
{
    AddPrices({{"Plåster", "12.5"}, {"Gasbinda", "3"}, {"Norrfeber", "1"}});
    m_view.Grid().selectRow(0);
    // The answer is queued before the delete is triggered, because the question is asked during
    // the trigger.
    m_dialogs.AnswerMessage(mrNo);
    Control<QAction>(m_view, "miDelete")->trigger();
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"Do you want to delete inventory item <Gasbinda> ?"});
    EXPECT_EQ(Shown().size(), 3);

    m_view.Grid().selectRow(0);
    // Adds row 2 to the selection without clearing row 0. Gasbinda and Plåster are then selected,
    // and Norrfeber between them has to survive.
    m_view.Grid().selectionModel()->select(m_view.Grid().model()->index(2, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_dialogs.AnswerMessage(mrYes);
    Control<QAction>(m_view, "miDelete")->trigger();
    EXPECT_EQ(m_dialogs.Texts().last(), "Do you want to delete 2 inventory items ?");
    EXPECT_EQ(Shown(), QStringList{"Norrfeber|1.00"});
}

TEST_F(CategoryItemPriceXTest, AMissingCategoryTermIsReportedAndNothingOpens)
{
    m_dialogs.AnswerMessage(mrOk);
    // No term has this id, so the function reports it and returns false. The queued answer closes
    // the message.
    EXPECT_FALSE(EditCategoryItemPricesDialog(99999, {"embedded", m_ticket}, 0, m_unit, nullptr));
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"No record found!"});
}

// The price dialog opens in the middle of the screen each time, wherever it was moved before.
TEST_F(CategoryItemPriceXTest, ThePriceDialogOpensInTheMiddleOfTheScreenEachTime)
{
    // The handler moves the dialog away after the first check, so the second round shows that the
    // position is not remembered.
    for (int opening = 0; opening < 2; ++opening) {
        OnNextModal<TZVEditInventoryItemPrice>(test::ExpectInTheMiddleThenMoveAway);
        m_view.Invoke("AddInventoryItems");
    }
}

} // namespace
} // namespace qor
