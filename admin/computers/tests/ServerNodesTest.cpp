/*
 * Logs an administration server in and checks the tree of nodes that results: which nodes appear
 * for which modules and in what order, their pictures and menu commands, and how the log nodes
 * start their views. Each test builds its own world or console screen, so a changed module list
 * reaches no other test. "Settings" and "Logs and Tracking" are read straight after login, while
 * lists such as "Units" are expanded through the snap-in first. The picture tests lay a
 * TSnapinConsole over the same snap-in and read its tree items and menus.
 */
#include "AdminServerWorld.h"
#include "AdminImages.h"
#include "AdminViewLoader.h"
#include "ConsoleScreen.h"
#include "AdminViewControl.h"
#include "ComputerModule.h"
#include "ComputerRootModule.h"
#include "LogRootItems.h"
#include "ScriptedDialogs.h"
#include "ServerSettings.h"
#include "SnapinConsole.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

namespace qor {
namespace {

using test::ChildTexts;

// A view control that records how it was started.
class RecordingView final : public QWidget, public IAdminViewControl {
public:
    QWidget* Widget() override { return this; }
    void SetAxBorderStyle(int style) override { borderStyle = style; }
    void InitForm(const QString& ticket, const QString& facadeServer) override
    {
        initTicket = ticket;
        initServer = facadeServer;
    }
    void DoRefresh() override {}
    // The flag is kept apart from the pointer because a call that passes null would otherwise look
    // the same as no call at all.
    void SetSnapinHandle(QWidget* mainWindow) override { snapinHandleSet = true, snapinHandle = mainWindow; }

