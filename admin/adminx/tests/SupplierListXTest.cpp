/*
 * Runs the supplier tree with its supplier and item dialogs against the database of an embedded
 * demo server. The fixture replaces the demo's suppliers by one known supplier, so that the whole
 * tree can be compared as text. Most tests put the focus on a row, set a handler for the next
 * dialog and trigger an action, which returns once the dialog is closed. Rows changed by SQL after
 * the view was opened reach the tree only through DoRefresh.
 */
#include "AdminServerWorld.h"
#include "ChildControls.h"
#include "ComputerModule.h"
#include "InventoryAdminFacade.h"
#include "LookupBox.h"
#include "ModalDialogs.h"
#include "ScreenMiddleCheck.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "SupplierListX.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;
using test::OnNextModal;

// The addresses Apoteket, Medilager and Sjukvårdsbutiken, the first the only supplier; the credit
// term "30 days", the demo's currency EUR and its unit of measurement; the items Norrfeber (the
// demo's), Plåster and Gasbinda, the last based on the unit "Box".
class SupplierListXTest : public ::testing::Test {
protected:
    SupplierListXTest() : m_ticket(m_world.LoggedInServer().GetSessionTicket()), m_view(nullptr)
    {
        // The demo's supplier items go before the suppliers they belong to. With both tables
        // empty, the tests can compare the complete tree.
        Exec(QStringLiteral("DELETE FROM inv_supplier_items"));
        Exec(QStringLiteral("DELETE FROM inv_suppliers"));
        // The order fixes the indexes the tests use: 0 is the supplier, 1 and 2 are addresses that
        // are not suppliers yet.
        for (const char* name : {"Apoteket", "Medilager", "Sjukvårdsbutiken"})
            m_addresses << Insert(
                QStringLiteral("INSERT INTO addresses (name) VALUES ('%1') RETURNING address_id").arg(QString::fromUtf8(name)));
        m_creditTerm = Insert("INSERT INTO terms (term_name) VALUES ('30 days') RETURNING term_id");
        // The new term is also entered in the list of credit terms; a row in terms alone does not
        // say what kind of term it is.
        Exec(QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (%1, %2, 1)")
                 .arg(InventoryAdminFacade::kCreditTermList)
                 .arg(m_creditTerm));
        m_currency = Insert("SELECT term_id FROM terms WHERE term_name = 'EUR'");
        m_box = Insert(
            "INSERT INTO inv_uoms (name, description, base_uom, qty, active) VALUES ('Box', '', TRUE, 1, TRUE) RETURNING uom_id");
        m_plaster = Insert("INSERT INTO inv_items (brand_name, status) VALUES ('Plåster', 'A') RETURNING inventory_id");
        // In inv_items base_uom holds the id of a unit, while in inv_uoms the column of that name
        // is a flag. Plåster above has no base unit, which the tests use as the case with an empty
        // unit.
        m_gauze = Insert(QStringLiteral("INSERT INTO inv_items (brand_name, status, base_uom) VALUES ('Gasbinda', 'A', %1) "
                                        "RETURNING inventory_id")
                             .arg(m_box));
        Exec(QStringLiteral(
                 "INSERT INTO inv_suppliers (supplier_id, credit_term_id, currency_id, lead_days) VALUES (%1, %2, %3, 5)")
                 .arg(m_addresses[0])
                 .arg(m_creditTerm)
                 .arg(m_currency));
        // Comes last because opening the view loads the rows written above.
        m_view.InitForm(m_ticket, "embedded", {});
    }

    // Returns the first value of the statement's result: the new id when it ends in RETURNING, or
    // the selected number when it is a plain SELECT, as several tests use it.
    int Insert(const QString& statement) { return SqlQuery(m_world.Db(), statement).ExecScalar().toInt(); }
    int Insert(const char* statement) { return Insert(QString::fromUtf8(statement)); }
    void Exec(const QString& statement) { SqlQuery(m_world.Db(), statement).Exec(); }

    static QStringList Offered(const TLookupBox& box)
    {
        QStringList texts;
        for (int index = 0; index < box.count(); ++index)
            texts << box.itemText(index);
        return texts;
    }

