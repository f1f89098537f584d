/*
 * Drives the user tree, in which each root node is a user and the folders for access levels, units
 * and planner access are built when the user is opened. Tests create users and links on the server
 * first and call InitForm after that, since the load is what reads them. Commands act on the
 * current node, and their dialogs are answered by handlers queued beforehand. Results are checked
 * in the tree and, where something is stored, by asking the server again.
 */
#include "AdminAccessLevelFacade.h"
#include "AdminServerWorld.h"
#include "AdminTmFacades.h"
#include "AdminUnitFacade.h"
#include "AdminUserClasses.h"
#include "AdminUserFacade.h"
#include "AdminXFacades.h"
#include "ChildControls.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditAccessLevel.h"
#include "EditUnit.h"
#include "EditUser.h"
#include "FacadeErrors.h"
#include "ModalDialogs.h"
#include "OrganisationFacades.h"
#include "ScriptedDialogs.h"
#include "SelectUsers.h"
#include "SqlQuery.h"
#include "UserListX.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;
using test::OnNextModal;

// Logs in and looks up one demo unit. InitForm is left to each test, because users made before it
// are part of the load and users made after it are not.
class UserListXTest : public ::testing::Test {
protected:
    UserListXTest() : m_ticket(m_world.LoggedInServer().GetSessionTicket()), m_view(nullptr)
    {
        m_norrby = SqlQuery(m_world.Db(), QStringLiteral("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'"))
                       .ExecScalar()
                       .toInt();
    }

    int NewUser(const QString& name, const QString& login, bool active = true)
    {
        using namespace AdminUserFacade::Fields;
        const TRemoteFacade users = CoAdminUser::CreateRemote("embedded");
        // The server supplies the record layout. One row is appended, filled and posted, and the
        // whole data set is then handed to SaveUser, which returns the new user's id.
        FacadeDataSet user = users.Call(m_ticket, AdminUserFacade::GetNewUser);
        user->Append();
        user->FieldByName(kName).SetAsString(name);
        user->FieldByName(kUserName).SetAsString(login);
        // The initials are the first two letters of the login in capitals, so "jan" gives "JA".
        // Logins with the same start get the same initials.
        user->FieldByName(kInitial).SetAsString(login.left(2).toUpper());
        user->FieldByName(kActive).SetAsBoolean(active);
        // Completes the appended row in the data set, which must happen before the set is sent to
        // be saved.
        user->Post();
        return users.Call(m_ticket, AdminUserFacade::SaveUser, *user);
    }

    int NewAccessLevel(const QString& name)
    {
        // The insert returns the new id itself, so no second query by name is needed.
        return SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO access_levels (name) VALUES (:name) RETURNING access_level_id"))
            .Bind(QStringLiteral("name"), name)
            .ExecScalar()
            .toInt();
    }

    void Link(int levelId, int userId)
    {
        // The level comes first and the user second, whereas AddUnitUser is called with the user
        // first. Both are plain integers, so the compiler does not notice a swap.
        CoAdminAccessLevel::CreateRemote("embedded").Call(m_ticket, AdminAccessLevelFacade::AddAccessLevelUser, levelId, userId);
    }

    QTreeWidget& Tree() const { return m_view.Tree(); }

    // Gives the first root with exactly this name, or null. Null is a normal answer here: tests
    // use it to show that a user is hidden or renamed.
    QTreeWidgetItem* Root(const QString& name) const
    {
        for (int index = 0; index < Tree().topLevelItemCount(); ++index)
            if (Tree().topLevelItem(index)->text(0) == name)
                return Tree().topLevelItem(index);
        return nullptr;
    }

    // Looks at direct children only, and gives null if none has that name.
    static QTreeWidgetItem* Child(QTreeWidgetItem& node, const QString& name)
    {
        for (int index = 0; index < node.childCount(); ++index)
            if (node.child(index)->text(0) == name)
                return node.child(index);
        return nullptr;
    }

