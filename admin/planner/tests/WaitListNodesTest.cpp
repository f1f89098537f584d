/*
 * Exercises the waiting-list nodes of a server and of a unit, together with the dialogs that edit
 * and link the lists. The fixture finds and fills the nodes by hand, tests act through menus,
 * properties and deletion, and the outcome is read both from the nodes and directly from the
 * tables. Dialog callbacks and message answers are consumed in the order they are set up, so each
 * must be ready before the call that needs it. One test uses the list dialog alone, and another
 * saves a picture of the console.
 */
#include "AddItemsPicks.h"
#include "AdminServerWorld.h"
#include "AdminViewLoader.h"
#include "ComputerModule.h"
#include "ComputerRootModule.h"
#include "ModalDialogs.h"
#include "ScreenshotInk.h"
#include "ScriptedDialogs.h"
#include "SnapinConsole.h"
#include "SqlQuery.h"
#include "TmWaitListDialog.h"
#include "TmWaitListLinkNodes.h"
#include "TmWaitListNodes.h"
#include "UnitNodes.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Gives the direct children only, in the order the node holds them, so comparisons also check the
// sorting.
QStringList ChildTexts(const TScopeItem& node)
{
    QStringList texts;
    for (int i = 0; i < node.ScopeItems().Count(); ++i)
        texts.append(node.ScopeItems().At(i).Text());
    return texts;
}

// The waiting lists of the logged-in demo server.
class WaitListNodesTest : public ::testing::Test {
protected:
    // Populates the node once and marks it expanded; later calls return it as it stands, so a test
    // sees what the action under test made of the children rather than a fresh load. A missing
    // node is thrown, as there is nothing a reference could refer to.
    TZVTmWaitListRootItem& Root()
    {
        auto* root = dynamic_cast<TZVTmWaitListRootItem*>(m_world.LoggedInServer().FindChild("Waitinglist"));
        EXPECT_NE(root, nullptr);
        if (!root)
            throw std::runtime_error("no waiting-list node");
        if (!root->Expanded()) {
            root->Populate();
            root->SetExpanded(true);
        }
        return *root;
    }

    // Looks the list up by name at each call, so it also finds lists created during the test, and
    // throws when there is none.
    TZVTmWaitListScopeItem& List(const QString& name)
    {
        auto* list = dynamic_cast<TZVTmWaitListScopeItem*>(Root().FindChild(name));
        if (!list)
            throw std::runtime_error("no such waiting list");
        return *list;
    }

    // Reads the stored names in their sort order, so a comparison checks the sequence as well as
    // the contents.
    QStringList StoredCategories(int listId)
    {
        SqlQuery query(m_world.Db(), QStringLiteral("SELECT t.term_name FROM tm_wait_list_categories c JOIN terms t "
                                                    "ON t.term_id = c.term_id WHERE c.tm_wait_list_id = :list "
                                                    "ORDER BY c.sort_order"));
        query.Bind(QStringLiteral("list"), listId).Exec();
        QStringList names;
        while (query.Next())
            names.append(query.Value(0).toString());
        return names;
    }

    // Returned as a QVariant so that a test can tell a null description from an empty text, which
    // a plain string would hide.
    QVariant StoredDescription(int listId)
    {
        return SqlQuery(m_world.Db(), QStringLiteral("SELECT description FROM tm_wait_lists WHERE tm_wait_list_id = :list"))
            .Bind(QStringLiteral("list"), listId)
            .ExecScalar();
    }

