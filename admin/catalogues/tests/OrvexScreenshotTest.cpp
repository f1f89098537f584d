#include "AdminServerWorld.h"
#include "AdminViewLoader.h"
#include "ComputerModule.h"
#include "ComputerRootModule.h"
#include "OrvexNodes.h"
#include "ScreenshotInk.h"
#include "SnapinConsole.h"

#include <QDir>
#include <QImage>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The console with the demo's message clients shown, saved as message-clients.png.
TEST(OrvexScreenshotTest, TheSettingsShowTheMessageClientsWithTheirState)
{
    test::TAdminServerWorld world;
    TAdminViewLoader views(QStringLiteral("/nonexistent/libqoradminx.so"));
    TSnapinConsole console(world.Snapin(), views);
    console.setWindowTitle("Qor Administration");
    TZVComputerItem& server = world.LoggedInServer();
    QTreeWidget* tree = console.ScopeTree();
    const auto expand = [&](TScopeItem& node) {
        ASSERT_NE(console.TreeItemOf(node), nullptr) << node.Text().toStdString();
        tree->expandItem(console.TreeItemOf(node));
    };
    expand(world.Root());
    expand(server);
    auto& settings = static_cast<TZVScopeItem&>(*server.FindChild("Settings"));
    expand(settings);
    auto* clients = dynamic_cast<TOrvexRootItem*>(settings.FindChild("Orvex"));
    ASSERT_NE(clients, nullptr);
    tree->setCurrentItem(console.TreeItemOf(*clients));
    console.resize(1100, 600);
    console.show();

    ASSERT_EQ(console.ResultList()->topLevelItemCount(), 2) << "the demo's two clients";
    EXPECT_EQ(console.ResultList()->headerItem()->text(2), "Unit name");
    EXPECT_EQ(console.ResultList()->topLevelItem(0)->text(2), "Vårdcentralen Norrby");
    const QImage picture = console.grab().toImage();
    EXPECT_TRUE(picture.save(QDir::current().filePath("message-clients.png"), "PNG"));
    const QRect resultArea(console.ResultList()->mapTo(&console, QPoint(0, 0)), console.ResultList()->size());
    EXPECT_GT(test::InkPixels(picture, resultArea, console.ResultList()->palette().color(QPalette::Base)), 200);
}

} // namespace
} // namespace qor