    static QStringList Children(const QTreeWidgetItem& node)
    {
        QStringList names;
        for (int index = 0; index < node.childCount(); ++index)
            names << node.child(index)->text(0);
        return names;
    }

    QStringList Roots() const
    {
        QStringList names;
        for (int index = 0; index < Tree().topLevelItemCount(); ++index)
            names << Tree().topLevelItem(index)->text(0);
        return names;
    }

    // The folder of the user's node, built by opening the user.
    QTreeWidgetItem& Folder(const QString& user, const QString& folder)
    {
        QTreeWidgetItem* node = Root(user);
        // A reference cannot express "not found", so a wrong name ends the test with an exception
        // that names the user or folder.
        if (node == nullptr)
            throw std::runtime_error("no user " + user.toStdString());
        node->setExpanded(true);
        QTreeWidgetItem* found = Child(*node, folder);
        if (found == nullptr)
            throw std::runtime_error("no folder " + folder.toStdString());
        return *found;
    }

    // The commands work on the tree's current item, so the node is made current first. The call
    // returns when the command is done, including any dialog, so answers must be queued before it.
    void Run(QTreeWidgetItem& node, const char* action)
    {
        Tree().setCurrentItem(&node);
        Control<QAction>(m_view, action)->trigger();
    }

    // The view keeps the picture's number in the user role of the first column, so it can be
    // compared with the view's constants without looking at pixels.
    static int Picture(const QTreeWidgetItem& node) { return node.data(0, Qt::UserRole).toInt(); }

    // Chooses the entries of those texts in the next picker and presses OK.
    template <typename Picker>
    static void PickNext(const QStringList& names, QListWidget& (*listOf)(Picker&))
    {
        // Captures by value because the handler runs after PickNext has returned, when its
        // parameters are gone. listOf tells how to reach the list, since the two pickers give
        // access to it in different ways.
        OnNextModal<Picker>([=](Picker& dialog) {
            QListWidget& list = listOf(dialog);
            // Sets the state of every entry, so whatever the picker selected by itself is
            // overruled.
            for (int row = 0; row < list.count(); ++row)
                list.item(row)->setSelected(names.contains(list.item(row)->text()));
            dialog.accept();
        });
    }
    static QListWidget& ItemsOf(TZVAddItems& dialog) { return dialog.SrcList(); }
    static QListWidget& UsersOf(TZVAddUsers& dialog) { return *Control<QListWidget>(dialog, "lbUsers"); }

    test::TAdminServerWorld m_world;
    QString m_ticket;
    // Comes before the view, so the scripted answers are in place before the view is built and
    // outlive it.
    test::ScriptedDialogs m_dialogs;
    int m_norrby = 0;
    TZVUserList m_view;
};

TEST_F(UserListXTest, UpdateShowsTheCachedUsersByActivityAndTheStartOfTheName)
{
    // The names cover the edges of the filter: one in capitals, one with "an" in the middle only,
    // and one inactive user who would match.
    NewUser("Annika Holm", "annika");
    NewUser("ANDERS Berg", "anders");
    NewUser("Jan Lind", "jan");
    NewUser("Anton Ek", "anton", false);
    m_view.InitForm(m_ticket, "embedded");
    ASSERT_NE(Root("Anton Ek"), nullptr) << "the load applies no filter";
    EXPECT_EQ(Picture(*Root("Anton Ek")), TZVUserList::picInactiveUser);
    EXPECT_EQ(Picture(*Root("Jan Lind")), TZVUserList::picUser);

    // A filter setting and the roots it must leave. An empty list of names skips the exact
    // comparison, and the check over the cached users below then stands alone.
    struct Case {
        bool hideInactive;
        QString name;
        QStringList shown;
    };
    const QList<Case> cases = {
        {false, "an", {"ANDERS Berg", "Anna Lindqvist", "Annika Holm", "Anton Ek"}},
        {true, "AN", {"ANDERS Berg", "Anna Lindqvist", "Annika Holm"}},
        {false, "jan", {"Jan Lind"}},
        {true, "", {}},
    };
    for (const Case& test : cases) {
        m_view.HideInactive().setChecked(test.hideInactive);
        m_view.NameFilter().setText(test.name);
        Control<QPushButton>(m_view, "btnUpdate")->click();
        if (!test.shown.isEmpty()) {
            EXPECT_EQ(Roots(), test.shown) << test.name.toStdString();
        }
        // For example, with "jan" the inactive user is hidden by his name, while with an empty
        // text, which every name starts with, he is hidden by the check box alone.
        EXPECT_EQ(Root("Anton Ek") != nullptr, !test.hideInactive && QStringLiteral("anton ek").startsWith(test.name.toLower()));
        // The view's own list still holds users that the filter hides. Walking it checks both
        // directions: who matches must have a root, and who does not must have none.
        for (const TZVUserRec& user : m_view.Users())
            EXPECT_EQ(Root(user.Name) != nullptr,
                      (!test.hideInactive || user.Active) && user.Name.startsWith(test.name, Qt::CaseInsensitive))
                << user.Name.toStdString();
    }
}