    // "supplier|credit term|currency" of each supplier with ": code|brand|unit|cost|qty" of its items.
    QStringList Shown() const
    {
        QStringList rows;
        for (int index = 0; index < m_view.Tree().topLevelItemCount(); ++index) {
            const QTreeWidgetItem* supplier = m_view.Tree().topLevelItem(index);
            rows << supplier->text(0) + '|' + supplier->text(1) + '|' + supplier->text(2);
            for (int child = 0; child < supplier->childCount(); ++child) {
                const QTreeWidgetItem* item = supplier->child(child);
                // The caption row above a supplier's items is a child like them and is told apart
                // by not being selectable.
                if (!(item->flags() & Qt::ItemIsSelectable))
                    continue; // the items' caption row
                // Starts at column 1, the brand; the inventory code in column 0 is left out.
                rows << ": " + item->text(1) + '|' + item->text(2) + '|' + item->text(3) + '|' + item->text(4);
            }
        }
        return rows;
    }

    void Focus(const QString& text)
    {
        // Suppliers are found by their name in column 0 and items by their brand in column 1. The
        // loop does not stop at a hit, so the last match becomes current; without a match the
        // current row stays as it was.
        for (QTreeWidgetItemIterator row(&m_view.Tree()); *row; ++row)
            if ((*row)->text(0) == text || (*row)->text(1) == text)
                m_view.Tree().setCurrentItem(*row);
    }

    // Adds items to a supplier through the dialog. Each tuple of item id, cost and quantity
    // becomes a pending row, and accepting the dialog saves them together. The unit is not set, so
    // each row gets the one proposed for its item.
    void AddItems(const QString& supplier, const QList<std::tuple<int, QString, QString>>& items)
    {
        Focus(supplier);
        OnNextModal<TZVEditSupplierItem>([items](TZVEditSupplierItem& dialog) {
            for (const auto& [id, cost, qty] : items) {
                dialog.Item().SetValue(id);
                dialog.UnitCost().setText(cost);
                dialog.Qty().setText(qty);
                dialog.AddPending();
            }
            dialog.accept();
        });
        // Returns after the handler above has closed the dialog, so callers can compare the tree
        // at once.
        Control<QAction>(m_view, "miAddinventory")->trigger();
    }

    test::TAdminServerWorld m_world;
    QString m_ticket;
    // Declared before the view, so that the view's messages are recorded from its opening until
    // its end.
    test::ScriptedDialogs m_dialogs;
    QList<int> m_addresses;
    int m_creditTerm = 0;
    int m_currency = 0;
    int m_box = 0;
    int m_plaster = 0;
    int m_gauze = 0;
    TZVSupplierListX m_view;
};

TEST_F(SupplierListXTest, NewSuppliersAreAddressesNeitherSuppliersNorPending)
{
    ASSERT_EQ(Shown(), QStringList{"Apoteket|30 days|EUR"});
    const int medilager = m_addresses[1];
    const int shop = m_addresses[2];
    OnNextModal<TfrmEditSupplier>([=, this](TfrmEditSupplier& dialog) {
        EXPECT_FALSE(Offered(dialog.Supplier()).contains("Apoteket"));
        EXPECT_TRUE(Offered(dialog.Supplier()).contains("Medilager"));
        dialog.Supplier().SetValue(medilager);
        dialog.CreditTerm().SetValue(m_creditTerm);
        dialog.Currency().SetValue(m_currency);
        dialog.AddPending();
        EXPECT_FALSE(Offered(dialog.Supplier()).contains("Medilager")) << "a pending address is not offered";
        EXPECT_FALSE(dialog.CreditTerm().Value().isValid()) << "the drop-downs are cleared";
        // Typed only now, so the first pending row was added with blank lead days.
        dialog.LeadDays().setText("7");
        // The term and currency were cleared by the first AddPending and are not chosen again,
        // which is why this supplier is listed as "Sjukvårdsbutiken||".
        dialog.Supplier().SetValue(shop);
        dialog.AddPending();
        EXPECT_EQ(dialog.LeadDays().text(), "7") << "the lead days stay for the next row";
        ASSERT_EQ(dialog.Pending().rowCount(), 2);
        EXPECT_EQ(dialog.Pending().item(0, 3)->text(), "0") << "blank lead days are 0";
        // Row 0 is Medilager, so only the other address is saved as a supplier.
        dialog.RemovePending(0);
        EXPECT_TRUE(Offered(dialog.Supplier()).contains("Medilager")) << "a removed pending row offers its address again";
        dialog.accept();
    });
    EXPECT_TRUE(m_view.Invoke("AddSupplier"));
    EXPECT_EQ(Shown(), (QStringList{"Apoteket|30 days|EUR", "Sjukvårdsbutiken||"}));
    // The lead days are not part of the compared text, so they are read from the table.
    EXPECT_EQ(Insert(QStringLiteral("SELECT lead_days FROM inv_suppliers WHERE supplier_id = %1").arg(shop)), 7);
}

