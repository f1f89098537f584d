/*
 * Runs the share nodes and the share dialog against a demo server and checks the tree, the
 * database and the messages shown. Most tests insert rows with SQL, load them through Root and
 * then trigger a menu action or node callback. Modal dialogs block, so the handler for the next
 * dialog and the answers to messages must be set up before the action that opens them. The last
 * test uses a world of its own to see the demo's shares, which the fixture deletes.
 */
#include "AdminServerWorld.h"
#include "Captions.h"
#include "ComputerModule.h"
#include "EditShare.h"
#include "JournalTypeNodes.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "ShareNodes.h"
#include "SqlQuery.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

// "text | sub items" of each child of the node.
QStringList ChildTexts(const TScopeItem& node)
{
    // A share "Lab" with one sub item gives "Lab | " and the module caption, so one comparison
    // covers both columns and the order of the nodes.
    QStringList children;
    for (int i = 0; i < node.ScopeItems().Count(); ++i) {
        const TScopeItem& child = node.ScopeItems().At(i);
        children << (QStringList{child.Text()} + child.SubItems()).join(" | ");
    }
    return children;
}

// Clicks the real button, so the checks in OkClicked run; calling accept() would skip them.
void ClickOk(TZVEditShare& dialog)
{
    dialog.findChild<QPushButton*>("btnOK")->click();
}

// The shares root below the logged-in demo server.
class ShareNodesTest : public ::testing::Test {
protected:
    // The tests' own shares, without the demo's.
    void SetUp() override
    {
        // The links go first, as they refer to the shares deleted next.
        SqlQuery(m_world.Db(), "DELETE FROM share_journal_types").Exec();
        SqlQuery(m_world.Db(), "DELETE FROM shares").Exec();
    }

    // Refreshes on each call, so shares inserted before it are listed; call it after AddShare. The
    // reference is to the node in the world's own tree.
    TZVShareRootItem& Root()
    {
        auto* root = dynamic_cast<TZVShareRootItem*>(m_world.LoggedInServer().FindChild("Shared modules"));
        if (!root)
            throw std::runtime_error("no shares root");
        root->SetExpanded(true);
        root->Refresh();
        return *root;
    }

    int AddShare(const QString& name, int moduleId)
    {
        SqlQuery(m_world.Db(), "INSERT INTO shares (share_name, module_id) VALUES (:name, :module)")
            .Bind("name", name)
            .Bind("module", moduleId)
            .Exec();
        // The highest id is taken as that of the row just inserted, which relies on ids growing
        // with each insert.
        return SqlQuery(m_world.Db(), "SELECT MAX(share_id) FROM shares").ExecScalar().toInt();
    }

    // Each share becomes its name and module id, as in "Lab 3", in order of id and not in the
    // order of the tree.
    QStringList StoredShares()
    {
        SqlQuery query(m_world.Db(), "SELECT share_name, module_id FROM shares ORDER BY share_id");
        query.Exec();
        QStringList shares;
        while (query.Next())
            shares << QStringLiteral("%1 %2").arg(query.Value(0).toString()).arg(query.Value(1).toInt());
        return shares;
    }

    // Comparing this count before and after an action shows whether it was recorded as an
    // administrative event, even when the share rows look the same.
    int EventCount() { return SqlQuery(m_world.Db(), "SELECT COUNT(*) FROM admin_events").ExecScalar().toInt(); }