TEST_F(UserListXTest, ASecondInitFormOnTheSameServerOnlyTakesTheTicket)
{
    m_view.InitForm(m_ticket, "embedded");
    m_view.NameFilter().setText("Anna");
    Control<QPushButton>(m_view, "btnUpdate")->click();
    // Created after the load and behind the view's back, so she can only appear through a reload
    // or through AddNewUser.
    const int karin = NewUser("Karin Lund", "karin");

    // The ticket is worthless, but nothing is fetched here, so the call goes through and the tree
    // stays as filtered. The bad ticket only shows at the next server call.
    m_view.InitForm("no-such-ticket", "embedded");
    EXPECT_EQ(Roots(), QStringList{"Anna Lindqvist"}) << "no reload, the filter stays";
    EXPECT_THROW(m_view.AddNewUser(karin), std::exception) << "the next call uses the new ticket";

    m_view.InitForm(m_ticket, "embedded");
    // With a working ticket again, the view fetches this one user and adds her, although she does
    // not match the filter text "Anna".
    m_view.AddNewUser(karin);
    EXPECT_EQ(Roots(), (QStringList{"Anna Lindqvist", "Karin Lund"})) << "a new user is added whatever the filter";
    // An id that no user has: the tree must stay at two roots and no exception may come out.
    m_view.AddNewUser(99999);
    EXPECT_EQ(Roots().size(), 2) << "an unknown user adds nothing";
}

TEST_F(UserListXTest, OpeningAUserBuildsItsFoldersThePlannerOneByTheModuleList)
{
    const int jan = NewUser("Jan Lind", "jan");
    // Gives the user one unit and no access level, so that a filled and an empty folder can be
    // compared.
    CoAdminUser::CreateRemote("embedded").Call(m_ticket, AdminUserFacade::AddUnitUser, jan, m_norrby);
    struct Case {
        QString modules;
        QStringList folders;
    };
    // An empty module list restricts nothing. Of the two filled ones, only the list with 116
    // brings the planner folder.
    for (const Case& test : QList<Case>{{"8,22", {"Accesslevels", "Units"}},
                                        {"", {"Accesslevels", "Planner private access", "Units"}},
                                        {"8,116", {"Accesslevels", "Planner private access", "Units"}}}) {
        // Each case gets a view of its own, with the module list set before InitForm. The
        // fixture's Root cannot be used here because it searches the tree of m_view.
        TZVUserList view(nullptr);
        view.SetModuleIDList(test.modules);
        view.InitForm(m_ticket, "embedded");
        QTreeWidgetItem* user = nullptr;
        for (int index = 0; index < view.Tree().topLevelItemCount(); ++index)
            if (view.Tree().topLevelItem(index)->text(0) == "Jan Lind")
                user = view.Tree().topLevelItem(index);
        ASSERT_NE(user, nullptr);
        // The folders do not exist before the node is opened, so without this policy the tree
        // would offer no button to open it with.
        EXPECT_EQ(user->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator) << "an expand button before any child";
        user->setExpanded(true);
        EXPECT_EQ(Children(*user), test.folders) << test.modules.toStdString();
        EXPECT_EQ(Children(*Child(*user, "Units")), QStringList{"Vårdcentralen Norrby"});
        QTreeWidgetItem& levels = *Child(*user, "Accesslevels");
        EXPECT_EQ(levels.childCount(), 0);
        EXPECT_EQ(levels.childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicatorWhenChildless)
            << "a folder without items shows no expand button";
    }
}

