/*
 * Tests the register of external modules and the list of modules a unit offers, both on the demo
 * server. Commands are started through menus and the nodes' callbacks, and the results are read
 * from the rows shown and straight from the ext_modules table, so a stale node and a failed save
 * can be told apart. Modal handlers and scripted answers are set up before the command that needs
 * them, and answers are used in the order they were queued. Every test begins with its own world
 * and its own empty list of dialog calls.
 */
#include "AdminServerWorld.h"
#include "ComputerModule.h"
#include "AdminObjectNodes.h"
#include "ExtModuleNodes.h"
#include "ExtModuleUnitNodes.h"
#include "ModalDialogs.h"
#include "RegImport.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QLabel>
#include <gtest/gtest.h>

namespace qor {
namespace {

// "Integrated software" of the logged-in demo server.
class ExtModuleNodesTest : public ::testing::Test {
protected:
    // Finds the node by its caption and throws when it is missing, since a reference cannot say
    // "none". Setting the expanded flag by hand makes later calls skip Populate, so the tests see
    // the rows the commands themselves left behind.
    TZVExtModuleRootItem& Register()
    {
        auto* node = dynamic_cast<TZVExtModuleRootItem*>(m_world.LoggedInServer().FindChild("Integrated software"));
        if (!node)
            throw std::runtime_error("no register node");
        if (!node->Expanded()) {
            node->Populate();
            node->SetExpanded(true);
        }
        return *node;
    }

    // Gives nullptr when no row has the name, which the tests also use to prove that a module is
    // gone. The row belongs to the node, so it is looked up anew after a command that may rebuild
    // the list.
    TZVExtModuleResultItem* Row(const QString& name)
    {
        for (int i = 0; i < Register().ResultItems().Count(); ++i) {
            if (auto* row = dynamic_cast<TZVExtModuleResultItem*>(&Register().ResultItems().At(i)); row && row->Text() == name)
                return row;
        }
        return nullptr;
    }

    // Reads the record past the node and the facade; the list is empty when no module has the
    // name. The order is class id, template, casebook, mywork, minimodule, send_to.
    QVariantList Stored(const QString& name)
    {
        SqlQuery query(m_world.Db(), QStringLiteral("SELECT class_id, template, casebook, mywork, minimodule, send_to "
                                                    "FROM ext_modules WHERE name = :name"));
        query.Bind(QStringLiteral("name"), name).Exec();
        if (!query.Next())
            return {};
        QVariantList values;
        for (int i = 0; i < 6; ++i)
            values.append(query.Value(i));
        // Converting each value to text or bool makes the comparison independent of the types the
        // database driver returns; a NULL text reads as an empty one.
        return {values.at(0).toString(), values.at(1).toString(), values.at(2).toBool(),
                values.at(3).toBool(),   values.at(4).toBool(),   values.at(5).toBool()};
    }

    // Adds a module through the first menu command and checks on the way that the dialog opens
    // blank. Just the mywork box is ticked, so a stored record with flags false, true, false,
    // false shows that no flag landed in another's column.
    void AddFromMenu(const QString& name)
    {
        // The handler has to be registered before the trigger below, which opens the dialog.
        test::OnNextModal<TfrmExtModule>([name](TfrmExtModule& dialog) {
            EXPECT_TRUE(dialog.EditName->text().isEmpty());
            EXPECT_FALSE(dialog.cbCasebook->isChecked() || dialog.cbMywork->isChecked() || dialog.cbMinimodule->isChecked() ||
                         dialog.cbSendTo->isChecked());
            dialog.EditName->setText(name);
            dialog.cbMywork->setChecked(true);
            dialog.accept();
        });
        QMenu& menu = *Register().ContextMenu;
        ASSERT_EQ(menu.actions().size(), 2);
        EXPECT_EQ(menu.actions().at(0)->text(), "&New integrated software");
        EXPECT_EQ(menu.actions().at(1)->text(), "Import");
        menu.actions().at(0)->trigger();
    }

