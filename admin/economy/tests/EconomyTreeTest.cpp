/*
 * Drives the economy branch as an administrator would, through menu commands, property dialogs,
 * deletions and pickers, and checks the outcome in the tree, the database and the messages shown.
 * A test first queues its answers or a handler for the next modal dialog, then runs the command,
 * because the command does not return until its dialog is closed. Lists that are already expanded
 * are not reloaded by the lookup helpers, so a changed list without a Refresh in the test shows
 * that the command itself renewed it. Where rows are written by SQL, the test refreshes the open
 * list or opens it for the first time afterwards. The last tests draw the console into a picture
 * and send an application through a file export and import.
 */
#include "EconomyTreeFixture.h"
#include "AdminServerWorld.h"
#include "AdminViewLoader.h"
#include "CashRegisterNodes.h"
#include "CashRegisterUnits.h"
#include "CashRegisterUsers.h"
#include "ComputerModule.h"
#include "ComputerRootModule.h"
#include "EcAdminCoClass.h"
#include "EcUnitLinkNodes.h"
#include "EditCashRegister.h"
#include "EditEcModule.h"
#include "EditEcItemType.h"
#include "EditEcUnit.h"
#include "ItemTypeNodes.h"
#include "ModalDialogs.h"
#include "RegImport.h"
#include "ScreenshotInk.h"
#include "ScriptedDialogs.h"
#include "SnapinConsole.h"
#include "SqlQuery.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