TEST_F(UserListXTest, MembershipsAndPlannerAccessAreAddedAndRemovedAfterTheQuestion)
{
    const int jan = NewUser("Jan Lind", "jan");
    const int nurses = NewAccessLevel("Nurses");
    m_view.InitForm(m_ticket, "embedded");
    // One kind of membership: the folder, the command that adds to it, the choice to make in its
    // picker, the entry and question expected, and a look at the server. The same steps can then
    // run for all three kinds.
    struct Case {
        QString folder;
        const char* add;
        std::function<void()> pick;
        QString item;
        QString question;
        std::function<bool()> stored;
    };
    // Goes through all rows from the first and tells whether one holds the id in the given field.
    const auto has = [](const FacadeDataSet& rows, const char* field, int id) {
        for (rows->First(); !rows->Eof(); rows->Next())
            if (rows->FieldByName(QLatin1String(field)).AsInteger() == id)
                return true;
        return false;
    };
    const QList<Case> cases = {
        {"Units", "miAddUnit", [] { PickNext<TZVAddItems>({"Vårdcentralen Norrby"}, ItemsOf); }, "Vårdcentralen Norrby",
         "Do you want to remove unit Vårdcentralen Norrby ?",
         [&] {
             return has(CoAdminUnit::CreateRemote("embedded").Call(m_ticket, AdminUnitFacade::GetUserUnits, jan), "UnitID",
                        m_norrby);
         }},
        {"Accesslevels", "miAddAccessLevel", [] { PickNext<TZVAddItems>({"Nurses"}, ItemsOf); }, "Nurses",
         "Do you want to remove access level Nurses ?",
         [&] {
             return has(
                 CoAdminAccessLevel::CreateRemote("embedded").Call(m_ticket, AdminAccessLevelFacade::GetUserAccessLevels, jan),
                 "AccessLevelID", nurses);
         }},
        {"Planner private access", "miAddUser", [] { PickNext<TZVAddUsers>({"Anna Lindqvist"}, UsersOf); }, "Anna Lindqvist",
         "Do you want to remove user: Anna Lindqvist ?",
         [&] {
             // It is enough that the set is not empty, because the user is new and has no planner
             // access before this case adds one.
             return !CoAdminTmAccess::CreateRemote("embedded")
                         .Call(m_ticket, AdminTmAccessFacade::GetAccessUsers, jan)
                         ->IsEmpty();
         }},
    };
    for (const Case& test : cases) {
        QTreeWidgetItem& folder = Folder("Jan Lind", test.folder);
        ASSERT_EQ(folder.childCount(), 0);
        // Queued before the command, which opens the picker and waits until it is closed.
        test.pick();
        Run(folder, test.add);
        // An ASSERT, because the next steps take child(0) for granted.
        ASSERT_EQ(Children(folder), QStringList{test.item}) << test.folder.toStdString();
        EXPECT_TRUE(folder.isExpanded());
        EXPECT_TRUE(test.stored());

        // The question is answered No first and Yes second. The entry must survive the first
        // round, and after the second it must be gone from the tree and from the server.
        m_dialogs.AnswerMessage(mrNo);
        Run(*folder.child(0), "miRemove");
        EXPECT_EQ(m_dialogs.Texts().last(), test.question);
        EXPECT_EQ(folder.childCount(), 1) << "No keeps it";
        m_dialogs.AnswerMessage(mrYes);
        // Fetches the child again and keeps no reference to it, since this command removes the
        // node.
        Run(*folder.child(0), "miRemove");
        EXPECT_EQ(folder.childCount(), 0);
        EXPECT_FALSE(test.stored()) << test.folder.toStdString();
    }
}