    // Runs the command of the menu with the tag the console gives it.
    static void Trigger(QMenu& menu, const char* action, const TMenuTag& tag)
    {
        // The tag names the node and the rows the command is to work on, so it is set before the
        // trigger. The command is found by object name, which does not depend on its translated
        // text.
        SetMenuTag(menu, tag);
        auto* command = menu.findChild<QAction*>(QLatin1String(action));
        ASSERT_NE(command, nullptr) << action;
        command->trigger();
    }

    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(ExtModuleNodesTest, ANewModuleKeepsEmptyTextsAndItsFlags)
{
    AddFromMenu("Dental chart");
    ASSERT_NE(Row("Dental chart"), nullptr);
    EXPECT_EQ(Stored("Dental chart"), (QVariantList{QString(), QString(), false, true, false, false}));
    // An empty call list means that adding a module showed no message.
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(ExtModuleNodesTest, AnEditShowsAndStoresEveryValue)
{
    AddFromMenu("Dental chart");
    // The handler first checks what the dialog shows of the stored module and then changes it.
    // Mywork goes from on to off while casebook and send_to go from off to on, so both directions
    // are stored; minimodule stays off. That gives true, false, false, true in the record.
    test::OnNextModal<TfrmExtModule>([](TfrmExtModule& dialog) {
        for (const char* button : {"OKBtn", "CancelBtn", "btnHelp"})
            EXPECT_NE(dialog.findChild<QPushButton*>(QLatin1String(button)), nullptr) << button;
        EXPECT_EQ(dialog.EditName->text(), "Dental chart");
        EXPECT_TRUE(dialog.cbMywork->isChecked());
        dialog.EditName->setText("Dental charts");
        dialog.EditClassID->setText("{11111111-2222-3333-4444-555555555555}");
        dialog.MemoTemplate->setPlainText("<patient id=\"$PatientID\"/>");
        dialog.cbMywork->setChecked(false);
        dialog.cbSendTo->setChecked(true);
        dialog.cbCasebook->setChecked(true);
        dialog.accept();
    });
    Register().OnResultProperties(*Row("Dental chart"));
    // The record is looked up by its new name, so a hit also proves that the rename was stored.
    EXPECT_EQ(Stored("Dental charts"),
              (QVariantList{"{11111111-2222-3333-4444-555555555555}", "<patient id=\"$PatientID\"/>", true, false, false, true}));
    EXPECT_NE(Row("Dental charts"), nullptr);
}

TEST_F(ExtModuleNodesTest, AModuleDeletedMeanwhileIsNotEditedAndAFailureIsShown)
{
    AddFromMenu("Dental chart");
    TZVExtModuleResultItem* row = Row("Dental chart");
    ASSERT_NE(row, nullptr);
    // Deletes the record behind the node's back. The node is not refreshed, so row still points to
    // a live item whose module no longer exists.
    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM ext_modules WHERE name = 'Dental chart'")).Exec();
    Register().OnResultProperties(*row);
    // The edit ends quietly: a module that has gone is not reported as a failure.
    EXPECT_TRUE(m_dialogs.Calls().empty());

    // With an unknown ticket the server refuses the call, which gives NewExtModule a failure to
    // show. The one message queued below closes it.
    Register().SetSessionTicket("no-such-ticket");
    m_dialogs.AnswerMessage(mrOk);
    test::OnNextModal<TfrmExtModule>([](TfrmExtModule& dialog) {
        dialog.EditName->setText("Scales");
        dialog.accept();
    });
    Register().NewExtModule();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Session not found");
    EXPECT_TRUE(Stored("Scales").isEmpty());
}

TEST_F(ExtModuleNodesTest, ARowExportedFromItsMenuComesBackThroughTheNodesImport)
{
    AddFromMenu("Dental chart");
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("modules.xml"));
    m_dialogs.AnswerFiles({file});
    // The export works on the rows in the tag, here the single module, and writes to the file name
    // answered above.
    Trigger(*Register().ResultItemsContextMenu, "ActionExportExtModule", {&Register(), {Row("Dental chart")}});
    ASSERT_TRUE(QFile::exists(file));

    // The module is removed from the table and the node refreshed, so that finding it later can
    // only be the work of the import.
    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM ext_modules WHERE name = 'Dental chart'")).Exec();
    Register().Refresh();
    ASSERT_EQ(Row("Dental chart"), nullptr);
    // The import uses two answers: the file to read and the OK that closes its final message.
    m_dialogs.AnswerFiles({file}).AnswerMessage(mrOk);
    test::OnNextModal<TFormRegImport>(
        [](TFormRegImport& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("ButtonImport"))->click(); });
    // The import belongs to the node and not to a row, so the tag's row list is empty.
    Trigger(*Register().ContextMenu, "ActionImportExtModule", {&Register(), {}});
    EXPECT_EQ(Stored("Dental chart"), (QVariantList{QString(), QString(), false, true, false, false}));
    EXPECT_NE(Row("Dental chart"), nullptr) << "the node is refreshed";
    // One call for the export's file choice, one for the import's file choice and one for the
    // final message make three; a message from the export would make it four.
    ASSERT_EQ(m_dialogs.Calls().size(), 3u) << "the export ends without a message";
    EXPECT_EQ(m_dialogs.Calls().back().text, "Import finished");
}

// A unit's modules: added from the register through the picker, removed by deleting the row.
TEST_F(ExtModuleNodesTest, AUnitOffersTheModulesAddedToItAndTheRegisterKeepsThoseUntilTheyAreRemoved)
{
    // Two modules are added so that one can be picked and the other left, which shows that the
    // picker's selection is respected.
    AddFromMenu("Dental chart");
    AddFromMenu("Lab viewer");
    TScopeItem& units = *m_world.LoggedInServer().FindChild("Units");
    // Child nodes are looked up after their parent has been expanded, first the units, then the
    // unit, then its modules.
    units.Snapin().Expand(units);
    auto* norrby = dynamic_cast<TZVObjectScopeItem*>(dynamic_cast<TZVScopeItem&>(units).FindChild("Vårdcentralen Norrby"));
    ASSERT_NE(norrby, nullptr);
    norrby->Snapin().Expand(*norrby);
    auto* modules = dynamic_cast<TZVExtModuleUnitRootItem*>(norrby->FindChild("Integrated software"));
    ASSERT_NE(modules, nullptr);
    modules->Snapin().Expand(*modules);
    const auto rows = [modules] { return test::RowCaptions(*modules); };
    // The demo unit may have modules of its own; they are kept to check that the picker leaves
    // them out.
    const QStringList before = rows();
    ASSERT_FALSE(before.contains("Dental chart"));
    EXPECT_FALSE(modules->OnResultProperties) << "a unit's module is edited in the register";
    EXPECT_EQ(modules->Module().ActionAdd->text(), "&New integrated software");

    QStringList offered;
    test::OnNextModal<TZVAddItemList>([&offered](TZVAddItemList& picker) {
        EXPECT_EQ(picker.windowTitle(), "Integrated software");
        const auto* label = picker.findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), "Integrated software");
        for (int i = 0; i < picker.SrcList().count(); ++i) {
            offered << picker.SrcList().item(i)->text();
            // Selects everything offered except Lab viewer, and notes each text in offered for the
            // checks after the dialog has closed.
            picker.SrcList().item(i)->setSelected(picker.SrcList().item(i)->text() != "Lab viewer");
        }
        picker.accept();
    });
    modules->Module().ActionAdd->trigger();
    EXPECT_EQ(modules->Module().ActionAdd->objectName(), "ActionAddExtModule");
    EXPECT_TRUE(offered.contains("Lab viewer"));
    for (const QString& row : before)
        EXPECT_FALSE(offered.contains(row)) << "the unit has " << row.toStdString() << " already";
    ASSERT_TRUE(rows().contains("Dental chart"));
    EXPECT_FALSE(rows().contains("Lab viewer"));
    // Looks the row up on each call, because removing or adding a module changes the list. It
    // throws when there is none, as it returns a reference.
    const auto unitRow = [modules](const QString& name) -> TResultItem& {
        for (int i = 0; i < modules->ResultItems().Count(); ++i)
            if (modules->ResultItems().At(i).Text() == name)
                return modules->ResultItems().At(i);
        throw std::runtime_error("no such module of the unit");
    };