    // Starts at -1 so that the 0 the log test expects can only come from a call to
    // SetAxBorderStyle.
    int borderStyle = -1;
    QString initTicket;
    QString initServer;
    bool snapinHandleSet = false;
    QWidget* snapinHandle = nullptr;
};

TEST(ServerNodesTest, ALoginBuildsTheAdministrationNodesInTheirOrder)
{
    test::TAdminServerWorld world;
    TZVComputerItem& server = world.LoggedInServer();
    // QStringList equality covers order and length as well as captions, so a node that is added,
    // renamed or moved fails here.
    EXPECT_EQ(ChildTexts(server),
              (QStringList{"Units", "Users", "Currently logged in users", "Casebook types", "Accesslevels", "Shared modules",
                           "Attestation settings", "Waitinglist", "Registers", "Terminology", "Logs and Tracking",
                           "Integrated software", "Allowed programs", "Reports", "Class administration import",
                           "Economy applications", "Inventory application", "Settings"}));
    // No Expand comes first: the children of "Settings" have to be there as soon as the login is
    // done.
    EXPECT_EQ(ChildTexts(*server.FindChild("Settings")),
              (QStringList{"Orvex", "Gantu", "Qor Message types", "CPS", "eBooking settings", "Laboratories", "Prescription (SV)",
                           "Prescription (DK)", "Economy (DK)", "Codenumber types", "Radiology labs", "Document settings",
                           "Password policy", "Frameset settings", "Currency exchange rate"}));

    // LoggedInServer has already filled the node with the 18 captions listed above, so this call
    // meets a full list and must leave the count at 18 rather than double it to 36.
    server.Populate();
    EXPECT_EQ(server.ScopeItems().Count(), 18) << "a second Populate builds nothing twice";
}

// The children of the node once it is expanded.
QStringList ExpandedChildTexts(test::TAdminServerWorld& world, TScopeItem& node)
{
    // The expansion has to come before the read, because a node may build its children only when
    // it is opened.
    world.Snapin().Expand(node);
    return ChildTexts(node);
}

// The module-bound nodes below "Registers", "Settings", a casebook type, a unit, an access level
// and the server.
struct ModuleBoundNodes {
    QStringList server;
    QStringList registers;
    QStringList settings;
    QStringList casebookType;
    QStringList unit;
    QStringList accessLevel;
};

// Builds a fresh world for each module list, so two calls in one test can't influence each other.
// FindChild returns a pointer that is dereferenced here without a test, so the helper suits only
// lists under which "Casebook types", "Units", "Accesslevels", "Registers" and "Settings" stay
// visible. It checks with EXPECT because the ASSERT macros need a function that returns void.
ModuleBoundNodes NodesOnServerRunning(const QString& modules)
{
    test::TAdminServerWorld world;
    // Written before LoggedInServer, so that the login already finds this module list.
    SetServerSetting(world.Db(), QStringLiteral("Modules"), modules);
    TZVComputerItem& server = world.LoggedInServer();
    // With QString() as the list this still holds when an empty string comes back, since Qt treats
    // null and empty strings as equal in comparisons.
    EXPECT_EQ(server.GetModuleList(), modules);
    EXPECT_TRUE(world.Calls().contains("AdminModules.GetModuleList"));
    TScopeItem& types = *server.FindChild("Casebook types");
    TScopeItem& units = *server.FindChild("Units");
    TScopeItem& levels = *server.FindChild("Accesslevels");
    // The three lists are opened here because the return statement takes their first entries with
    // At(0).
    world.Snapin().Expand(types);
    world.Snapin().Expand(units);
    world.Snapin().Expand(levels);
    // The values follow the member order of ModuleBoundNodes; as all six have the same type, a
    // swapped pair would compile and only show up as failing tests. A braced list is evaluated
    // from left to right, so the expansions run in this order too.
    return {ChildTexts(server),
            ExpandedChildTexts(world, *server.FindChild("Registers")),
            ChildTexts(*server.FindChild("Settings")),
            ExpandedChildTexts(world, types.ScopeItems().At(0)),
            ExpandedChildTexts(world, units.ScopeItems().At(0)),
            ExpandedChildTexts(world, levels.ScopeItems().At(0))};
}

TEST(ServerNodesTest, AServerWithoutAModuleListShowsEveryModulesNodes)
{
    // An empty module list hides nothing, which makes this the full set against which the shorter
    // lists of the next test can be read.
    const ModuleBoundNodes nodes = NodesOnServerRunning(QString());
    EXPECT_TRUE(nodes.server.contains("Economy applications"));
    EXPECT_TRUE(nodes.server.contains("Reports"));
    EXPECT_TRUE(nodes.accessLevel.contains("Reports"));
    EXPECT_EQ(nodes.registers, (QStringList{"ATC code register",
                                            "Zip code register",
                                            "Procedure register",
                                            "Health issues-register",
                                            "Diagnoses-register",
                                            "Symbols",
                                            "Document templates",
                                            "Forms",
                                            "Planner codes",
                                            "Printout definitions",
                                            "External Printouts",
                                            "Analysis registers",
                                            "Shortdosage expressions",
                                            "Drug forms",
                                            "Drug registers",
                                            "Vaccines",
                                            "Drawing",
                                            "Status check templates",
                                            "Time Series",
                                            "Radiology catalog",
                                            "Aid/Provision registers"}));
    // The 15 captions are spelled out in the login test, so the size is enough to show that none
    // was left out.
    EXPECT_EQ(nodes.settings.size(), 15);
    EXPECT_TRUE(nodes.casebookType.contains("Diagnoses-register"));
    EXPECT_TRUE(nodes.casebookType.contains("Case templates"));
    EXPECT_TRUE(nodes.unit.contains("Wards"));
    EXPECT_TRUE(nodes.unit.contains("Laboratories"));
}

// Uses three module lists with different results, so that a node is seen both present and absent.
// "Reports", for example, is missing under "4,119" and there under "117", each time both below the
// server and below the access level.
TEST(ServerNodesTest, AModuleBoundNodeIsShownOnlyWhenTheServerRunsItsModule)
{
    // The laboratory (4) and the in-patient module (119).
    const ModuleBoundNodes nodes = NodesOnServerRunning(QStringLiteral("4,119"));
    EXPECT_FALSE(nodes.server.contains("Economy applications"));
    EXPECT_TRUE(nodes.server.contains("Inventory application"));
    EXPECT_FALSE(nodes.server.contains("Reports"));
    EXPECT_FALSE(nodes.accessLevel.contains("Reports"));
    // Of the 21 registers shown without a module list, these five remain, still in their original
    // order.
    EXPECT_EQ(nodes.registers, (QStringList{"ATC code register", "Zip code register", "Printout definitions",
                                            "External Printouts", "Analysis registers"}));
    EXPECT_EQ(nodes.settings, (QStringList{"eBooking settings", "Laboratories", "Codenumber types", "Document settings",
                                           "Password policy", "Frameset settings", "Currency exchange rate"}));
    // The joined captions are printed on failure, as the bare number would not tell which node is
    // missing or extra.
    EXPECT_EQ(nodes.casebookType.size(), 2) << nodes.casebookType.join(", ").toStdString();
    EXPECT_TRUE(nodes.unit.contains("Wards"));
    EXPECT_TRUE(nodes.unit.contains("Laboratories"));

    const ModuleBoundNodes reports = NodesOnServerRunning(QStringLiteral("117"));
    EXPECT_TRUE(reports.server.contains("Reports"));
    EXPECT_TRUE(reports.accessLevel.contains("Reports"));

    // The opposite case for units: "Wards" and "Laboratories" were there under "4,119" and must
    // both be gone under a list with neither 4 nor 119.
    const ModuleBoundNodes documents = NodesOnServerRunning(QStringLiteral("2,8,112"));
    EXPECT_FALSE(documents.unit.contains("Wards"));
    EXPECT_FALSE(documents.unit.contains("Laboratories"));
    EXPECT_TRUE(documents.casebookType.contains("Diagnoses-register"));
    EXPECT_TRUE(documents.casebookType.contains("Document template groups"));
    EXPECT_FALSE(documents.casebookType.contains("Symbols"));
    EXPECT_TRUE(documents.registers.contains("Radiology catalog"));
    EXPECT_FALSE(documents.registers.contains("Vaccines"));
    // mid(0, 3) compares the first three captions in order. "CPS" is fourth in the full list, and
    // the last check shows that it is skipped here.
    EXPECT_EQ(documents.settings.mid(0, 3), (QStringList{"Orvex", "Gantu", "Qor Message types"}));
    EXPECT_TRUE(documents.settings.contains("Radiology labs"));
    EXPECT_FALSE(documents.settings.contains("CPS"));
}

// The console logged in again after the server took the laboratory and document modules only,
// "Settings" and "Registers" open, saved as module-bound-nodes.png.
TEST(ServerNodesTest, ALoginAgainShowsTheNodesOfTheModulesTheServerNowRuns)
{
    test::TConsoleScreen screen;
    TZVComputerItem& server = screen.Server();
    // Proves that the node exists before the module list changes; without this the later nullptr
    // check would also pass if it had never been built.
    ASSERT_TRUE(server.FindChild("Economy applications"));
    // The order matters: the setting changes first, the second login comes next, and Refresh
    // follows before the children are looked at. The same server item is used throughout, so the
    // test covers the update of a filled node, not the building of a new one.
    SetServerSetting(screen.World().Db(), QStringLiteral("Modules"), QStringLiteral("4,8"));
    ASSERT_EQ(server.LogInWith(QStringLiteral("admin"), QString::fromLatin1(test::TAdminServerWorld::kDemoPassword)),
              TLoginOutcome::LoggedIn);
    server.Refresh();
    EXPECT_EQ(server.FindChild("Economy applications"), nullptr);
    ASSERT_NE(screen.OpenAndSelect({"Settings"}), nullptr);
    TScopeItem* registers = screen.OpenAndSelect({"Registers"});
    ASSERT_NE(registers, nullptr);
    // Compared with "4,119", module 8 in place of 119 adds "Document templates", "Forms" and
    // "Radiology catalog" to the five registers found there.
    EXPECT_EQ(ChildTexts(*registers),
              (QStringList{"ATC code register", "Zip code register", "Document templates", "Forms", "Printout definitions",
                           "External Printouts", "Analysis registers", "Radiology catalog"}));
    EXPECT_GT(screen.Shoot(QStringLiteral("module-bound-nodes.png"), {700, 900}), 200);
}

// The nodes at most `depth` levels below the node, each expanded, that the console shows without
// a picture.
void CollectNodesWithoutPicture(test::TAdminServerWorld& world, const TSnapinConsole& console, TScopeItem& node,
                                const QString& path, int depth, QStringList& missing)
{
    // Looks at the children only, so the caller has to pass a node that is already filled. The
    // start node's own picture is not checked.
    for (int i = 0; i < node.ScopeItems().Count(); ++i) {
        TScopeItem& child = node.ScopeItems().At(i);
        const QString childPath = path + QLatin1Char('/') + child.Text();
        const QTreeWidgetItem* treeItem = console.TreeItemOf(child);
        // A child the console has no tree item for counts as missing too, so a node that never
        // reached the tree can't slip through.
        if (!treeItem || treeItem->icon(0).isNull())
            missing.append(childPath);
        // Depth counts the levels still to check. Starting from 3, the children and grandchildren
        // are expanded, and the third level is checked for a picture but not opened, which ends
        // the recursion.
        if (depth > 1) {
            world.Snapin().Expand(child);
            CollectNodesWithoutPicture(world, console, child, childPath, depth - 1, missing);
        }
    }
}

TEST(ServerNodesTest, TheConsoleShowsEveryNodeWithAPicture)
{
    test::TAdminServerWorld world;
    test::ScriptedDialogs dialogs;
    TAdminViewLoader views{QStringLiteral("/nonexistent/libqoradminx.so")};
    // Declared after the world and the loader it is given, so it is destroyed before them. It also
    // exists before the login in the next statement, so the nodes built there have to reach a
    // console that is already open.
    TSnapinConsole console(world.Snapin(), views);
    QStringList missing;
    CollectNodesWithoutPicture(world, console, world.LoggedInServer(), QString(), 3, missing);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
    // An expansion that fails with a message would leave a call in the scripted dialogs, and its
    // children would go unchecked without notice.
    EXPECT_TRUE(dialogs.Calls().empty()) << "every node could be expanded";
}

// The node at the path below the server, each step expanded; "*" takes the first child.
TScopeItem* NodeAt(test::TAdminServerWorld& world, TZVScopeItem& server, const QStringList& path)
{
    // An empty path returns the server itself. For {"Units", "*", "Users"} the server is expanded
    // and "Units" found, then "Units" is expanded and its first unit taken, then that unit is
    // expanded and "Users" found. The node returned last is not expanded.
    TZVScopeItem* node = &server;
    for (const QString& step : path) {
        world.Snapin().Expand(*node);
        if (step == QLatin1String("*"))
            node = node->ScopeItems().Count() > 0 ? dynamic_cast<TZVScopeItem*>(&node->ScopeItems().At(0)) : nullptr;
        else
            node = dynamic_cast<TZVScopeItem*>(node->FindChild(step));
        // Reached when the caption is unknown, when "*" meets an empty list, or when the child is
        // not a TZVScopeItem, since dynamic_cast on a pointer then gives null.
        if (!node)
            return nullptr;
    }
    return node;
}

TEST(ServerNodesTest, TheNewAndAddCommandsShowTheirPictures)
{
    struct CommandCase {
        QStringList path; // below the server
        QString command;
        int image;
    };
    const CommandCase cases[] = {
        {{}, "Log in", kImageLogin},
        {{"Users"}, "New user", kImageNew},
        {{"Users"}, "New Windows user", kImageUser},
        {{"Units"}, "New unit", kImageNew},
        {{"Units", "*", "Users"}, "Add user", kImageNew},
        {{"Casebook types"}, "New casebook type", kImageNew},
        {{"Casebook types", "*", "Units"}, "Add unit", kImageNew},
        {{"Casebook types", "*", "Accesslevels"}, "Add access level", kImageNew},
        {{"Accesslevels"}, "New access level", kImageNew},
        {{"Accesslevels", "*", "Casebook types"}, "Add casebook-type", kImageNew},
        {{"Shared modules"}, "New shared module", kImageNew},
        {{"Attestation settings"}, "New", kImageNew},
        {{"Economy applications"}, "New", 0},
    };
    test::TAdminServerWorld world;
    TAdminViewLoader views{QStringLiteral("/nonexistent/libqoradminx.so")};
    TSnapinConsole console(world.Snapin(), views);
    TZVComputerItem& server = world.LoggedInServer();
    // Gives three distinct answers: nullopt when the menu lacks the command, 0 when the command
    // has no icon, and otherwise the icon's cache key. An empty optional equals no number, so a
    // missing command fails the comparison even where no picture is expected.
    const auto pictureOf = [&](TScopeItem& node, const QString& command) -> std::optional<qint64> {
        for (const QAction* action : console.ScopeItemMenu(node)->actions()) {
            if (action->text() == command)
                return action->icon().isNull() ? 0 : action->icon().cacheKey();
        }
        return std::nullopt;
    };
    // Copies of a QIcon share their cache key, so equal keys mean the action carries the very icon
    // of the image list, not one that merely looks alike.
    EXPECT_EQ(pictureOf(world.Root(), "New computer"), world.Snapin().Images().Icon(kImageNew).cacheKey());
    for (const CommandCase& expected : cases) {
        const std::string where = (expected.path.join('/') + ": " + expected.command).toStdString();
        TScopeItem* node = NodeAt(world, server, expected.path);
        ASSERT_NE(node, nullptr) << where;
        EXPECT_EQ(pictureOf(*node, expected.command), world.Snapin().Images().Icon(expected.image).cacheKey()) << where;
    }
}

TEST(ServerNodesTest, EachLogNodeStartsItsViewWithTheServersSession)
{
    struct LogCase {
        QString caption;
        QString classId;
        int image;
        bool snapinHandle;
    };
    // The rows stand in the order of the child nodes, because the loop pairs cases[i] with At(i).
    const LogCase cases[] = {{"Application errors", "{EB87BF3E-F2CE-47AE-8A27-8A75F49191ED}", 17, true},
                             {"Opened casebooks", "{AFB95C56-DD8C-4878-A76B-23612E33D5B2}", 5, false},
                             {"Login sessions", "{FF588109-79EE-417A-BBB0-1391110E2E41}", 9, false},
                             {"Admin event log", "{216AADD0-D492-4ABC-86E6-A351B92519D0}", 26, false}};
    test::TAdminServerWorld world;
    TZVComputerItem& server = world.LoggedInServer();
    TScopeItem* logs = server.FindChild("Logs and Tracking");
    ASSERT_NE(logs, nullptr);
    // Must stop the test on failure, as the loop below relies on exactly four children.
    ASSERT_EQ(logs->ScopeItems().Count(), 4);
    for (int i = 0; i < 4; ++i) {
        const LogCase& expected = cases[i];
        // A cast to a reference throws std::bad_cast if the child is of another type, which ends
        // the test as failed.
        auto& node = dynamic_cast<TZVLogViewRootItem&>(logs->ScopeItems().At(i));
        EXPECT_EQ(node.Text(), expected.caption);
        EXPECT_EQ(node.ViewTypeObject, expected.classId);
        EXPECT_EQ(node.ImageIndex(), expected.image);
        EXPECT_FALSE(node.HasChildren());
        // A new view for each node, so that nothing recorded for the previous one can satisfy the
        // checks.
        RecordingView view;
        node.OnInitOCX(view);
        EXPECT_EQ(view.borderStyle, 0);
        EXPECT_EQ(view.initTicket, server.GetSessionTicket());
        EXPECT_EQ(view.initServer, "embedded");
        // Only "Application errors" expects the call. Whether it came is compared, not which
        // window it passed.
        EXPECT_EQ(view.snapinHandleSet, expected.snapinHandle) << expected.caption.toStdString();
    }
}

} // namespace
} // namespace qor