TEST_F(UserListXTest, ThePlannerAccessNodeShowsTheUserAndFollowsHisProperties)
{
    const int jan = NewUser("Jan Lind", "jan");
    const int anna =
        SqlQuery(m_world.Db(), QStringLiteral("SELECT user_id FROM users WHERE login_name = 'anna'")).ExecScalar().toInt();
    // Anna is the one whose folder is filled and Jan the one listed in it, so the order of the two
    // ids matters.
    CoAdminTmAccess::CreateRemote("embedded").Call(m_ticket, AdminTmAccessFacade::AddAccessUser, anna, jan);
    m_view.InitForm(m_ticket, "embedded");
    QTreeWidgetItem& access = Folder("Anna Lindqvist", "Planner private access");
    ASSERT_EQ(access.childCount(), 1);
    QTreeWidgetItem& janNode = *access.child(0);
    // The columns are name, initials and login. JA is what NewUser made from the login "jan".
    EXPECT_EQ((QStringList{janNode.text(0), janNode.text(1), janNode.text(2)}), (QStringList{"Jan Lind", "JA", "jan"}));

    OnNextModal<TZVEditUser>([](TZVEditUser& dialog) {
        auto* name = Control<QLineEdit>(dialog, "edtName");
        name->clear();
        // Types the name key by key, so the field reports edits as it does for a user. setText
        // would not emit textEdited.
        QTest::keyClicks(name, QStringLiteral("Janne Lind"));
        Control<QPushButton>(dialog, "btnOK")->click();
    });
    // The node lies under Anna but stands for Jan, so his properties open, and both nodes that
    // show him must take the new name.
    Run(janNode, "miItemProperties");
    EXPECT_EQ(access.child(0)->text(0), "Janne Lind") << "the planner-access node follows the edit";
    ASSERT_NE(Root("Janne Lind"), nullptr) << "and the user's own node";
    EXPECT_EQ(Root("Jan Lind"), nullptr);
}

TEST_F(UserListXTest, DeletingAUserTheServerKeepsShowsHimInactive)
{
    const int jan = NewUser("Jan Lind", "jan");
    m_view.InitForm(m_ticket, "embedded");
    m_dialogs.AnswerMessage(mrNo);
    Run(*Root("Jan Lind"), "miDelete");
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"Do you want to delete user: Jan Lind ?"});
    EXPECT_EQ(Picture(*Root("Jan Lind")), TZVUserList::picUser);

    // After Yes the user remains on the server as inactive. The tree therefore keeps his node and
    // changes only the picture.
    m_dialogs.AnswerMessage(mrYes);
    Run(*Root("Jan Lind"), "miDelete");
    ASSERT_NE(Root("Jan Lind"), nullptr);
    EXPECT_EQ(Picture(*Root("Jan Lind")), TZVUserList::picInactiveUser);
    const FacadeDataSet stored = CoAdminUser::CreateRemote("embedded").Call(m_ticket, AdminUserFacade::GetUser, jan);
    EXPECT_FALSE(stored->FieldByName("Active").AsBoolean());
    // The filter works on the records the view holds, so he disappears only if that record was
    // changed along with the picture.
    m_view.HideInactive().setChecked(true);
    Control<QPushButton>(m_view, "btnUpdate")->click();
    EXPECT_EQ(Root("Jan Lind"), nullptr) << "the cached record is inactive too";
}