TEST_F(EconomyTreeTest, TheDemoApplicationOpensIntoItsUnitsAndCashRegisters)
{
    EXPECT_EQ(ChildTexts(Root()), QStringList({"Ekonomi Norrby", "Fotvård Norrby", "Privatvård Norrby"}));
    EXPECT_EQ(Module().ApplicationType(), "STANDARD");
    EXPECT_EQ(ChildTexts(Module()),
              QStringList({kUnitCaption, "Cashregister", "Codesystem", "Patient code systems", "Itemtypes and items", "Articles",
                           "Combined articles", "Article lists", "Payment items", "Reports", "File exports",
                           "Application profiles", "Reimbursement unit price", "Fee calculation", "Summation types"}));
    EXPECT_EQ(ChildTexts(Units()), QStringList({"Inactive", "Mottagning Norrby"}));
    // "Inactive" is listed even when it has nothing below it.
    EXPECT_TRUE(ChildTexts(Child(Units(), QStringLiteral("Inactive"))).isEmpty());
    EXPECT_EQ(ChildTexts(Registers()), QStringList({"Kassa 1"}));
    EXPECT_EQ(ChildTexts(UnitsOfKassa1()), QStringList({"Mottagning Norrby"}));
    TZVScopeItem& kassa = Child(Registers(), QStringLiteral("Kassa 1"));
    EXPECT_EQ(ChildTexts(kassa), QStringList({kUnitCaption, "Units", "Users"}));
    auto& users = Child<TZVUserRootInEcCashRegItem>(kassa, QStringLiteral("Users"));
    // Users are rows in the result list and not child nodes, so the node is populated directly and
    // ChildTexts is not used.
    users.Populate();
    ASSERT_EQ(users.ResultItems().Count(), 1);
    EXPECT_EQ(users.ResultItems().At(0).Text(), "Anna Lindqvist");
    EXPECT_EQ(users.ResultItems().At(0).SubItems().value(1), "anna");
    EXPECT_EQ(Registers().ImageIndex(), 18);
    // No message box may appear from merely opening nodes.
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(EconomyTreeTest, ANewApplicationJoinsTheRootAndItsPropertiesRenameIt)
{
    // The handler is registered before the command, since the modal dialog opens and closes inside
    // Trigger.
    test::OnNextModal<TZVEditEcModule>([](TZVEditEcModule& dialog) {
        dialog.EditName->setText(QStringLiteral("Tandvård"));
        dialog.ComboBoxAppType->setCurrentText(QStringLiteral("SWEPRIVATE"));
        dialog.accept();
    });
    // The root's menu also has "Import", so the command is found by caption; TriggerNew would fail
    // on a menu with two entries.
    Trigger(Root(), QStringLiteral("New"));
    EXPECT_EQ(ChildTexts(Root()), QStringList({"Ekonomi Norrby", "Fotvård Norrby", "Privatvård Norrby", "Tandvård"}));
    auto& dental = Child<TEcModuleItem>(Root(), QStringLiteral("Tandvård"));
    EXPECT_EQ(dental.ApplicationType(), "SWEPRIVATE");
    // Two things differ from the demo application: there is no unit word before "Cash register
    // unit", and the SWEPRIVATE type adds "Agreements", which makes 16 nodes instead of 15.
    EXPECT_EQ(ChildTexts(dental), QStringList({"Cash register unit", "Cashregister", "Codesystem", "Patient code systems",
                                               "Itemtypes and items", "Articles", "Combined articles", "Article lists",
                                               "Payment items", "Reports", "File exports", "Agreements", "Application profiles",
                                               "Reimbursement unit price", "Fee calculation", "Summation types"}));

    test::OnNextModal<TZVEditEcModule>([](TZVEditEcModule& dialog) {
        EXPECT_EQ(dialog.EditName->text(), "Tandvård");
        dialog.EditName->setText(QStringLiteral("Tandvård Norrby"));
        dialog.accept();
    });
    // The root is already expanded and is not refreshed here, so the new name can show up only if
    // the command reads the list again. The old node is not used after this, as that reading may
    // replace it.
    dental.OnScopeProperties();
    EXPECT_EQ(ChildTexts(Root()), QStringList({"Ekonomi Norrby", "Fotvård Norrby", "Privatvård Norrby", "Tandvård Norrby"}));
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(EconomyTreeTest, ANewCashRegisterIsSavedWithItsSeriesAndListed)
{
    test::OnNextModal<TFormEditCashReg>([](TFormEditCashReg& dialog) {
        EXPECT_EQ(dialog.ComboBoxCash->currentText(), "Number series 1");
        EXPECT_EQ(dialog.cxDBMaskEditSerie1->text(), "0");
        dialog.EditName->setText(QStringLiteral("Kassa 2"));
        // The index counts from zero and the stored series from one: index 2 is saved as
        // invoice_serie 3. The number typed beside it, 500, therefore lands in last_number3 and
        // not in last_number2.
        dialog.ComboBoxInvoice->setCurrentIndex(2);
        dialog.cxDBMaskEditSerie2->setText(QStringLiteral("500"));
        // QLineEdit sends textEdited for typing but not for setText, so the signal is emitted by
        // hand to make the dialog see an edit.
        emit dialog.cxDBMaskEditSerie2->textEdited(QStringLiteral("500"));
        dialog.accept();
    });
    TriggerNew(Registers());
    EXPECT_EQ(ChildTexts(Registers()), QStringList({"Kassa 1", "Kassa 2"}));
    EXPECT_EQ(Stored(QStringLiteral("SELECT invoice_serie FROM ec_cash_registers WHERE name = :name"), "Kassa 2").toInt(), 3);
    EXPECT_EQ(Stored(QStringLiteral("SELECT last_number3 FROM ec_cash_registers WHERE name = :name"), "Kassa 2").toInt(), 500);
    // A cash register without a profile is stored with NULL, not 0. The two checks above have
    // already shown that the row exists.
    EXPECT_TRUE(
        Stored(QStringLiteral("SELECT ec_module_profile_id FROM ec_cash_registers WHERE name = :name"), "Kassa 2").isNull());
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(EconomyTreeTest, ACashRegisterWithSessionsStaysAndIsReportedInUse)
{
    TZVScopeItem& kassa = Child(Registers(), QStringLiteral("Kassa 1"));
    // Answers are used in the order they are queued: Yes to the question, then OK to the report
    // that the register is in use.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    EXPECT_FALSE(kassa.OnScopeDelete());
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls().at(0).text, "Do you want to delete Kassa 1 ?");
    EXPECT_EQ(m_dialogs.Calls().at(1).text, "Kassa 1 is in use and can not be deleted.");
    // A valid value means that the row is still there.
    EXPECT_TRUE(Stored(QStringLiteral("SELECT ec_cash_reg_id FROM ec_cash_registers WHERE name = :name"), "Kassa 1").isValid());
}

TEST_F(EconomyTreeTest, ACashRegisterAnotherAdministratorDeletedIsNotReportedInUse)
{
    SqlQuery(m_world.Db(),
             QStringLiteral("INSERT INTO ec_cash_registers (ec_module_id, unit_id, name) SELECT ec_module_id, unit_id, "
                            "'Kassa 2' FROM ec_cash_registers WHERE name = 'Kassa 1'"))
        .Exec();
    // The row was inserted past the tree, so the list is read again to get a node for it.
    Registers().Refresh();
    TZVScopeItem& gone = Child(Registers(), QStringLiteral("Kassa 2"));
    // Removes the row while its node stays in the tree, as happens when someone else deletes it in
    // the meantime.
    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM ec_cash_registers WHERE name = 'Kassa 2'")).Exec();
    m_dialogs.AnswerMessage(mrYes);
    // The deletion removes nothing and returns false, just as for a register in use. The
    // difference is that the question is the only message, so a false result must not be taken to
    // mean "in use".
    EXPECT_FALSE(gone.OnScopeDelete());
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().at(0).text, "Do you want to delete Kassa 2 ?");
}

TEST_F(EconomyTreeTest, AUnitInUseIsInactivatedAndStaysWithItsCashRegister)
{
    TZVScopeItem& unit = Child(Units(), QStringLiteral("Mottagning Norrby"));
    // The first Yes is for deleting, the second for the offer to inactivate instead.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrYes);
    // True means that the command did something to the unit, not that the row is gone: it remains
    // with active set to false.
    EXPECT_TRUE(unit.OnScopeDelete());
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls().at(1).text, "Mottagning Norrby is in use. Do you want to inactivate instead ?");
    EXPECT_FALSE(Stored(QStringLiteral("SELECT active FROM ec_units WHERE name = :name"), "Mottagning Norrby").toBool());
    // Units was expanded by the lookup above and would otherwise still list the unit as active.
    Units().Refresh();
    EXPECT_EQ(ChildTexts(Units()), QStringList({"Inactive"}));
    // This list is first opened here, after the change, so it proves that the link outlives the
    // inactivation.
    EXPECT_EQ(ChildTexts(UnitsOfKassa1()), QStringList({"Mottagning Norrby"}));

    // Under "Inactive" the unit keeps its own lists; the list itself offers no "New".
    TZVScopeItem& inactive = Child(Units(), QStringLiteral("Inactive"));
    EXPECT_EQ(inactive.ContextMenu, nullptr);
    EXPECT_EQ(ChildTexts(inactive), QStringList({"Mottagning Norrby"}));
    EXPECT_EQ(ChildTexts(Child(inactive, QStringLiteral("Mottagning Norrby"))).size(), 3);
}