    // The menu is tagged with the root node before the action runs, since no console is there to
    // do so. Creation then follows the same path as a click, with the dialog's callback typing the
    // name and accepting.
    void NewListFromMenu(const QString& name)
    {
        QMenu& menu = *Root().ContextMenu;
        SetMenuTag(menu, {&Root(), {}});
        test::OnNextModal<TfrmTmWaitList>([name](TfrmTmWaitList& dialog) {
            // The dialog must have all four categories to choose from, although a new list starts
            // with none.
            EXPECT_EQ(dialog.CategoryChoices()->RecordCount(), 4);
            dialog.EditName->setText(name);
            dialog.accept();
        });
        // The first action is the one for a new list; the first test checks that it is also the
        // only one.
        menu.actions().at(0)->trigger();
    }

    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(WaitListNodesTest, TheServersWaitingListsAreNodesAndANewOneJoinsThem)
{
    EXPECT_EQ(ChildTexts(Root()), (QStringList{"Minor surgery", "Physiotherapy", "Vaccination"}));
    ASSERT_EQ(Root().ContextMenu->actions().size(), 1);
    EXPECT_EQ(Root().ContextMenu->actions().at(0)->text(), "New waitinglist");

    NewListFromMenu("Eye checks");
    // The new list is sorted in ahead of the others instead of being added at the end.
    EXPECT_EQ(ChildTexts(Root()), (QStringList{"Eye checks", "Minor surgery", "Physiotherapy", "Vaccination"}));
    const int listId = List("Eye checks").TmWaitListID();
    EXPECT_TRUE(StoredCategories(listId).isEmpty());
    // An empty description is stored as none.
    EXPECT_TRUE(StoredDescription(listId).isNull());
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(WaitListNodesTest, TheRootShowsEachListsDescription)
{
    QMenu& menu = *Root().ContextMenu;
    // The menu needs to know its node before an action is triggered, just as in NewListFromMenu().
    SetMenuTag(menu, {&Root(), {}});
    test::OnNextModal<TfrmTmWaitList>([](TfrmTmWaitList& dialog) {
        dialog.EditName->setText(QStringLiteral("Eye checks"));
        dialog.SetDescription(QStringLiteral("Yearly retina photos"));
        dialog.accept();
    });
    menu.actions().at(0)->trigger();
    // The description is the single text beside the name; a list without one still fills that
    // column, with an empty text.
    EXPECT_EQ(List("Eye checks").SubItems(), QStringList{"Yearly retina photos"});
    EXPECT_EQ(List("Vaccination").SubItems(), QStringList{""}) << "a list without description";
}

TEST_F(WaitListNodesTest, EditingAListKeepsTheCategoriesLeftInTheDialog)
{
    TZVTmWaitListScopeItem& surgery = List("Minor surgery");
    const int listId = surgery.TmWaitListID();
    // The removal below works by position, so the starting order matters: row 0 is "Mole removal",
    // and taking it out leaves "Wart treatment".
    ASSERT_EQ(StoredCategories(listId), (QStringList{"Mole removal", "Wart treatment"}));
    test::OnNextModal<TfrmTmWaitList>([](TfrmTmWaitList& dialog) {
        EXPECT_EQ(dialog.EditName->text(), "Minor surgery");
        ASSERT_EQ(dialog.lbSelCat->count(), 2);
        dialog.lbSelCat->setCurrentRow(0);
        dialog.ButtonRemove->click();
        dialog.MemoDesc->setPlainText("Done at the health centre");
        dialog.accept();
    });
    surgery.OnScopeProperties();
    EXPECT_EQ(StoredCategories(listId), QStringList{"Wart treatment"});
    EXPECT_EQ(StoredDescription(listId).toString(), "Done at the health centre");
    // An edit that leaves the name alone must neither duplicate the node nor move it.
    EXPECT_EQ(ChildTexts(Root()), (QStringList{"Minor surgery", "Physiotherapy", "Vaccination"}));

    // Cancel keeps everything.
    test::OnNextModal<TfrmTmWaitList>([](TfrmTmWaitList& dialog) {
        // All categories are cleared before the dialog is rejected. Had anything been saved, the
        // stored list would be empty rather than still hold "Wart treatment".
        dialog.lbSelCat->clear();
        dialog.reject();
    });
    List("Minor surgery").OnScopeProperties();
    EXPECT_EQ(StoredCategories(listId), QStringList{"Wart treatment"});
}

TEST_F(WaitListNodesTest, AddOffersTheCategoriesNotListedAndListsThosePicked)
{
    TZVTmWaitListScopeItem& surgery = List("Minor surgery");
    const int listId = surgery.TmWaitListID();
    const QStringList before = StoredCategories(listId);
    ASSERT_EQ(before, (QStringList{"Mole removal", "Wart treatment"}));
    QStringList offered;
    // The picker opens while this dialog is still running, so its callbacks are registered from
    // within, one before each click on Add.
    test::OnNextModal<TfrmTmWaitList>([&offered](TfrmTmWaitList& dialog) {
        // Cancel in the picker lists nothing.
        test::OnNextModal<TZVAddItems>([](TZVAddItems& picker) {
            // Everything is selected before the picker is cancelled, which shows that the
            // selection alone adds nothing; the count stays at 2.
            picker.SrcList().selectAll();
            picker.reject();
        });
        dialog.ButtonAdd->click();
        EXPECT_EQ(dialog.lbSelCat->count(), 2);

        test::OnNextModal<TZVAddItems>([&offered](TZVAddItems& picker) {
            EXPECT_EQ(picker.windowTitle(), "Select waitinglist category");
            offered.append(test::Offered(picker));
            picker.SrcList().selectAll();
            picker.accept();
        });
        dialog.ButtonAdd->click();
        dialog.accept();
    });
    surgery.OnScopeProperties();
    // With an empty offer the loop below would pass without proving anything.
    ASSERT_FALSE(offered.isEmpty()) << "the demo server has categories of other waiting lists";
    for (const QString& listed : before)
        EXPECT_FALSE(offered.contains(listed)) << listed.toStdString();
    // Picked categories are appended after the ones already there, in the order they were offered.
    EXPECT_EQ(StoredCategories(listId), before + offered);
}

TEST_F(WaitListNodesTest, DeletingAsksFirstAndAListWithEntriesStays)
{
    NewListFromMenu("Eye checks");
    // The answers are used in turn: No for the first call, which returns false, and Yes for the
    // second, which deletes the list.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    EXPECT_FALSE(List("Eye checks").OnScopeDelete());
    EXPECT_TRUE(List("Eye checks").OnScopeDelete());
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Do you want to delete waitinglist: Eye checks ?");
    // Three lists remain, the demo's own, so only the new one was deleted.
    EXPECT_EQ(SqlQuery(m_world.Db(), QStringLiteral("SELECT COUNT(*) FROM tm_wait_lists")).ExecScalar().toInt(), 3);

    // Yes confirms, and Ok closes the refusal. Together with the two earlier questions that makes
    // four calls, with the refusal at index 3.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    EXPECT_FALSE(List("Vaccination").OnScopeDelete());
    ASSERT_EQ(m_dialogs.Calls().size(), 4u);
    EXPECT_EQ(m_dialogs.Calls()[3].text, "Waitinglist has entries and can not be deleted");
    EXPECT_EQ(SqlQuery(m_world.Db(), QStringLiteral("SELECT COUNT(*) FROM tm_wait_lists")).ExecScalar().toInt(), 3);
}

TEST(TmWaitListDialogTest, ACategoryIsListedOnceAndRemovedByItsTermId)
{
    TfrmTmWaitList dialog;
    // The term id decides, not the text: the third call repeats id 7 and is dropped, so the ids
    // stay {7, 9} and the first name is kept.
    dialog.AddCategory("Urgent", 7);
    dialog.AddCategory("Routine", 9);
    dialog.AddCategory("Urgent again", 7);
    EXPECT_EQ(dialog.CategoryIds(), (QList<int>{7, 9}));
    EXPECT_EQ(dialog.lbSelCat->item(0)->text(), "Urgent");
    // Id 9 sits at index 1 of {7, 9}. The second attempt no longer finds it and gives a negative
    // number.
    EXPECT_EQ(dialog.RemoveCategory(9), 1);
    EXPECT_LT(dialog.RemoveCategory(9), 0);
    // Remove without a selection changes nothing.
    dialog.lbSelCat->clearSelection();
    dialog.ButtonRemove->click();
    EXPECT_EQ(dialog.CategoryIds(), QList<int>{7});
    EXPECT_EQ(dialog.windowTitle(), "Waitinglist");
}

// The console with the waiting-list node selected, saved as planner-waitinglists.png.
TEST_F(WaitListNodesTest, TheConsoleShowsTheWaitingListsOfTheServer)
{
    TAdminViewLoader views(QStringLiteral("/nonexistent/libqoradminx.so"));
    TSnapinConsole console(m_world.Snapin(), views);
    console.setWindowTitle("Qor Administration");
    TZVComputerItem& server = m_world.LoggedInServer();
    QTreeWidget* tree = console.ScopeTree();
    // The casts give both pointers the same type, which the braced list requires. The root is
    // expanded before the server, since an item must be reachable before the one below it.
    for (TScopeItem* node : {static_cast<TScopeItem*>(&m_world.Root()), static_cast<TScopeItem*>(&server)}) {
        ASSERT_NE(console.TreeItemOf(*node), nullptr);
        tree->expandItem(console.TreeItemOf(*node));
    }
    TScopeItem* lists = server.FindChild("Waitinglist");
    ASSERT_NE(lists, nullptr);
    tree->expandItem(console.TreeItemOf(*lists));
    tree->setCurrentItem(console.TreeItemOf(*lists));
    console.resize(900, 560);
    console.show();

    EXPECT_EQ(console.TreeItemOf(*lists)->childCount(), 3);
    ASSERT_EQ(console.ResultList()->topLevelItemCount(), 3);
    EXPECT_EQ(console.ResultList()->topLevelItem(0)->text(0), "Minor surgery");

    const QImage picture = console.grab().toImage();
    EXPECT_TRUE(picture.save(QDir::current().filePath("planner-waitinglists.png"), "PNG"));
    // Limits the count to the list's own area within the picture of the whole console, so an empty
    // list cannot pass because of text elsewhere.
    const QRect resultArea(console.ResultList()->mapTo(&console, QPoint(0, 0)), console.ResultList()->size());
    EXPECT_GT(test::InkPixels(picture, resultArea, console.ResultList()->palette().color(QPalette::Base)), 200);
}

TEST_F(WaitListNodesTest, AUnitNodeLinksAndUnlinksItsWaitingLists)
{
    auto* units = dynamic_cast<TZVUnitRootItem*>(m_world.LoggedInServer().FindChild("Units"));
    ASSERT_NE(units, nullptr);
    // No console expands the tree here, so each level is populated by hand before its child is
    // looked up.
    units->Populate();
    units->SetExpanded(true);
    auto* unit = dynamic_cast<TZVObjectScopeItem*>(units->FindChild("Vårdcentralen Norrby"));
    ASSERT_NE(unit, nullptr);
    unit->Populate();
    auto* lists = dynamic_cast<TZVTmWaitListRootInUnitItem*>(unit->FindChild("Waitinglist"));
    ASSERT_NE(lists, nullptr);
    lists->Populate();
    lists->SetExpanded(true);
    // The lists the unit owns and the ones linked to it.
    const auto storedLinks = [&] {
        return SqlQuery(m_world.Db(), QStringLiteral("SELECT COUNT(*) FROM tm_wait_lists WHERE unit_id = :unit OR "
                                                     "tm_wait_list_id IN (SELECT tm_wait_list_id FROM tm_wait_list_units "
                                                     "WHERE unit_id = :linked)"))
            .Bind(QStringLiteral("unit"), unit->ObjectID())
            .Bind(QStringLiteral("linked"), unit->ObjectID())
            .ExecScalar()
            .toInt();
    };
    const int linked = lists->ResultItems().Count();
    ASSERT_EQ(linked, storedLinks());
    ASSERT_EQ(lists->Columns.size(), 2);
    EXPECT_EQ(lists->Columns.at(1).Caption, "Description");

    QString chosen;
    test::OnNextModal<TZVAddItems>([&](TZVAddItems& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Add waitinglist");
        // The pick below takes item 0, so there has to be at least one list left to offer.
        ASSERT_GT(dialog.SrcList().count(), 0) << "the demo server has waiting lists the unit is not on";
        chosen = dialog.SrcList().item(0)->text();
        dialog.SrcList().item(0)->setSelected(true);
        dialog.accept();
    });
    lists->Module().ActionAdd->trigger();
    ASSERT_EQ(lists->ResultItems().Count(), linked + 1);
    EXPECT_EQ(storedLinks(), linked + 1);
    // The new row is searched by its text, because its place in the list depends on the chosen
    // name.
    TResultItem* row = nullptr;
    for (int i = 0; i < lists->ResultItems().Count(); ++i)
        if (lists->ResultItems().At(i).Text() == chosen)
            row = &lists->ResultItems().At(i);
    ASSERT_NE(row, nullptr) << "the chosen list is shown";

    m_dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(lists->RemoveLink(*row));
    EXPECT_EQ(storedLinks(), linked);
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to remove waitlist %1 ?").arg(chosen));

    // A list the unit owns stays, the refusal shown.
    lists->Refresh();
    // After the refresh, the count is back where it started, so the removed link is gone from the
    // freshly loaded rows too.
    ASSERT_EQ(lists->ResultItems().Count(), linked);
    ASSERT_GT(linked, 0) << "the demo unit owns waiting lists";
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    EXPECT_FALSE(lists->RemoveLink(lists->ResultItems().At(0)));
    EXPECT_EQ(storedLinks(), linked);
    // One question came from the first removal, then a question and a refusal from this one: three
    // calls, with the refusal at index 2.
    ASSERT_EQ(m_dialogs.Calls().size(), 3u);
    EXPECT_EQ(m_dialogs.Calls()[2].text, "The waitinglist belongs to this unit and can not be removed from it");
}

} // namespace
} // namespace qor