    // Looks the node up by position each time; tests call it again after a refresh instead of
    // keeping an old reference. A node of another class makes the cast throw.
    TZVShareScopeItem& ShareNode(TZVShareRootItem& root, int index)
    {
        return dynamic_cast<TZVShareScopeItem&>(root.ScopeItems().At(index));
    }

    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(ShareNodesTest, TheRootListsTheSharesWithTheirModules)
{
    AddShare("Lab", 1);
    AddShare("Xray", 2);
    TZVShareRootItem& root = Root();
    EXPECT_EQ(ChildTexts(root), (QStringList{"Lab | " + JournalModuleCaption(1), "Xray | " + JournalModuleCaption(2)}));
    ASSERT_EQ(root.Columns.size(), 2);
    EXPECT_EQ(root.Columns.at(1).Caption, "Module");
    ASSERT_EQ(root.ContextMenu->actions().size(), 1);
    EXPECT_EQ(root.ContextMenu->actions().at(0)->text(), "New shared module");
}

TEST_F(ShareNodesTest, ANewShareNeedsANameAndAModuleAndJoinsTheRoot)
{
    TZVShareRootItem& root = Root();
    // One answer for each of the two refusals expected below: no name, then no module.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    test::OnNextModal<TZVEditShare>([](TZVEditShare& dialog) {
        EXPECT_EQ(dialog.ComboModule->count(), 31);
        // A new share has no module yet, so nothing is selected although the list is filled.
        EXPECT_EQ(dialog.ComboModule->currentIndex(), -1);
        // The first OK meets an empty name and gives the first message.
        ClickOk(dialog);
        dialog.EditShareName->setText("Lab");
        // setText does not emit textEdited, so the signal is sent by hand; without it the text
        // would show in the field but never reach the record.
        emit dialog.EditShareName->textEdited("Lab");
        // The second OK passes the name check and stops at the missing module.
        ClickOk(dialog);
        // A refused OK must leave the dialog open, or the input would be lost.
        EXPECT_TRUE(dialog.isVisible());
        dialog.ComboModule->setCurrentIndex(dialog.IndexOfModule(3));
        // setCurrentIndex does not emit activated either, so the module id is written to the
        // record only through this signal.
        emit dialog.ComboModule->activated(dialog.IndexOfModule(3));
        ClickOk(dialog);
    });
    root.ContextMenu->actions().at(0)->trigger();
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "You must supply a name.");
    EXPECT_EQ(m_dialogs.Calls()[1].text, "You must choose a module");
    EXPECT_EQ(StoredShares(), QStringList{"Lab 3"});
    // The root is not refreshed by the test, so this node comes from the AddShares call that
    // follows the save.
    ASSERT_EQ(root.ScopeItems().Count(), 1);
    EXPECT_EQ(root.ScopeItems().At(0).Text(), "Lab");
}

