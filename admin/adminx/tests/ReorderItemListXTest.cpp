/*
 * Runs the reorder level list and its dialog against the database of an embedded demo server. The
 * fixture adds two items by SQL and then opens the view for one unit and department. The tests
 * trigger the view's actions, work in the dialog from a handler set beforehand, and compare the
 * grid's text or the stored rows. One dialog class serves both uses: editing changes a single
 * level, while adding collects pending rows and saves them together when accepted.
 */
#include "AdminServerWorld.h"
#include "ChildControls.h"
#include "ComputerModule.h"
#include "LookupBox.h"
#include "ModalDialogs.h"
#include "ReorderItemListX.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;
using test::OnNextModal;

// The demo's reorder level of Norrfeber in Centrallager of Vårdcentralen Norrby, and the unit's
// further items Gasbinda and Plåster without one.
class ReorderItemListXTest : public ::testing::Test {
protected:
    ReorderItemListXTest() : m_ticket(m_world.LoggedInServer().GetSessionTicket()), m_view(nullptr)
    {
        // The ids are looked up by name and code, since the tests cannot know which keys the demo
        // data received.
        m_unit = Scalar(QStringLiteral("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'"));
        m_department = Scalar(QStringLiteral("SELECT department_id FROM inv_departments WHERE code = 'CL'"));
        SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO inv_items (brand_name, status, inventory_code) VALUES "
                                              "('Plåster', 'A', 'PL-1'), ('Gasbinda', 'A', 'GB-1')"))
            .Exec();
        // A row in inv_items does not tie an item to a unit; this adds the link for both new
        // items.
        SqlQuery(m_world.Db(),
                 QStringLiteral("INSERT INTO inv_unit_items (unit_id, inventory_id) SELECT %1, inventory_id FROM inv_items "
                                "WHERE brand_name IN ('Plåster', 'Gasbinda')")
                     .arg(m_unit))
            .Exec();
        // Comes last because opening the view loads its rows. The arguments are the unit and then
        // the department.
        m_view.InitForm(m_ticket, "embedded", {m_unit, m_department});
    }

    int Scalar(const QString& select) { return SqlQuery(m_world.Db(), select).ExecScalar().toInt(); }

    QStringList Shown() const
    {
        QStringList rows;
        // Reads the model instead of the widget, so it sees the text as displayed. A row is the
        // code, the brand and six quantities; an empty quantity leaves nothing between two bars.
        const QAbstractItemModel& model = *m_view.Grid().model();
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column)
                cells << model.index(row, column).data().toString();
            rows << cells.join('|');
        }
        return rows;
    }

    static QStringList Offered(const TLookupBox& box)
    {
        QStringList texts;
        for (int index = 0; index < box.count(); ++index)
            texts << box.itemText(index);
        return texts;
    }

    // The item and the quantities typed in the order of the dialog's edits.
    static void Type(TZVEditReorderItem& dialog, const QString& brand, const QStringList& quantities)
    {
        // A brand that is no longer offered gives index -1, which clears the selection.
        dialog.Item().setCurrentIndex(dialog.Item().findText(brand));
        // value() returns an empty text past the end of the list, so a short list also clears the
        // remaining edits.
        for (int index = 0; index < 6; ++index)
            dialog.Quantity(index).setText(quantities.value(index));
    }

    test::TAdminServerWorld m_world;
    QString m_ticket;
    // Stands before the view so that it exists while the view is opened and until the view is
    // gone.
    test::ScriptedDialogs m_dialogs;
    int m_unit = 0;
    int m_department = 0;
    TZVInventoryReorderItemListX m_view;
};