TEST_F(SupplierListXTest, EditingASupplierShowsItAloneAndSavesItsTermsAndLeadDays)
{
    // The properties action works on the focused row.
    Focus("Apoteket");
    OnNextModal<TfrmEditSupplier>([](TfrmEditSupplier& dialog) {
        EXPECT_EQ(Offered(dialog.Supplier()), QStringList{"Apoteket"});
        EXPECT_EQ(dialog.CreditTerm().ShownText(), "30 days");
        EXPECT_EQ(dialog.LeadDays().text(), "5");
        EXPECT_FALSE(dialog.Pending().isVisibleTo(&dialog));
        // An empty value clears the term: the row then reads "Apoteket||EUR".
        dialog.CreditTerm().SetValue({});
        dialog.LeadDays().setText("12");
        dialog.accept();
    });
    Control<QAction>(m_view, "miSupplierProperties")->trigger();
    EXPECT_EQ(Shown(), QStringList{"Apoteket||EUR"});
    EXPECT_EQ(Insert(QStringLiteral("SELECT lead_days FROM inv_suppliers WHERE supplier_id = %1").arg(m_addresses[0])), 12);
}

TEST_F(SupplierListXTest, ItemsAreOfferedOnceProposeTheirBaseUnitAndAreEditedAndRemoved)
{
    Focus("Apoteket");
    const int gauze = m_gauze, box = m_box, plaster = m_plaster;
    OnNextModal<TZVEditSupplierItem>([=](TZVEditSupplierItem& dialog) {
        EXPECT_EQ(Offered(dialog.Item()), (QStringList{"Gasbinda", "Norrfeber", "Plåster"}));
        dialog.Item().SetValue(gauze);
        EXPECT_EQ(dialog.Unit().Value().toInt(), box) << "the item's base unit is proposed";
        dialog.UnitCost().setText("2.5");
        dialog.Qty().setText("10");
        dialog.AddPending();
        EXPECT_EQ(Offered(dialog.Item()), (QStringList{"Norrfeber", "Plåster"}));
        dialog.Item().SetValue(plaster);
        // A text, an empty quantity and a blank one all throw, and no row is added. A missing
        // quantity is not taken as 0, unlike blank lead days in the supplier dialog.
        for (const char* qty : {"many", "", " "}) {
            dialog.Qty().setText(qty);
            EXPECT_THROW(dialog.AddPending(), std::exception) << "a quantity that is no number is refused: '" << qty << "'";
            EXPECT_EQ(dialog.Pending().rowCount(), 1);
        }
        dialog.accept();
    });
    Control<QAction>(m_view, "miAddinventory")->trigger();
    // Plåster was chosen but never became pending, so accepting saves Gasbinda alone. The cost 2.5
    // is shown with two decimals.
    EXPECT_EQ(Shown(), (QStringList{"Apoteket|30 days|EUR", ": Gasbinda|Box|2.50|10"}));

    Focus("Gasbinda");
    OnNextModal<TZVEditSupplierItem>([](TZVEditSupplierItem& dialog) {
        EXPECT_EQ(Offered(dialog.Item()), QStringList{"Gasbinda"});
        EXPECT_EQ(dialog.UnitCost().text(), "2.50");
        // Unit and cost change while the quantity is left alone, so the 10 must still be there
        // afterwards.
        dialog.Unit().SetValue({});
        dialog.UnitCost().setText("3");
        dialog.accept();
    });
    Control<QAction>(m_view, "miProperties")->trigger();
    EXPECT_EQ(Shown(), (QStringList{"Apoteket|30 days|EUR", ": Gasbinda||3.00|10"}));

    AddItems("Apoteket", {{plaster, "1", "4"}});
    // The supplier and its two items; the caption row is not counted.
    ASSERT_EQ(Shown().size(), 3);
    Focus("Plåster");
    m_dialogs.AnswerMessage(mrYes);
    Control<QAction>(m_view, "miRemove")->trigger();
    EXPECT_EQ(m_dialogs.Texts().last(), "Do you want to delete supplier item <Plåster> ?");
    EXPECT_EQ(Shown(), (QStringList{"Apoteket|30 days|EUR", ": Gasbinda||3.00|10"})) << "the supplier and its other items stay";
}

