/*
 * Drives the time series nodes of the console tree through their actions and checks the result in
 * rows, child nodes and tables. A modal dialog is handled by a function queued with OnNextModal
 * before the action that opens it, and a message box by an answer queued in m_dialogs. The
 * fixture's helpers find nodes by caption from the server down, and gtest builds a new fixture,
 * with its own world and dialogs, for each test. The last test builds the analysis dialog directly
 * instead of going through a node.
 */
#include "AddItemsPicks.h"
#include "AdminFacades.h"
#include "AdminServerWorld.h"
#include "AdminTimeSerieFacade.h"
#include "CatalogueTestNodes.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditTimeSerie.h"
#include "ListWidgetCaptions.h"
#include "ModalDialogs.h"
#include "RegisterDialogs.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "TimeSerieNodes.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Child;
using test::ChildTexts;
using test::ChooseAndAccept;
using test::Expand;
using test::ListCaptions;
using test::Offered;
using test::ResultRowTexts;
using test::RowCaptions;
using test::Trigger;

// The demo's templates "Blood values" and "Vital signs" of primary care and "Growth" of child
// health, whose rows "Body weight" and "Temperature" stand in "Vital signs" too.
class TimeSerieNodesTest : public ::testing::Test {
protected:
    // The lookup starts at the server on each call, so a call made after a dialog finds the node
    // that stands in the tree then, not one remembered from before.
    TZVTimeSerieRootItem& Root()
    {
        auto& registers = Child<TZVScopeItem>(m_world.LoggedInServer(), "Registers");
        return Child<TZVTimeSerieRootItem>(registers, "Time Series");
    }
    TZVTSTemplateRootItem& Templates() { return Child<TZVTSTemplateRootItem>(Root(), "Templates"); }
    TZVTSRowRootItem& RowTypes() { return Child<TZVTSRowRootItem>(Root(), "Row types"); }
    TZVTSTemplateItem& Template(const QString& name) { return Child<TZVTSTemplateItem>(Templates(), name); }
    // Unlike the catalogue under "Registers", this node hangs below one casebook type, so the
    // type's caption is part of the path.
    TZVJournalTimeSerieRootItem& JournalTemplates(const QString& journalType)
    {
        auto& types = Child<TZVScopeItem>(m_world.LoggedInServer(), "Casebook types");
        return Child<TZVJournalTimeSerieRootItem>(Child<TZVScopeItem>(types, journalType), "Time serie templates");
    }

    // A caption may stand in the row's text or in its first sub item, because a template's rows
    // have their sort order as text. Row(growth, "Length") thus finds the row "001|Length|" by its
    // sub item. The first match wins, and value(0) gives an empty string for a row without sub
    // items. A missing row throws, as a reference cannot be null.
    TResultItem& Row(TScopeItem& node, const QString& caption)
    {
        for (int i = 0; i < node.ResultItems().Count(); ++i)
            if (node.ResultItems().At(i).Text() == caption || node.ResultItems().At(i).SubItems().value(0) == caption)
                return node.ResultItems().At(i);
        throw Exception(QStringLiteral("no row %1").arg(caption));
    }

    // Each stored item of the row as its kind letter or term name or analysis, in order.
    QStringList StoredItems(const QString& rowName)
    {
        // COALESCE takes the first column that is not null, so each item yields one text whichever
        // kind it is. The LEFT JOINs keep items that refer to no term, such as a growth letter or
        // a free analysis, which an inner join would drop.
        SqlQuery query(m_world.Db(), QStringLiteral("SELECT COALESCE(i.growth, m.term_name, k.term_name, i.analysis) "
                                                    "FROM ts_row_items i JOIN ts_rows r ON r.row_id = i.row_id "
                                                    "LEFT JOIN terms m ON m.term_id = i.measurement_item "
                                                    "LEFT JOIN terms k ON k.term_id = i.keyword_term_id "
                                                    "WHERE r.name = :name ORDER BY i.item_id"));
        query.Bind(QStringLiteral("name"), rowName).Exec();
        QStringList items;
        while (query.Next())
            items << query.Value(0).toString();
        return items;
    }

