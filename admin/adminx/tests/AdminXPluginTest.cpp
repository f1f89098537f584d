#include "AdminServerWorld.h"
#include "AdminViewLoader.h"
#include "ChildControls.h"
#include "ComputerModule.h"
#include "FacadeProxy.h"
#include "IncidentFacade.h"
#include "InventoryNodes.h"
#include "InventoryUnitNodes.h"
#include "ModalDialogs.h"
#include "SnapinConsole.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTableView>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

const QString kViewsPlugin = QStringLiteral(QOR_VIEWS_PLUGIN);

TZVScopeItem& Expanded(TScopeItem* node)
{
    auto& scope = dynamic_cast<TZVScopeItem&>(*node);
    scope.Populate();
    scope.SetExpanded(true);
    return scope;
}

TEST(AdminXPluginTest, TheConsoleShowsTheErrorReportOfThePlugInOnTheServersIncidents)
{
    test::TAdminServerWorld world;
    TZVComputerItem& server = world.LoggedInServer();
    const int reported = FacadeProxy::Call({server.GetServerName(), server.GetSessionTicket()},
                                           IncidentFacade::AddIncident, QDateTime::currentDateTime(),
                                           QStringLiteral("WS-PLUGIN"), QStringLiteral("tester"), QStringLiteral("Qor"),
                                           QStringLiteral("1.0.3"), QStringLiteral("embedded"), QStringLiteral("report"));
    TZVScopeItem& logs = Expanded(server.FindChild(QStringLiteral("Logs and Tracking")));
    TScopeItem& errors = *logs.FindChild(QStringLiteral("Application errors"));

    TAdminViewLoader views(kViewsPlugin);
    TSnapinConsole console(world.Snapin(), views);
    console.resize(1000, 560);
    console.show();
    console.ScopeTree()->expandAll();
    console.SelectScopeItem(errors);

    ASSERT_NE(console.ResultView(), nullptr) << console.ResultViewMessage().toStdString();
    const QTableView& grid = *test::Control<QTableView>(*console.ResultView()->Widget(), "grdIncidents");
    QList<int> listed;
    for (int row = 0; row < grid.model()->rowCount(); ++row)
        listed << grid.model()->index(row, 0).data().toInt();
    EXPECT_TRUE(listed.contains(reported));
    EXPECT_EQ(listed.size(), 4) << "the demo's three incidents and this test's";
    QApplication::processEvents();
    EXPECT_TRUE(grid.isVisible());
    EXPECT_GT(grid.width(), 600) << "the view fills the result pane";
    EXPECT_TRUE(console.grab().save(QStringLiteral("adminx-error-report.png")));
}

TEST(AdminXPluginTest, TheInventoryItemNodeShowsTheItemsAndItsCommandOpensTheItemEditor)
{
    test::TAdminServerWorld world;
    TZVScopeItem& inventory = Expanded(world.LoggedInServer().FindChild(QStringLiteral("Inventory application")));
    auto& items = dynamic_cast<TZVInventoryViewItem&>(*inventory.FindChild(QStringLiteral("Inventory item")));

    TAdminViewLoader views(kViewsPlugin);
    TSnapinConsole console(world.Snapin(), views);
    console.resize(1000, 560);
    console.show();
    console.ScopeTree()->expandAll();
    console.SelectScopeItem(items);

    ASSERT_NE(console.ResultView(), nullptr) << console.ResultViewMessage().toStdString();
    const QTableView& grid = *test::Control<QTableView>(*console.ResultView()->Widget(), "InventoryItemGrid");
    ASSERT_EQ(grid.model()->rowCount(), 1);
    EXPECT_EQ(grid.model()->index(0, 1).data().toString(), "Norrfeber");
    QString opened;
    test::OnNextModal<QDialog>([&opened](QDialog& editor) {
        opened = editor.objectName() + '|' + editor.windowTitle();
        editor.reject();
    });
    items.Module().Action->trigger();
    EXPECT_EQ(opened, "ZVEditInventory|Edit Inventory");
}

TEST(AdminXPluginTest, AClassTheLibraryDoesNotImplementLeavesTheNotInstalledText)
{
    TAdminViewLoader views(kViewsPlugin);
    const auto created = views.Create(QStringLiteral("{0A0BAEBB-15FA-4219-9101-51CC34DAE388}"), nullptr);
    ASSERT_TRUE(std::holds_alternative<QString>(created));
    EXPECT_TRUE(std::get<QString>(created).startsWith("This view is not installed."));
}

} // namespace
} // namespace qor