TEST_F(SupplierListXTest, ItemsAreListedWithTheirCodesAndUnitsWithTheirDescriptions)
{
    // Written after the view was opened and without a refresh: the dialog reads its items and
    // units when it opens.
    Exec(QStringLiteral("UPDATE inv_items SET inventory_code = 'GB-1' WHERE inventory_id = %1").arg(m_gauze));
    Exec(QStringLiteral("UPDATE inv_uoms SET description = 'Kartong med 10' WHERE uom_id = %1").arg(m_box));
    Focus("Apoteket");
    const int gauze = m_gauze;
    OnNextModal<TZVEditSupplierItem>([gauze](TZVEditSupplierItem& dialog) {
        // Reads both columns of the entry with this text. A missing entry gives an empty list, so
        // the comparison fails without reading an invalid row.
        const auto columns = [](const TLookupBox& box, const QString& first) {
            const int row = box.findText(first);
            return row < 0
                       ? QStringList{}
                       : QStringList{box.model()->index(row, 0).data().toString(), box.model()->index(row, 1).data().toString()};
        };
        EXPECT_EQ(columns(dialog.Item(), "Gasbinda"), (QStringList{"Gasbinda", "GB-1"}));
        EXPECT_EQ(columns(dialog.Unit(), "Box"), (QStringList{"Box", "Kartong med 10"}));
        for (const TLookupBox* box : {&dialog.Item(), &dialog.Unit()}) {
            // The cast gives null if the drop-down is not a table, which the next check takes as a
            // failure.
            const auto* list = qobject_cast<const QTableView*>(box->view());
            EXPECT_TRUE(list != nullptr && list->horizontalHeader()->isHidden()) << "the columns without a header";
        }
        dialog.Item().SetValue(gauze);
        dialog.UnitCost().setText("1");
        dialog.Qty().setText("1");
        dialog.AddPending();
        EXPECT_EQ(dialog.Pending().item(0, 0)->text(), "Gasbinda") << "the brand alone goes to the pending row";
        // The test never chose a unit; "Box" was proposed when the item was set.
        EXPECT_EQ(dialog.Pending().item(0, 1)->text(), "Box");
        // Nothing is saved, as only the dialog's lists and its pending row are of interest here.
        dialog.reject();
    });
    Control<QAction>(m_view, "miAddinventory")->trigger();
}

TEST_F(SupplierListXTest, RemovingASupplierRemovesItsItemsFirst)
{
    AddItems("Apoteket", {{m_plaster, "1", "1"}, {m_gauze, "2", "2"}});
    ASSERT_EQ(Shown().size(), 3);
    Focus("Apoteket");
    // The first question is declined, and all three rows must stay.
    m_dialogs.AnswerMessage(mrNo);
    Control<QAction>(m_view, "miRemoveSupplier")->trigger();
    EXPECT_EQ(m_dialogs.Texts().last(), "Do you want to delete supplier <Apoteket> ?");
    EXPECT_EQ(Shown().size(), 3);
    m_dialogs.AnswerMessage(mrYes);
    Control<QAction>(m_view, "miRemoveSupplier")->trigger();
    EXPECT_TRUE(Shown().isEmpty());
    // The tree would be empty without its supplier in any case, so the table itself is checked for
    // items left behind.
    EXPECT_EQ(Insert("SELECT COUNT(*) FROM inv_supplier_items"), 0);
}