    // The world is declared before the dialogs, so it is constructed first and destroyed last.
    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(TimeSerieNodesTest, TemplatesShowTheirRowsInOrderAndInactiveOnesAnotherImage)
{
    // The flag is changed before the test looks up its first node, so no node read earlier can
    // hold the old value. Image 14 is then expected for the inactive template and 13 for an active
    // one.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE ts_groups SET active = FALSE WHERE name = 'Blood values'")).Exec();
    EXPECT_EQ(ChildTexts(Root()), (QStringList{"Templates", "Row types"}));
    EXPECT_EQ(ChildTexts(Templates()), (QStringList{"Blood values", "Growth", "Vital signs"}));
    EXPECT_EQ(Template("Blood values").ImageIndex(), 14);
    EXPECT_EQ(Template("Growth").ImageIndex(), 13);
    EXPECT_EQ(Template("Growth").SubItems(), QStringList{"A child's weight, length and temperature"});
    // The text is the position padded to three digits, counted from 000. The "|" at the end is
    // followed by the third column, which is empty for these rows.
    EXPECT_EQ(ResultRowTexts(Template("Growth"), "|"), (QStringList{"000|Body weight|", "001|Length|", "002|Temperature|"}));
    ASSERT_EQ(Template("Growth").Columns.size(), 3);
    EXPECT_EQ(Template("Growth").Columns[0].Caption, "Sort order");
    EXPECT_EQ(RowCaptions(RowTypes()).size(), 8) << "a row of two templates is one row";
    EXPECT_TRUE(RowCaptions(RowTypes()).contains("Body weight"));
}

TEST_F(TimeSerieNodesTest, ANewTemplateStartsActiveAndIsSavedWithTheDialogsValues)
{
    // The handler is queued first because the dialog opens while the action runs, and the checks
    // need it open.
    test::OnNextModal<TZVEditRegName>([](TZVEditRegName& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Time serie template");
        EXPECT_TRUE(dialog.DBCheckBoxActive->isChecked());
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOK"));
        EXPECT_FALSE(ok->isEnabled());
        dialog.DBEditName->setText(QStringLiteral("Kidney"));
        dialog.DBMemoDesc->setPlainText(QStringLiteral("Renal values"));
        dialog.DBCheckBoxActive->setChecked(false);
        EXPECT_TRUE(ok->isEnabled());
        ok->click();
    });
    Trigger(Templates(), Templates().ActionNew());
    EXPECT_EQ(ChildTexts(Templates()), (QStringList{"Blood values", "Growth", "Kidney", "Vital signs"}));
    // The template was saved with Active cleared, so it gets the inactive image at once. The
    // second dialog must then show the stored name and flag, and setting the flag brings the image
    // to 13.
    EXPECT_EQ(Template("Kidney").ImageIndex(), 14);
    EXPECT_EQ(Template("Kidney").SubItems(), QStringList{"Renal values"});

    test::OnNextModal<TZVEditRegName>([](TZVEditRegName& dialog) {
        EXPECT_EQ(dialog.DBEditName->text(), "Kidney");
        EXPECT_FALSE(dialog.DBCheckBoxActive->isChecked());
        dialog.DBCheckBoxActive->setChecked(true);
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    Template("Kidney").OnScopeProperties();
    EXPECT_EQ(Template("Kidney").ImageIndex(), 13);
}

TEST_F(TimeSerieNodesTest, RowsJoinATemplatesEndMoveAndLeaveItWithoutBeingDeleted)
{
    TZVTSTemplateItem& growth = Template("Growth");
    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Add row types");
        const QStringList offered = Offered(dialog);
        EXPECT_FALSE(offered.contains("Length")) << "held already";
        ChooseAndAccept(dialog, {"Hb", "CRP"});
    });
    Trigger(growth, growth.ActionAddRow());
    // mid(3) skips the rows 000 to 002 that the template had before.
    EXPECT_EQ(ResultRowTexts(growth, "|").mid(3), (QStringList{"003|CRP|C-reactive protein", "004|Hb|Haemoglobin"}))
        << "list order, after the three rows held";

    // The move acts on the row named in the menu's tag, so the test sets node and row itself, as
    // no click in a list does it here. Hb stands at index 4 and is expected at index 3 afterwards,
    // with still five rows.
    SetMenuTag(*growth.ResultItemsContextMenu, {&growth, {&Row(growth, "Hb")}});
    growth.ActionMoveUp()->trigger();
    EXPECT_EQ(RowCaptions(growth).size(), 5);
    EXPECT_EQ(growth.ResultItems().At(3).SubItems().value(0), "Hb");

    // The answers are used in the order they are queued: No for the first deletion, which leaves
    // five rows, and Yes for the second, which leaves four. The text at index 1 is therefore the
    // second question.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    growth.OnResultDelete(Row(growth, "Length"));
    EXPECT_EQ(growth.ResultItems().Count(), 5) << "answered No";
    growth.OnResultDelete(Row(growth, "Length"));
    EXPECT_EQ(m_dialogs.Texts().value(1), "Do you want to remove row: Length ?");
    EXPECT_EQ(growth.ResultItems().Count(), 4);
    EXPECT_TRUE(RowCaptions(RowTypes()).contains("Length")) << "still a row type";
}

TEST_F(TimeSerieNodesTest, DeletingATemplateAsksAndKeepsItsRows)
{
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    // The return value tells whether the template was deleted, so No gives false and Yes gives
    // true.
    EXPECT_FALSE(Template("Growth").OnScopeDelete());
    EXPECT_TRUE(Template("Growth").OnScopeDelete());
    EXPECT_EQ(m_dialogs.Texts().value(0), "Do you want to delete template: Growth ?");
    Expand(Templates());
    EXPECT_EQ(ChildTexts(Templates()), (QStringList{"Blood values", "Vital signs"}));
    // "Length" is the telling row: the other two rows of "Growth" also stand in "Vital signs", so
    // they could remain for that reason alone.
    EXPECT_TRUE(RowCaptions(RowTypes()).contains("Length"));
}

TEST_F(TimeSerieNodesTest, ACasebookTypeIsGivenTemplatesActiveOrNotAndLosesThemAgain)
{
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE ts_groups SET active = FALSE WHERE name = 'Growth'")).Exec();
    TZVJournalTimeSerieRootItem& primary = JournalTemplates("Primary care");
    EXPECT_EQ(primary.ImageIndex(), -1);
    EXPECT_EQ(RowCaptions(primary), (QStringList{"Blood values", "Vital signs"}));
    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Add Time Serie template");
        // Only what the casebook type lacks is offered, and "Growth" is offered although it was
        // made inactive above.
        EXPECT_EQ(Offered(dialog), QStringList{"Growth"});
        ChooseAndAccept(dialog, {"Growth"});
    });
    Trigger(primary, primary.ActionNew());
    EXPECT_EQ(RowCaptions(primary), (QStringList{"Blood values", "Growth", "Vital signs"}));

    m_dialogs.AnswerMessage(mrYes);
    primary.OnResultDelete(Row(primary, "Growth"));
    // The whole list of texts is compared, so adding the template must not have asked anything.
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"Do you want to remove template Growth ?"});
    EXPECT_EQ(RowCaptions(primary), (QStringList{"Blood values", "Vital signs"}));
    EXPECT_TRUE(ChildTexts(Templates()).contains("Growth")) << "still in the catalogue";
}