TEST_F(UserListXTest, RenamingAnAccessLevelRenamesEveryBuiltNode)
{
    const int nurses = NewAccessLevel("Nurses");
    const int jan = NewUser("Jan Lind", "jan");
    const int karin = NewUser("Karin Lund", "karin");
    const int olle = NewUser("Olle Ek", "olle");
    for (const int user : {jan, karin, olle})
        Link(nurses, user);
    m_view.InitForm(m_ticket, "embedded");
    // Opens the folders of two of the three linked users. The third stays unbuilt, to tell
    // renaming existing nodes from loading them later.
    QTreeWidgetItem& janLevels = Folder("Jan Lind", "Accesslevels");
    QTreeWidgetItem& karinLevels = Folder("Karin Lund", "Accesslevels");

    OnNextModal<TZVEditAccessLevel>([](TZVEditAccessLevel& dialog) {
        dialog.NameEdit().setText(QStringLiteral("Head nurses"));
        // setText does not emit textEdited, so the signal is sent by hand to let the dialog see
        // the new name as an edit.
        emit dialog.NameEdit().textEdited(dialog.NameEdit().text());
        dialog.Confirm();
    });
    // The rename starts from one user's node, yet the level is shared, so the node under the other
    // opened user must change as well.
    Run(*janLevels.child(0), "miItemProperties");
    EXPECT_EQ(janLevels.child(0)->text(0), "Head nurses");
    EXPECT_EQ(karinLevels.child(0)->text(0), "Head nurses");
    EXPECT_EQ(Children(Folder("Olle Ek", "Accesslevels")), QStringList{"Head nurses"}) << "an unbuilt folder loads the new name";
}

TEST_F(UserListXTest, OnlyItemNodesHaveADefaultCommandThatADoubleClickRuns)
{
    const int jan = NewUser("Jan Lind", "jan");
    CoAdminUser::CreateRemote("embedded").Call(m_ticket, AdminUserFacade::AddUnitUser, jan, m_norrby);
    m_view.InitForm(m_ticket, "embedded");
    // Builds the Units folder and leaves the user opened. The unit linked above is its only child,
    // used as the item node below.
    QTreeWidgetItem& units = Folder("Jan Lind", "Units");

    struct Case {
        QTreeWidgetItem* node;
        QStringList menu;
        bool withDefault;
    };
    for (const Case& test : QList<Case>{{Root("Jan Lind"), {"miProperties", "miDelete"}, false},
                                        {&units, {"miAddUnit"}, false},
                                        {units.child(0), {"miRemove", "miItemProperties"}, true}}) {
        // PrepareMenu fills the menu for the current item, so that is set first. The actions are
        // compared by object name and in menu order, which does not depend on their captions.
        Tree().setCurrentItem(test.node);
        QMenu& menu = m_view.PrepareMenu();
        QStringList names;
        for (const QAction* action : menu.actions())
            names << action->objectName();
        EXPECT_EQ(names, test.menu);
        EXPECT_EQ(menu.defaultAction() != nullptr, test.withDefault);
    }

    // Without this flag the test would pass even if no dialog came up, because the checks in a
    // handler only count when it runs.
    bool opened = false;
    OnNextModal<TZVEditUnit>([&opened](TZVEditUnit& dialog) {
        opened = true;
        dialog.reject();
    });
    // Emits the tree's signal directly, so this part needs neither a visible window nor a mouse
    // position.
    emit Tree().itemDoubleClicked(units.child(0), 0);
    EXPECT_TRUE(opened) << "a double click on a unit opens its properties";

    // A user has no default command: a double click only opens him as the tree itself does.
    m_view.resize(800, 600);
    // Real mouse events need a window on screen, since the position to click is taken from where
    // the tree has laid out the item.
    m_view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
    QTreeWidgetItem& anna = *Root("Anna Lindqvist");
    // The node must start closed, or finding it open afterwards would prove nothing.
    ASSERT_FALSE(anna.isExpanded());
    const QPoint onAnna = Tree().visualItemRect(&anna).center();
    // A real double click begins with a single one, so both go to the same point of the viewport,
    // which is the widget that receives the tree's mouse events.
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, onAnna);
    QTest::mouseDClick(Tree().viewport(), Qt::LeftButton, {}, onAnna);
    EXPECT_TRUE(anna.isExpanded());
    // Opening by mouse builds the folders just as setExpanded does. No module list was set on this
    // view, so the planner folder is among them.
    EXPECT_EQ(Children(anna), (QStringList{"Accesslevels", "Planner private access", "Units"}));
}

} // namespace
} // namespace qor
