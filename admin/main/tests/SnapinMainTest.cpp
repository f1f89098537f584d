/*
 * Tests the console's snap-in from node expansion and help up to the whole window after login.
 * Expansions go through the snap-in's own handler, with test nodes that count their calls and can
 * fail. Help is checked by catching the file links it opens instead of starting a browser. The
 * last test expands a logged-in server's tree in a real console window, checks its rows and saves
 * two pictures of it.
 */
#include "AdminServerWorld.h"
#include "AdminViewLoader.h"
#include "ComputerModule.h"
#include "ComputerRootModule.h"
#include "ScreenshotInk.h"
#include "ScriptedDialogs.h"
#include "SnapinConsole.h"
#include "SnapinMainModule.h"
#include "ZVComputer.h"

#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <gtest/gtest.h>

namespace qor {
namespace {

// A node whose Populate fails when told to.
class FailingNode : public TZVScopeItem {
public:
    FailingNode(TScopeItems& collection, bool fails) : TZVScopeItem(collection), m_fails(fails) {}
    void Populate() override
    {
        // Counted before the failure, so a failed attempt counts too.
        ++populated;
        if (m_fails)
            throw Exception(QStringLiteral("The server is not reachable"));
    }

    int populated = 0;

private:
    bool m_fails;
};

// Records the pages the help opens.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    // Qt calls the handler by its slot name, so Open must stay a slot of a Q_OBJECT class. The
    // handler holds for the whole process, and the destructor removes it so that no link reaches a
    // destroyed object.
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;

public slots:
    void Open(const QUrl& url) { urls.append(url); }
};

TEST(SnapinMainTest, AnExpansionPopulatesOnceAndAFailureLeavesTheNodeUnexpanded)
{
    TZVSnapinMain main;
    test::ScriptedDialogs dialogs;
    auto& working = main.Root().ScopeItems().Add<FailingNode>(false);
    auto& failing = main.Root().ScopeItems().Add<FailingNode>(true);
    // Only the failing node shows a message, so one answer is enough.
    dialogs.AnswerMessage(mrOk);
    main.SnapinMain().Expand(working);
    main.SnapinMain().Expand(failing);
    EXPECT_TRUE(working.Expanded());
    EXPECT_FALSE(failing.Expanded());
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, "The server is not reachable");

    // A node that built its content before the console expands it keeps it as it is.
    auto& built = main.Root().ScopeItems().Add<FailingNode>(false);
    // Counts 1 here. Expand then finds the node already expanded and returns before Populate, so
    // the count does not reach 2.
    built.Populate();
    built.SetExpanded(true);
    main.SnapinMain().Expand(built);
    EXPECT_EQ(built.populated, 1);
}

TEST(SnapinMainTest, HelpShowsTheContentsPageBesideTheProgram)
{
    TZVSnapinMain main;
    OpenedUrls opened;
    main.SnapinMain().OnHelp(&main.Root());
    // Without a node the topic is 0, which opens the contents page; the root ends at the same
    // page.
    main.SnapinMain().OnHelp(nullptr);
    const QUrl contents = QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath()).filePath("QorAdminHelp/index.html"));
    EXPECT_EQ(opened.urls, (QList<QUrl>{contents, contents}));
    EXPECT_EQ(AdminHelp().PagePath(12), QDir(QCoreApplication::applicationDirPath()).filePath("QorAdminHelp/12.html"));
}

// The "Help" of a console dialog is the console's help, not the client's, and only while the
// console's snap-in lives.
TEST(SnapinMainTest, ADialogsHelpButtonShowsTheConsolesHelp)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const TSnapinImages images;
    // Each call has its own recorder, which is gone again when the call returns.
    const auto helpOfADialog = [&images] {
        OpenedUrls opened;
        TZVComputer dialog(images);
        dialog.findChild<QPushButton*>(QStringLiteral("btnHelp"))->click();
        return opened.urls;
    };
    {
        // The inner block ends the snap-in's life before the check below, since its destructor
        // puts the earlier help back.
        TZVSnapinMain main;
        EXPECT_EQ(helpOfADialog(), QList<QUrl>{QUrl::fromLocalFile(programFolder.filePath("QorAdminHelp/index.html"))});
    }
    // The cast makes both sides pointers to the same base type, so that they can be compared.
    EXPECT_NE(&Help(), static_cast<HelpService*>(&AdminHelp())) << "the client's help is back";
}

// The console after login with the tree expanded, saved as console-after-login.png.
TEST(SnapinMainTest, TheConsoleAfterLoginShowsTheServersNodes)
{
    test::TAdminServerWorld world;
    // No library exists at this path, so a log node has no view to load, which the end of the test
    // relies on.
    TAdminViewLoader views(QStringLiteral("/nonexistent/libqoradminx.so"));
    TSnapinConsole console(world.Snapin(), views);
    console.setWindowTitle("Qor Administration");
    TZVComputerItem& server = world.LoggedInServer();
    QTreeWidget* tree = console.ScopeTree();
    // Parents come before their children, because a node needs its tree item before it can be
    // expanded. The casts give the list one common element type.
    for (TScopeItem* node : {static_cast<TScopeItem*>(&world.Root()), static_cast<TScopeItem*>(&server),
                             server.FindChild("Logs and Tracking"), server.FindChild("Settings")}) {
        ASSERT_NE(console.TreeItemOf(*node), nullptr);
        tree->expandItem(console.TreeItemOf(*node));
    }
    // Found only now, after the loop has expanded Settings.
    TScopeItem* documents = static_cast<TZVScopeItem*>(server.FindChild("Settings"))->FindChild("Document settings");
    ASSERT_NE(documents, nullptr);
    tree->setCurrentItem(console.TreeItemOf(*documents));
    console.resize(900, 560);
    console.show();

    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(console.TreeItemOf(server)->text(0), "embedded (admin)");
    // Adding or removing a node directly below the server changes this number.
    EXPECT_EQ(console.TreeItemOf(server)->childCount(), 18);
    EXPECT_EQ(console.ResultList()->topLevelItemCount(), 2);
    EXPECT_EQ(console.ResultList()->topLevelItem(1)->text(1), "Disabled");

    const QImage picture = console.grab().toImage();
    EXPECT_TRUE(picture.save(QDir::current().filePath("console-after-login.png"), "PNG"));
    // The picture covers the whole console, so the tree's area is converted to the console's
    // coordinates.
    const QRect treeArea(tree->mapTo(&console, QPoint(0, 0)), tree->size());
    // Looks for pixels against the tree's background colour, to show that the tree was really
    // painted and not just filled with items.
    EXPECT_GT(test::InkPixels(picture, treeArea, tree->palette().color(QPalette::Base)), 200);

    // A log whose view is not installed says so in the pane (console-view-missing.png).
    tree->setCurrentItem(console.TreeItemOf(server.FindChild("Logs and Tracking")->ScopeItems().At(3)));
    EXPECT_TRUE(console.ResultViewMessage().startsWith("This view is not installed."));
    EXPECT_TRUE(console.grab().save(QDir::current().filePath("console-view-missing.png"), "PNG"));
}

} // namespace
} // namespace qor

#include "SnapinMainTest.moc"