TEST_F(SupplierListXTest, SuppliersAndTheirItemsAreSortedAndTheItemsCarryTheirOwnCaptions)
{
    // The new name sorts after "Sjukvårdsbutiken" although this supplier was entered first, so the
    // order can only come from the names. In the same way Plåster is added before Gasbinda but
    // listed after it.
    Exec(QStringLiteral("UPDATE addresses SET name = 'Vårdlager' WHERE address_id = %1").arg(m_addresses[0]));
    Exec(QStringLiteral("INSERT INTO inv_suppliers (supplier_id, lead_days) VALUES (%1, 0)").arg(m_addresses[2]));
    // The tree does not notice changes made by SQL, and the helper below has to find the new name
    // in it.
    m_view.DoRefresh();
    AddItems("Vårdlager", {{m_plaster, "1", "1"}, {m_gauze, "2", "2"}});
    EXPECT_EQ(Shown(),
              (QStringList{"Sjukvårdsbutiken||", "Vårdlager|30 days|EUR", ": Gasbinda|Box|2.00|2", ": Plåster||1.00|1"}));

    QTreeWidget& tree = m_view.Tree();
    EXPECT_EQ(tree.topLevelItem(0)->childCount(), 0) << "a supplier without items has no caption row";
    // The captions are the supplier's first child, ahead of its items.
    const QTreeWidgetItem* captions = tree.topLevelItem(1)->child(0);
    ASSERT_NE(captions, nullptr);
    QStringList texts;
    for (int column = 0; column < tree.columnCount(); ++column)
        texts << captions->text(column);
    EXPECT_EQ(texts, (QStringList{"Inventory code", "Brand", "UOM", "Unit cost", "Qty"}));
    // The result is zero only if neither flag is set.
    EXPECT_FALSE(captions->flags() & (Qt::ItemIsSelectable | Qt::ItemIsEnabled)) << "the caption row is never focused";
    QStringList header;
    for (int column = 0; column < tree.columnCount(); ++column)
        header << tree.headerItem()->text(column);
    // Suppliers fill three of the five columns, so the last two have no caption here; their titles
    // stand in the caption row.
    EXPECT_EQ(header, (QStringList{"Supplier", "Credit term", "Currency", "", ""}))
        << "the header holds the suppliers' captions only";
}

TEST_F(SupplierListXTest, ARowWithAnEmptyValueCannotBeOpened)
{
    // Needs no condition, since Apoteket is the only supplier.
    Exec(QStringLiteral("UPDATE inv_suppliers SET credit_term_id = NULL"));
    m_view.DoRefresh();
    Focus("Apoteket");
    m_dialogs.AnswerMessage(mrOk);
    Control<QAction>(m_view, "miSupplierProperties")->trigger();
    // Opening reads the term's id as an integer. The NULL cannot be converted, so the message is
    // shown in place of the dialog.
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"Could not convert variant of type (Null) into type (Integer)"});
}

// The supplier and supplier-item dialogs open in the middle of the screen each time, wherever
// they were moved before.
TEST_F(SupplierListXTest, TheDialogsOpenInTheMiddleOfTheScreenEachTime)
{
    // New items are added to the focused supplier; without one focused the item dialog would have
    // no supplier to add to.
    Focus("Apoteket");
    for (int opening = 0; opening < 2; ++opening) {
        // A handler serves one dialog, so each is set right before the command that opens its
        // dialog. Both dialogs are rejected, so the tree and its focus stay the same for the
        // second pass.
        OnNextModal<TfrmEditSupplier>(test::ExpectInTheMiddleThenMoveAway);
        EXPECT_TRUE(m_view.Invoke("AddSupplier"));
        OnNextModal<TZVEditSupplierItem>(test::ExpectInTheMiddleThenMoveAway);
        Control<QAction>(m_view, "miAddinventory")->trigger();
    }
}

} // namespace
} // namespace qor
