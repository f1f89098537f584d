#include "AdminServerWorld.h"
#include "AdminViewLoader.h"
#include "AdminViewControl.h"
#include "ComputerModule.h"
#include "LogRootItems.h"
#include "ScriptedDialogs.h"
#include "SnapinConsole.h"

#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>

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
    void SetSnapinHandle(QWidget* mainWindow) override { snapinHandleSet = true, snapinHandle = mainWindow; }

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
    EXPECT_EQ(ChildTexts(server),
              (QStringList{"Units", "Users", "Currently logged in users", "Casebook types", "Accesslevels",
                           "Shared modules", "Attestation settings", "Waitinglist", "Registers", "Terminology",
                           "Logs and Tracking", "Integrated software", "Allowed programs", "Reports", "Class administration import",
                           "Economy applications", "Inventory application", "Settings"}));
    EXPECT_EQ(ChildTexts(*server.FindChild("Settings")),
              (QStringList{"Orvex", "Gantu", "Qor Message types", "CPS", "eBooking settings", "Laboratories", "Prescription (SV)",
                           "Prescription (DK)", "Economy (DK)", "Codenumber types", "Radiology labs", "Document settings",
                           "Password policy",
                           "Frameset settings", "Currency exchange rate"}));

    server.Populate();
    EXPECT_EQ(server.ScopeItems().Count(), 18) << "a second Populate builds nothing twice";
}

// The nodes at most `depth` levels below the node, each expanded, that the console shows without
// a picture.
void CollectNodesWithoutPicture(test::TAdminServerWorld& world, const TSnapinConsole& console, TScopeItem& node,
                                const QString& path, int depth, QStringList& missing)
{
    for (int i = 0; i < node.ScopeItems().Count(); ++i) {
        TScopeItem& child = node.ScopeItems().At(i);
        const QString childPath = path + QLatin1Char('/') + child.Text();
        const QTreeWidgetItem* treeItem = console.TreeItemOf(child);
        if (!treeItem || treeItem->icon(0).isNull())
            missing.append(childPath);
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
    TSnapinConsole console(world.Snapin(), views);
    QStringList missing;
    CollectNodesWithoutPicture(world, console, world.LoggedInServer(), QString(), 3, missing);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dialogs.Calls().empty()) << "every node could be expanded";
}

TEST(ServerNodesTest, EachLogNodeStartsItsViewWithTheServersSession)
{
    struct LogCase {
        QString caption;
        QString classId;
        int image;
        bool snapinHandle;
    };
    const LogCase cases[] = {{"Application errors", "{EB87BF3E-F2CE-47AE-8A27-8A75F49191ED}", 17, true},
                             {"Opened casebooks", "{AFB95C56-DD8C-4878-A76B-23612E33D5B2}", 5, false},
                             {"Login sessions", "{FF588109-79EE-417A-BBB0-1391110E2E41}", 9, false},
                             {"Admin event log", "{216AADD0-D492-4ABC-86E6-A351B92519D0}", 26, false}};
    test::TAdminServerWorld world;
    TZVComputerItem& server = world.LoggedInServer();
    TScopeItem* logs = server.FindChild("Logs and Tracking");
    ASSERT_NE(logs, nullptr);
    ASSERT_EQ(logs->ScopeItems().Count(), 4);
    for (int i = 0; i < 4; ++i) {
        const LogCase& expected = cases[i];
        auto& node = dynamic_cast<TZVLogViewRootItem&>(logs->ScopeItems().At(i));
        EXPECT_EQ(node.Text(), expected.caption);
        EXPECT_EQ(node.ViewTypeObject, expected.classId);
        EXPECT_EQ(node.ImageIndex(), expected.image);
        EXPECT_FALSE(node.HasChildren());
        RecordingView view;
        node.OnInitOCX(view);
        EXPECT_EQ(view.borderStyle, 0);
        EXPECT_EQ(view.initTicket, server.GetSessionTicket());
        EXPECT_EQ(view.initServer, "embedded");
        EXPECT_EQ(view.snapinHandleSet, expected.snapinHandle) << expected.caption.toStdString();
    }
}

} // namespace
} // namespace qor