TEST_F(EconomyTreeTest, ItemTypesAreListedByActivityAndType)
{
    // The five rows cover the sorting rule. Types 1 and 2 go below "Sub item types" while active,
    // NULL and 0 count as normal and stand in the top list, and an inactive row goes below
    // "Inactive item types" whatever its type.
    AddItemType(QStringLiteral("Extras"), 1, true);
    AddItemType(QStringLiteral("Choices"), 2, true);
    AddItemType(QStringLiteral("Old plain"), QVariant(), false);
    AddItemType(QStringLiteral("Old extras"), 1, false);
    AddItemType(QStringLiteral("Zero"), 0, true);
    // Asked before the node is expanded, when its children have not been built yet.
    EXPECT_TRUE(ItemTypes().HasChildren());
    EXPECT_EQ(ChildTexts(ItemTypes()), QStringList({"Inactive items", "Inactive item types", "Sub item types", "Besök", "Zero"}));
    // Extras comes before Choices, so the list is not alphabetical; it matches the order in which
    // the rows were added.
    EXPECT_EQ(ChildTexts(Child(ItemTypes(), QStringLiteral("Sub item types"))), QStringList({"Extras", "Choices"}));
    EXPECT_EQ(ChildTexts(Child(ItemTypes(), QStringLiteral("Inactive item types"))), QStringList({"Old plain", "Old extras"}));
    EXPECT_EQ(Child(ItemTypes(), QStringLiteral("Inactive item types")).ContextMenu, nullptr);
    TZVScopeItem& besok = Child(ItemTypes(), QStringLiteral("Besök"));
    EXPECT_EQ(ColumnCaptions(besok), QStringList({"Order", "ID", "Item", "Fee", "Reimbursement"}));
    EXPECT_EQ(RightAlignedCaptions(besok), QStringList({"Fee", "Reimbursement"}));
    EXPECT_EQ(RightAlignedCaptions(Child(ItemTypes(), QStringLiteral("Inactive items"))), QStringList({"Fee", "Reimbursement"}));
    EXPECT_EQ(besok.ImageIndex(), kImageEcRow);
    EXPECT_FALSE(besok.HasChildren());
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(EconomyTreeTest, TheMainItemTypeOfASwePrivateApplicationIsMarkedInTheTopListOnly)
{
    const QString besok = QStringLiteral("Besök");
    const int besokId = Stored(QStringLiteral("SELECT ec_item_type_id FROM ec_item_types WHERE name = :name"), besok).toInt();
    // Sets a main item type while the application is still STANDARD, to show that the id alone is
    // not enough for the mark.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE ec_modules SET ec_item_type_id = :type WHERE name = 'Ekonomi Norrby'"))
        .Bind(QStringLiteral("type"), besokId)
        .Exec();
    EXPECT_EQ(ColumnCaptions(Child(ItemTypes(), besok)).size(), 5) << "a STANDARD application marks nothing";

    MakeSwePrivateWithMainType(besokId);
    // The changed type belongs to the application, so the list of applications is read again and
    // not just the item types. Nodes are looked up anew afterwards, since earlier references may
    // no longer hold.
    Root().Refresh();
    TZVScopeItem& main = Child(ItemTypes(), QStringLiteral("Besök (Main)"));
    // The main item type has the five usual columns and four more, nine in all.
    EXPECT_EQ(ColumnCaptions(main),
              QStringList({"Order", "ID", "Item", "Fee", "Reimbursement", "Ext code", "Level", "Ack", "Filter code"}));

    // The application still points at this item type, so what takes the mark away below is the
    // list it stands in.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE ec_item_types SET active = FALSE WHERE ec_item_type_id = :id"))
        .Bind(QStringLiteral("id"), besokId)
        .Exec();
    ItemTypes().Refresh();
    // The lookup is itself a check: it throws if the caption still ends in "(Main)".
    TZVScopeItem& inactive = Child(Child(ItemTypes(), QStringLiteral("Inactive item types")), besok);
    EXPECT_EQ(ColumnCaptions(inactive).size(), 5) << "only the top list marks the main item type";
}

TEST_F(EconomyTreeTest, ANewSubItemTypeIsSavedAsASubmenuAndEditedFromItsNode)
{
    TZVScopeItem& sub = Child(ItemTypes(), QStringLiteral("Sub item types"));
    test::OnNextModal<TZVEditItemType>([](TZVEditItemType& dialog) {
        // The two submenu kinds are offered and the normal kind is not, because the new item type
        // would otherwise not belong in the list it was made from.
        EXPECT_EQ(dialog.ComboBoxType->count(), 2) << "no Normal below another item type list";
        EXPECT_EQ(dialog.ComboBoxType->currentText(), "Submenu single choice");
        EXPECT_TRUE(dialog.cxDBCheckBoxActive->isChecked());
        dialog.DBEditItemType->setText(QStringLiteral("Extras"));
        // With no normal kind in the box, index 0 is the single choice and index 1 the multi
        // select. Index 1 must be saved as type 2, so the index can't be stored as it is.
        dialog.ComboBoxType->setCurrentIndex(1);
        dialog.accept();
    });
    TriggerNew(sub, QStringLiteral("New item type"));
    EXPECT_EQ(ChildTexts(sub), QStringList({"Extras"}));
    EXPECT_EQ(Stored(QStringLiteral("SELECT type FROM ec_item_types WHERE name = :name"), "Extras").toInt(), 2);

    test::OnNextModal<TZVEditItemType>([](TZVEditItemType& dialog) {
        // Type 2 from the database has to select the second entry again, the reverse of the
        // mapping used when saving.
        EXPECT_EQ(dialog.ComboBoxType->currentText(), "Submenu multi select");
        dialog.DBEditItemType->setText(QStringLiteral("More extras"));
        dialog.accept();
    });
    Child(sub, QStringLiteral("Extras")).OnScopeProperties();
    // The list was expanded by the check before the edit, so the new name can't come from a first
    // opening.
    EXPECT_EQ(ChildTexts(sub), QStringList({"More extras"})) << "the list is read again";
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(EconomyTreeTest, AnItemTypeInUseIsInactivatedAndThenReportedInUse)
{
    TZVScopeItem& besok = Child(ItemTypes(), QStringLiteral("Besök"));
    // A No must leave the item type active. This call stays in the record, so the next two
    // messages have the indexes 1 and 2.
    m_dialogs.AnswerMessage(mrNo);
    EXPECT_FALSE(besok.OnScopeDelete());
    EXPECT_TRUE(Stored(QStringLiteral("SELECT active FROM ec_item_types WHERE name = :name"), "Besök").toBool());

    // The same node is deleted again, now with Yes to the deletion and Yes to the offer to
    // inactivate.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrYes);
    EXPECT_TRUE(besok.OnScopeDelete());
    ASSERT_EQ(m_dialogs.Calls().size(), 3u);
    EXPECT_EQ(m_dialogs.Calls().at(1).text, "Do you want to delete Besök ?");
    EXPECT_EQ(m_dialogs.Calls().at(2).text, "Besök is in use. Do you want to inactivate instead ?");
    EXPECT_FALSE(Stored(QStringLiteral("SELECT active FROM ec_item_types WHERE name = :name"), "Besök").toBool());

    ItemTypes().Refresh();
    EXPECT_EQ(ChildTexts(ItemTypes()), QStringList({"Inactive items", "Inactive item types", "Sub item types"}));
    TZVScopeItem& inactive = Child(Child(ItemTypes(), QStringLiteral("Inactive item types")), QStringLiteral("Besök"));
    // An item type that is already inactive gets no offer to inactivate, just the report that it
    // is in use, which is answered with OK. The result is then false, as nothing was changed.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    EXPECT_FALSE(inactive.OnScopeDelete());
    ASSERT_EQ(m_dialogs.Calls().size(), 5u);
    EXPECT_EQ(m_dialogs.Calls().at(4).text, "Besök is in use and can not be deleted.");
}

TEST_F(EconomyTreeTest, AnUnusedItemTypeIsDeleted)
{
    // Active and without a type, so it stands directly in the top list. No row refers to it, and
    // one Yes is enough.
    AddItemType(QStringLiteral("Spare"), QVariant(), true);
    m_dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(Child(ItemTypes(), QStringLiteral("Spare")).OnScopeDelete());
    EXPECT_FALSE(Stored(QStringLiteral("SELECT ec_item_type_id FROM ec_item_types WHERE name = :name"), "Spare").isValid());
    EXPECT_EQ(m_dialogs.Calls().size(), 1u);
}

TEST_F(EconomyTreeTest, AUnitIsUnlinkedFromACashRegisterAndLinkedAgainFromThePicker)
{
    TEcUnitByCashRegRootItem& units = UnitsOfKassa1();
    // Deleting the node here removes the link and asks nothing; the check for no messages at the
    // end of the test covers this step too.
    EXPECT_TRUE(Child(units, QStringLiteral("Mottagning Norrby")).OnScopeDelete());
    units.Refresh();
    EXPECT_TRUE(ChildTexts(units).isEmpty());
    EXPECT_EQ(ChildTexts(Units()), QStringList({"Inactive", "Mottagning Norrby"})) << "the unit itself stays";

    test::OnNextModal<TZVAddItems>([](TZVAddItems& picker) {
        EXPECT_EQ(picker.windowTitle(), "Add cash register unit");
        // The picker offers units that are not linked yet. After the unlinking that is the one
        // unit of the application.
        ASSERT_EQ(picker.SrcList().count(), 1);
        picker.SrcList().item(0)->setSelected(true);
        picker.accept();
    });
    TriggerNew(units);
    // The list is open and not refreshed by the test, so the picker's command has to renew it.
    EXPECT_EQ(ChildTexts(units), QStringList({"Mottagning Norrby"}));
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(EconomyTreeTest, ACashRegistersCareUnitIsListedAndMovedFromTheCashRegister)
{
    auto& careUnits = Child<TZVUnitRootInEcCashRegItem>(Child(Registers(), QStringLiteral("Kassa 1")), QStringLiteral("Units"));
    // The care unit is a result row. The node is populated and marked expanded by hand, as the
    // lookup opens a parent but not the node it returns.
    careUnits.Populate();
    careUnits.SetExpanded(true);
    ASSERT_EQ(careUnits.ResultItems().Count(), 1);
    EXPECT_EQ(careUnits.ResultItems().At(0).Text(), "Vårdcentralen Norrby");

    QString chosen;
    // The name is caught by reference because the handler runs inside TriggerNew and the checks
    // after it need the choice.
    test::OnNextModal<TZVAddItems>([&chosen](TZVAddItems& picker) {
        ASSERT_GT(picker.SrcList().count(), 0);
        for (int i = 0; i < picker.SrcList().count(); ++i)
            EXPECT_NE(picker.SrcList().item(i)->text(), "Vårdcentralen Norrby") << "the register's unit is not offered";
        chosen = picker.SrcList().item(0)->text();
        picker.SrcList().item(0)->setSelected(true);
        picker.accept();
    });
    TriggerNew(careUnits, QStringLiteral("Add unit"));
    // The count is the same before and after, because the chosen unit takes the place of the old
    // one: the register row has a single unit_id, which the query below reads back.
    ASSERT_EQ(careUnits.ResultItems().Count(), 1) << "a cash register stands at one care unit";
    EXPECT_EQ(careUnits.ResultItems().At(0).Text(), chosen);
    EXPECT_EQ(Stored(QStringLiteral("SELECT u.name FROM ec_cash_registers r JOIN units u ON u.unit_id = r.unit_id "
                                    "WHERE r.name = :name"),
                     QStringLiteral("Kassa 1"))
                  .toString(),
              chosen);

    // Yes confirms the removal, and OK closes the second message. The row stays even though the
    // removal was confirmed.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    careUnits.OnResultDelete(careUnits.ResultItems().At(0));
    EXPECT_EQ(careUnits.ResultItems().Count(), 1) << "the register keeps its one unit";
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to remove unit %1 ?").arg(chosen));
}

TEST_F(EconomyTreeTest, AUnitsCareProvidersAndCareUnitsAreKeptUnderTheUnitOnly)
{
    TZVScopeItem& unit = Child(Units(), QStringLiteral("Mottagning Norrby"));
    EXPECT_EQ(ChildTexts(unit), QStringList({"Tied Qor units", "Responsible care provider", "Main items"}));
    auto& owners = Child<TEcUnitLinkRootItem>(unit, QStringLiteral("Responsible care provider"));
    auto& tied = Child<TEcUnitLinkRootItem>(unit, QStringLiteral("Tied Qor units"));
    // Both lists keep their links as result rows, so they are loaded here before the rows are
    // counted.
    for (TEcUnitLinkRootItem* list : {&owners, &tied}) {
        list->Populate();
        list->SetExpanded(true);
    }
    EXPECT_EQ(test::ResultRowTexts(tied, QStringLiteral("|")), QStringList({"Vårdcentralen Norrby"}));
    ASSERT_EQ(owners.ResultItems().Count(), 1);
    EXPECT_EQ(owners.ResultItems().At(0).ImageIndex(), 4);

    test::OnNextModal<TZVAddItems>([](TZVAddItems& picker) {
        ASSERT_GT(picker.SrcList().count(), 0);
        for (int i = 0; i < picker.SrcList().count(); ++i)
            EXPECT_NE(picker.SrcList().item(i)->text(), "Vårdcentralen Norrby") << "a tied unit is not offered";
        // Adds one row to the one already tied, which gives the two expected below. Unlike the
        // care unit of a cash register, a tied unit doesn't replace the one before.
        picker.SrcList().item(0)->setSelected(true);
        picker.accept();
    });
    TriggerNew(tied);
    EXPECT_EQ(tied.ResultItems().Count(), 2);
    // The lists go from 2 to 1 and from 1 to 0 without a refresh from the test. Neither removal
    // asks a question, which is why the message further down is the first on record.
    tied.OnResultDelete(tied.ResultItems().At(0));
    owners.OnResultDelete(owners.ResultItems().At(0));
    EXPECT_EQ(tied.ResultItems().Count(), 1);
    EXPECT_EQ(owners.ResultItems().Count(), 0);

    // Under the unit of a cash register the lists have no New and only point to the unit.
    TZVScopeItem& ofKassa = Child(UnitsOfKassa1(), QStringLiteral("Mottagning Norrby"));
    auto& tiedOfKassa = Child<TEcUnitLinkRootItem>(ofKassa, QStringLiteral("Tied Qor units"));
    EXPECT_EQ(tiedOfKassa.ContextMenu, nullptr);
    // This is another node for the same unit, loaded after the changes above, so it shows the one
    // row that is left.
    tiedOfKassa.Populate();
    ASSERT_EQ(tiedOfKassa.ResultItems().Count(), 1);
    m_dialogs.AnswerMessage(mrOk);
    // The properties command opens no editor from here but tells the user where the codes are
    // edited.
    tiedOfKassa.OnResultProperties(tiedOfKassa.ResultItems().At(0));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().at(0).text, "Edit Qor Unit codes from the cash register main node under application");
}

// The console on the economy units of the demo application, saved as economy-tree.png.
TEST_F(EconomyTreeTest, TheConsoleShowsTheEconomyTree)
{
    // The path leads to no library, so the console has to work here without views loaded from one.
    TAdminViewLoader views(QStringLiteral("/nonexistent/libqoradminx.so"));
    TSnapinConsole console(m_world.Snapin(), views);
    console.setWindowTitle("Qor Administration");
    QTreeWidget* tree = console.ScopeTree();
    TZVComputerItem& server = m_world.LoggedInServer();
    // The nodes have different classes, and the casts give the list one common type. Parents come
    // before their children, so that the way down is open when an item is looked up.
    for (TScopeItem* node :
         {static_cast<TScopeItem*>(&m_world.Root()), static_cast<TScopeItem*>(&server), static_cast<TScopeItem*>(&Root()),
          static_cast<TScopeItem*>(&Module()), static_cast<TScopeItem*>(&Registers())}) {
        ASSERT_NE(console.TreeItemOf(*node), nullptr);
        tree->expandItem(console.TreeItemOf(*node));
    }
    // Selecting the node fills the result list with its children, which are checked before the
    // picture is taken.
    tree->setCurrentItem(console.TreeItemOf(Units()));
    console.resize(900, 560);
    console.show();

    ASSERT_EQ(console.ResultList()->topLevelItemCount(), 2);
    EXPECT_EQ(console.ResultList()->topLevelItem(0)->text(0), "Inactive");
    EXPECT_EQ(console.ResultList()->topLevelItem(1)->text(0), "Mottagning Norrby");
    const QImage picture = console.grab().toImage();
    EXPECT_TRUE(picture.save(QDir::current().filePath("economy-tree.png"), "PNG"));
    // The picture covers the whole console, so the tree's corner is converted to the console's
    // coordinates before its area is measured.
    const QRect treeArea(tree->mapTo(&console, QPoint(0, 0)), tree->size());
    // More than 500 pixels must differ from the tree's background, which an empty tree area would
    // not reach.
    EXPECT_GT(test::InkPixels(picture, treeArea, tree->palette().color(QPalette::Base)), 500);
}

} // namespace
TEST_F(EconomyTreeTest, TheApplicationsMenuExportsItWholeAndTheRootsImportDoesNotOfferAKnownName)
{
    // The folder is removed with this object at the end of the test, so it has to live through
    // both the export and the import.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("application.xml"));
    // The export asks for a file name, and the answer must be waiting before the command runs.
    m_dialogs.AnswerFiles({file});
    Trigger(Module(), QStringLiteral("Export complete application"));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray xml = written.readAll();
    EXPECT_TRUE(xml.contains("<RegEcModule>")) << xml.left(300).toStdString();
    EXPECT_TRUE(xml.contains("<Name>Ekonomi Norrby</Name>"));

    // The same file is now the answer to the import's question, and OK is for the closing message
    // "Import finished".
    m_dialogs.AnswerFiles({file}).AnswerMessage(mrOk);
    test::OnNextModal<TFormRegImport>([](TFormRegImport& dialog) {
        // The list is found by its object name, so renaming the widget would make this lookup
        // return null.
        const QListWidgetItem* line = dialog.findChild<QListWidget*>(QStringLiteral("lbRegister"))->item(0);
        EXPECT_EQ(line->text(), "Economy application: Ekonomi Norrby");
        // The application's name is already in the database, so its line is shown but not ticked.
        EXPECT_EQ(line->checkState(), Qt::Unchecked);
        // Imports with the line left unticked. The import still reports that it finished, and the
        // count below stays at 1, so no second application of that name was made.
        dialog.ButtonImportClick();
    });
    Trigger(Root(), QStringLiteral("Import"));
    EXPECT_EQ(m_dialogs.Texts().last(), "Import finished");
    EXPECT_EQ(Stored(QStringLiteral("SELECT COUNT(*) FROM ec_modules WHERE name = :name"), QStringLiteral("Ekonomi Norrby")), 1);
}

} // namespace qor