TEST_F(ShareNodesTest, OkWithoutAChangeSavesNothingAndAChangeRefreshesTheRoot)
{
    AddShare("Lab", 3);
    TZVShareRootItem& root = Root();
    // Taken before the dialog opens, to show that OK without a change is not recorded as an event.
    const int events = EventCount();
    test::OnNextModal<TZVEditShare>([](TZVEditShare& dialog) {
        EXPECT_EQ(dialog.EditShareName->text(), "Lab");
        EXPECT_EQ(dialog.ComboModule->currentIndex(), dialog.IndexOfModule(3));
        // Nothing was edited, so the record is still in Browse and OK closes the dialog as
        // cancelled, before any save.
        ClickOk(dialog);
    });
    ShareNode(root, 0).OnScopeProperties();
    EXPECT_EQ(EventCount(), events);

    test::OnNextModal<TZVEditShare>([](TZVEditShare& dialog) {
        dialog.EditShareName->setText("Imaging");
        emit dialog.EditShareName->textEdited("Imaging");
        ClickOk(dialog);
    });
    ShareNode(root, 0).OnScopeProperties();
    // Only the name was edited; module 3 has to survive the save.
    EXPECT_EQ(StoredShares(), QStringList{"Imaging 3"});
    // The new text comes from the refresh of the root that follows a saved change.
    EXPECT_EQ(root.ScopeItems().At(0).Text(), "Imaging");
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(ShareNodesTest, AShareInUseStaysAndAFreeOneIsDeletedAfterYes)
{
    const int used = AddShare("Used", 2);
    AddShare("Free", 4);
    // Any casebook type will do, as a single link is enough to make the share count as in use.
    const int casebook = SqlQuery(m_world.Db(), "SELECT MIN(journal_type_id) FROM journal_types").ExecScalar().toInt();
    SqlQuery(m_world.Db(), "INSERT INTO share_journal_types (share_id, journal_type_id) VALUES (:s, :j)")
        .Bind("s", used)
        .Bind("j", casebook)
        .Exec();
    TZVShareRootItem& root = Root();

    // In order: Yes to deleting Used, OK on the in-use message, No for Free, then Yes for Free.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk).AnswerMessage(mrNo).AnswerMessage(mrYes);
    // Used was inserted first but is expected at index 1, since Free comes before it by name.
    EXPECT_FALSE(ShareNode(root, 1).OnScopeDelete()); // Used: in use
    EXPECT_FALSE(ShareNode(root, 0).OnScopeDelete()); // Free: No
    // Index 0 is still Free, as the refused attempt changed nothing.
    EXPECT_TRUE(ShareNode(root, 0).OnScopeDelete());
    // Two messages for Used and one for each attempt on Free; the successful delete shows nothing
    // beyond its question.
    ASSERT_EQ(m_dialogs.Calls().size(), 4u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Do you want to delete share Used ?");
    EXPECT_EQ(m_dialogs.Calls()[1].text, "Share Used is in use and can not be deleted");
    EXPECT_EQ(StoredShares(), QStringList{"Used 2"});
}

TEST_F(ShareNodesTest, AShareNodeLinksAndUnlinksItsCasebookTypes)
{
    const int shareId = AddShare("Lab", 1);
    TZVShareRootItem& root = Root();
    TZVShareScopeItem& share = ShareNode(root, 0);
    // Called directly, without expanding the node; it adds exactly one child, the root of the
    // casebook types.
    share.Populate();
    ASSERT_EQ(share.ScopeItems().Count(), 1);
    auto* types = dynamic_cast<TZVJournalTypeRootInShare*>(&share.ScopeItems().At(0));
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->Text(), "Casebook types");
    types->Populate();
    types->SetExpanded(true);
    // The share is new and the fixture has emptied the link table, so the list starts without
    // rows.
    EXPECT_EQ(types->ResultItems().Count(), 0);
    EXPECT_EQ(types->Columns.size(), 2);

    QString chosen;
    // The handler runs inside trigger() below, which returns only after the dialog has closed, so
    // capturing the local variable by reference is sound.
    test::OnNextModal<TZVAddItems>([&](TZVAddItems& dialog) {
        ASSERT_GT(dialog.SrcList().count(), 0) << "the demo server has casebook types";
        // Takes whichever type comes first and remembers its text, so the test does not depend on
        // the names in the demo data.
        chosen = dialog.SrcList().item(0)->text();
        dialog.SrcList().item(0)->setSelected(true);
        dialog.accept();
    });
    types->Module().ActionAdd->trigger();
    ASSERT_EQ(types->ResultItems().Count(), 1);
    EXPECT_EQ(types->ResultItems().At(0).Text(), chosen);
    // Queries the database at each call and counts only the links of this share, so the same check
    // serves before and after the removal.
    const auto storedLinks = [&] {
        return SqlQuery(m_world.Db(), "SELECT COUNT(*) FROM share_journal_types WHERE share_id = :share")
            .Bind("share", shareId)
            .ExecScalar()
            .toInt();
    };
    EXPECT_EQ(storedLinks(), 1);

    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    // Answering No has to give false and keep the row, which the next removal then uses again.
    EXPECT_FALSE(types->RemoveLink(types->ResultItems().At(0)));
    EXPECT_EQ(storedLinks(), 1) << "answered No";
    EXPECT_TRUE(types->RemoveLink(types->ResultItems().At(0)));
    EXPECT_EQ(storedLinks(), 0);
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to remove casebook type %1 ?").arg(chosen));
    // One event for adding the link and one for removing it; the removal answered with No must not
    // add a third.
    EXPECT_EQ(SqlQuery(m_world.Db(), "SELECT COUNT(*) FROM admin_events WHERE event_code = 'JSha'").ExecScalar().toInt(), 2)
        << "the link and its removal";
}

// The demo's shares as the console shows them, each with its casebook types.
TEST(DemoShareNodesTest, TheDemoSharesListTheirModulesAndCasebookTypes)
{
    // Not the fixture, whose SetUp would delete the very shares checked here.
    test::TAdminServerWorld world;
    auto& root = dynamic_cast<TZVShareRootItem&>(*world.LoggedInServer().FindChild("Shared modules"));
    root.SetExpanded(true);
    root.Refresh();
    EXPECT_EQ(ChildTexts(root), (QStringList{"Diagnoses of child and school health | " + JournalModuleCaption(2),
                                             "Vaccinations of primary and child health | " + JournalModuleCaption(18)}));
    QStringList types;
    for (int i = 0; i < root.ScopeItems().Count(); ++i) {
        auto& share = dynamic_cast<TZVShareScopeItem&>(root.ScopeItems().At(i));
        // Two levels are loaded by hand: the share node adds its casebook type root, and that root
        // then loads the linked types as rows.
        share.Populate();
        auto& linked = dynamic_cast<TZVJournalTypeRootInShare&>(share.ScopeItems().At(0));
        linked.Populate();
        QStringList names;
        for (int row = 0; row < linked.ResultItems().Count(); ++row)
            names << linked.ResultItems().At(row).Text();
        // Sorted so that the comparison does not depend on the order in which the server returns
        // the links.
        names.sort();
        types << names.join(", ");
    }
    // Child health appears under both shares: one casebook type may be linked to several.
    EXPECT_EQ(types, (QStringList{"Child health, School health", "Child health, Primary care"}));
}

} // namespace
} // namespace qor