// Covers a new row from the empty dialog to the tables. The name is filled from the first item
// only, and the row's items are stored in an order that does not follow the clicks.
TEST_F(TimeSerieNodesTest, ANewRowTakesItsFirstItemsNameAndWritesItsItemsInOrder)
{
    TZVTSRowRootItem& rows = RowTypes();
    test::OnNextModal<TZVEditTimeSerieRow>([](TZVEditTimeSerieRow& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit Time serie row");
        EXPECT_FALSE(dialog.btnOK->isEnabled());
        EXPECT_EQ(dialog.cbType->currentText(), "");
        // The picker opens on top of the row dialog, so its handler is queued from inside the
        // outer one, just before the click that opens it.
        test::OnNextModal<TZVAddItemList>([](TZVAddItemList& picker) {
            EXPECT_EQ(picker.windowTitle(), "Add measurement");
            ChooseAndAccept(picker, {"Pulse"});
        });
        dialog.btnAddMea->click();
        EXPECT_EQ(dialog.EditName->text(), "Pulse");
        dialog.cbBMI->setChecked(true);
        dialog.cbLength->setChecked(true);
        EXPECT_EQ(dialog.EditName->text(), "Pulse") << "the first name stays";
        dialog.cbType->setCurrentIndex(2);
        dialog.btnOK->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // The dialog object still exists after OK has ended it, so its result and the id of the
        // saved row can be read here.
        EXPECT_GT(dialog.RowID(), 0);
    });
    Trigger(rows, rows.ActionNew());
    EXPECT_TRUE(RowCaptions(rows).contains("Pulse"));
    // Pulse was added first and BMI ticked before length, yet the stored order is length, BMI,
    // measurement. The order comes from the saving and not from the user's steps.
    EXPECT_EQ(StoredItems("Pulse"), (QStringList{"L", "B", "Pulse"}));
    // The stored type equals the index chosen in the combo box, 2.
    EXPECT_EQ(SqlQuery(m_world.Db(), QStringLiteral("SELECT row_type FROM ts_rows WHERE name = 'Pulse'")).ExecScalar().toInt(),
              2);
}