    // A module a unit offers stays in the register.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    // Yes answers the question and OK closes the server's refusal, so the module is still stored
    // although the deletion was confirmed.
    Register().OnResultDelete(*Row("Dental chart"));
    ASSERT_FALSE(Stored("Dental chart").isEmpty());

    // The first deletion takes the No and the second the Yes. This removes only the link to the
    // unit; the register's module is still there for the steps below.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    modules->OnResultDelete(unitRow("Dental chart"));
    EXPECT_TRUE(rows().contains("Dental chart"));
    modules->OnResultDelete(unitRow("Dental chart"));
    EXPECT_FALSE(rows().contains("Dental chart"));

    // Once no unit offers it, No keeps it and Yes deletes it.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    Register().OnResultDelete(*Row("Dental chart"));
    EXPECT_NE(Row("Dental chart"), nullptr);
    Register().OnResultDelete(*Row("Dental chart"));
    EXPECT_EQ(Row("Dental chart"), nullptr);
    EXPECT_TRUE(Stored("Dental chart").isEmpty());
    const QStringList texts = m_dialogs.Texts();
    // Three rounds of two texts: question and refusal in the register, the unit's question twice,
    // then the register's question twice.
    ASSERT_EQ(texts.size(), 6);
    EXPECT_EQ(texts.at(0), "Do you want to delete external module Dental chart ?");
    EXPECT_EQ(texts.at(1), "Integrated software is used by units and can not be deleted");
    EXPECT_EQ(texts.at(2), "Do you want to remove external module Dental chart from this unit ?");
    EXPECT_EQ(texts.at(3), texts.at(2));
    EXPECT_EQ(texts.at(4), texts.at(0));
}

} // namespace
} // namespace qor