TEST_F(ReorderItemListXTest, AnEditedLevelTakesAnyQuantities)
{
    ASSERT_EQ(Shown(), (QStringList{"NF-500|Norrfeber|40|20|200|100|20|100"}));
    OnNextModal<TZVEditReorderItem>([](TZVEditReorderItem& dialog) {
        EXPECT_EQ(dialog.Item().currentText(), "Norrfeber");
        EXPECT_EQ(Offered(dialog.Item()), QStringList{"Norrfeber"}) << "the edited item alone";
        EXPECT_FALSE(dialog.Pending().isVisibleTo(&dialog));
        EXPECT_EQ(dialog.Quantity(0).text(), "40");
        // Edit 0 is the reorder level and edit 5 the maximum order, 100 in this row. A level of
        // 300 would be refused when adding, but editing does not compare the two.
        dialog.Quantity(0).setText("300");
        dialog.Quantity(1).clear();
        dialog.accept();
    });
    Control<QAction>(m_view, "miProperties")->trigger();
    EXPECT_EQ(Shown(), (QStringList{"NF-500|Norrfeber|300||200|100|20|100"})) << "above the largest order and an empty minimum";
}

TEST_F(ReorderItemListXTest, QuantitiesAreTypedAndShownAsTheUsersLocaleWritesThem)
{
    // A default-constructed QLocale copies the current default. That default belongs to the whole
    // process, so it is put back at the end for the tests that follow.
    const QLocale kept;
    QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
    OnNextModal<TZVEditReorderItem>([](TZVEditReorderItem& dialog) {
        dialog.Quantity(0).setText("1,5");
        dialog.Quantity(2).setText("1250");
        dialog.accept();
    });
    Control<QAction>(m_view, "miProperties")->trigger();
    // The demo's level is the only row of the table, so no condition is needed. The typed "1,5" is
    // stored as the number 1.5, not as text.
    EXPECT_EQ(SqlQuery(m_world.Db(), QStringLiteral("SELECT reorder_qty FROM inv_reorder_levels")).ExecScalar().toDouble(), 1.5);
    OnNextModal<TZVEditReorderItem>([](TZVEditReorderItem& dialog) {
        EXPECT_EQ(dialog.Quantity(0).text(), "1,5");
        EXPECT_EQ(dialog.Quantity(2).text(), "1250") << "no group separator";
        dialog.reject();
    });
    Control<QAction>(m_view, "miProperties")->trigger();
    QLocale::setDefault(kept);
}

TEST_F(ReorderItemListXTest, AddingChecksTheReorderLevelAgainstTheOrderLimitsAndOffersOnlyItemsWithoutALevel)
{
    OnNextModal<TZVEditReorderItem>([&](TZVEditReorderItem& dialog) {
        EXPECT_EQ(Offered(dialog.Item()), (QStringList{"Gasbinda", "Plåster"}));
        const QAbstractItemModel& listed = *dialog.Item().model();
        EXPECT_EQ((QStringList{listed.index(0, 1).data().toString(), listed.index(1, 1).data().toString()}),
                  (QStringList{"GB-1", "PL-1"}))
            << "each item's code beside its brand";
        // One case for each limit: 11 is above a maximum of 10, and 4 is below a minimum of 5. The
        // edits left empty set no limit.
        const struct {
            QStringList quantities;
            const char* refusal;
        } refused[] = {{{"11", "", "", "", "", "10"}, "Reorder Level cannot be more than Maximum Order Qty"},
                       {{"4", "", "", "", "5", ""}, "Reorder Level cannot be less than Minimum Order Qty"}};
        for (const auto& typed : refused) {
            // A new script for each case keeps the messages apart, so each comparison sees only
            // its own refusal.
            test::ScriptedDialogs dialogs;
            dialogs.AnswerMessage(mrOk);
            Type(dialog, "Gasbinda", typed.quantities);
            dialog.AddPending();
            EXPECT_EQ(dialogs.Texts(), (QStringList{typed.refusal}));
            EXPECT_EQ(dialog.Pending().rowCount(), 0);
            EXPECT_EQ(dialog.Quantity(0).text(), typed.quantities.first()) << "the edits stay as typed";
        }
        // A maximum of 0 means no maximum: level 4 is taken, although 4 is more than 0.
        Type(dialog, "Gasbinda", {"4", "", "", "", "", "0"});
        dialog.AddPending();
        EXPECT_EQ(dialog.Pending().item(0, 0)->text(), "Gasbinda") << "the brand alone";
        // Adding takes the item out of the drop-down and empties the edits for the next one.
        EXPECT_EQ(Offered(dialog.Item()), (QStringList{"Plåster"}));
        EXPECT_TRUE(dialog.Quantity(0).text().isEmpty());
        // The level equals the minimum order of 10, which is allowed; only a smaller one is
        // refused.
        Type(dialog, "Plåster", {"10", "5", "50", "20", "10", "40"});
        Control<QPushButton>(dialog, "btnAdd")->click();
        EXPECT_TRUE(Offered(dialog.Item()).isEmpty());
        // Row 0 is Gasbinda, so Plåster alone is left to be saved when the dialog is accepted.
        dialog.RemovePending(0);
        EXPECT_EQ(Offered(dialog.Item()), (QStringList{"Gasbinda"})) << "a removed pending item is offered again";
        dialog.accept();
    });
    EXPECT_TRUE(m_view.Invoke("AddInventory"));
    EXPECT_EQ(Shown(), (QStringList{"NF-500|Norrfeber|40|20|200|100|20|100", "PL-1|Plåster|10|5|50|20|10|40"}));
}