TEST_F(TimeSerieNodesTest, SavingARowRewritesAllItsItems)
{
    TZVTSRowRootItem& rows = RowTypes();
    test::OnNextModal<TZVEditTimeSerieRow>([](TZVEditTimeSerieRow& dialog) {
        EXPECT_EQ(dialog.EditName->text(), "Body weight");
        EXPECT_EQ(dialog.cbType->currentText(), "Weight");
        EXPECT_TRUE(dialog.cbWeigth->isChecked());
        EXPECT_EQ(ListCaptions(*dialog.ListBoxKeyWord), QStringList{"Body weight"});
        test::OnNextModal<TZVAddItemList>([](TZVAddItemList& picker) {
            EXPECT_EQ(picker.windowTitle(), "Add keywords");
            EXPECT_FALSE(Offered(picker).contains("Body weight")) << "in the list";
            EXPECT_TRUE(Offered(picker).contains("Blood pressure"));
            // Only the offered names matter here, so the picker is cancelled and the keyword list
            // stays as it was.
            picker.reject();
        });
        dialog.btnAddKey->click();
        dialog.ListBoxKeyWord->setCurrentRow(0);
        dialog.btnRemoveKey->click();
        // The first text is added, the second differs from it only in case and the third is empty,
        // so one entry remains after three clicks.
        for (const char* typed : {"B-Hemoglobin", "b-hemoglobin", ""}) {
            dialog.EditAnalysis->setText(QLatin1String(typed));
            dialog.btnAddFreeAna->click();
        }
        EXPECT_EQ(ListCaptions(*dialog.ListBoxAnalysis), QStringList{"B-Hemoglobin"})
            << "a text held in another case, an empty one";
        dialog.btnOK->click();
    });
    rows.OnResultProperties(Row(rows, "Body weight"));
    // The removed keyword is gone from the table, the weight box was left ticked and keeps its
    // "W", and the new analysis follows it. The row is still found as "Body weight", so removing
    // the keyword of that name did not rename it.
    EXPECT_EQ(StoredItems("Body weight"), (QStringList{"W", "B-Hemoglobin"}));
}

TEST_F(TimeSerieNodesTest, TheAnalysisDialogOffersTheRegistersAnalysesTheRowLacks)
{
    const auto& server = m_world.LoggedInServer();
    // The last argument holds the analyses the row already has. It is given in lower case to show
    // that the comparison with the register's "P-Glukos" ignores case.
    TZVAddLabAnalysis dialog(server.GetServerName(), server.GetSessionTicket(), {QStringLiteral("p-glukos")});
    dialog.LoadRegisters();
    ASSERT_GE(dialog.cmbRegister->count(), 2);
    EXPECT_EQ(dialog.cmbRegister->itemText(0), "Klinisk kemi");
    const QStringList offered = ListCaptions(*dialog.lbItems);
    EXPECT_TRUE(offered.contains("B-Hemoglobin"));
    EXPECT_FALSE(offered.contains("P-Glukos")) << "held, in another case";
    dialog.accept();
    // Rejected is also the result of a dialog that has not been closed, so this shows that
    // accept() without a selection does not end the dialog as accepted.
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "nothing chosen";
    EXPECT_TRUE(dialog.Result().isEmpty());
    dialog.lbItems->item(0)->setSelected(true);
    dialog.accept();
    EXPECT_EQ(dialog.Result(), QStringList{dialog.lbItems->item(0)->text()});
}

} // namespace
} // namespace qor