TEST_F(ReorderItemListXTest, AFailingAddOrRefilterIsShownAndTheDialogStaysOpen)
{
    // A failed ASSERT in the handler would leave only the handler. The flag shows that it ran
    // through to its end.
    bool stayedOpen = false;
    OnNextModal<TZVEditReorderItem>([&](TZVEditReorderItem& dialog) {
        Type(dialog, "Gasbinda", {"4", "", "", "", "", ""});
        Control<QPushButton>(dialog, "btnAdd")->click();
        ASSERT_EQ(dialog.Pending().rowCount(), 1);
        // From here on every query of the reorder levels fails. One item is already pending, so
        // there is a row to remove later.
        SqlQuery(m_world.Db(), QStringLiteral("DROP TABLE inv_reorder_levels")).Exec();

        test::ScriptedDialogs dialogs;
        // One answer for the failure after "Add", one for the question and one for the failure
        // after the removal. mrOk also counts as consent to the question.
        dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk).AnswerMessage(mrOk);
        Type(dialog, "Plåster", {"10", "", "", "", "", ""});
        Control<QPushButton>(dialog, "btnAdd")->click();
        EXPECT_EQ(dialogs.Calls().size(), 1u) << "the failed refilter of \"Add\" is shown";
        // The delete action works on the current pending row, so one has to be chosen first.
        dialog.Pending().setCurrentCell(0, 0);
        Control<QAction>(dialog.Pending(), "miDeletePending")->trigger();
        ASSERT_EQ(dialogs.Calls().size(), 3u) << "the question, then the failed refilter";
        EXPECT_EQ(dialogs.Texts().at(1), "Delete record?");
        EXPECT_TRUE(dialog.isVisible());
        stayedOpen = true;
        // Rejected, because accepting would try to save into the dropped table.
        dialog.reject();
    });
    EXPECT_TRUE(m_view.Invoke("AddInventory"));
    EXPECT_TRUE(stayedOpen);
}

TEST_F(ReorderItemListXTest, DeleteRemovesTheLevelAfterYes)
{
    // The first question is declined and the row stays; the second is confirmed.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    Control<QAction>(m_view, "miDelete")->trigger();
    EXPECT_EQ(Shown().size(), 1);
    Control<QAction>(m_view, "miDelete")->trigger();
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Do you want to delete reorder item <Norrfeber> ?",
                                              "Do you want to delete reorder item <Norrfeber> ?"}));
    EXPECT_TRUE(Shown().isEmpty());
    // Looks in the table as well, since an empty grid alone would not prove that the level was
    // deleted.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM inv_reorder_levels")), 0);
}

} // namespace
} // namespace qor
