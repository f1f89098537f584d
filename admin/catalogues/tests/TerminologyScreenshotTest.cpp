#include "AdminServerWorld.h"
#include "AdminViewLoader.h"
#include "ComputerModule.h"
#include "ComputerRootModule.h"
#include "EditTerm.h"
#include "ScreenshotInk.h"
#include "SnapinConsole.h"
#include "TermModule.h"

#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The console with the "Keywords" folder of "Terminology" selected, saved as terminology-tree.png.
TEST(TerminologyScreenshotTest, TheConsoleShowsTheRegisterTreeAndAUsagesTerms)
{
    test::TAdminServerWorld world;
    TAdminViewLoader views(QStringLiteral("/nonexistent/libqoradminx.so"));
    TSnapinConsole console(world.Snapin(), views);
    console.setWindowTitle("Qor Administration");
    TZVComputerItem& server = world.LoggedInServer();
    TScopeItem* terminology = server.FindChild("Terminology");
    ASSERT_NE(terminology, nullptr);
    auto* keywords = dynamic_cast<TZVTermRootItem*>(static_cast<TZVScopeItem*>(terminology)->FindChild("Keywords"));
    ASSERT_NE(keywords, nullptr);
    QTreeWidget* tree = console.ScopeTree();
    for (TScopeItem* node : {static_cast<TScopeItem*>(&world.Root()), static_cast<TScopeItem*>(&server), terminology,
                             static_cast<TScopeItem*>(keywords)}) {
        ASSERT_NE(console.TreeItemOf(*node), nullptr);
        tree->expandItem(console.TreeItemOf(*node));
    }
    tree->setCurrentItem(console.TreeItemOf(*keywords));
    console.resize(900, 600);
    console.show();

    ASSERT_GT(console.ResultList()->topLevelItemCount(), 5);
    EXPECT_EQ(console.ResultList()->headerItem()->text(1), "Description");
    const QImage picture = console.grab().toImage();
    EXPECT_TRUE(picture.save(QDir::current().filePath("terminology-tree.png"), "PNG"));
    const QRect resultArea(console.ResultList()->mapTo(&console, QPoint(0, 0)), console.ResultList()->size());
    EXPECT_GT(test::InkPixels(picture, resultArea, console.ResultList()->palette().color(QPalette::Base)), 200);
}

// The term editor on a keyword with values and on a term without, saved as term-editor-*.png.
TEST(TerminologyScreenshotTest, TheTermEditorShowsTheKeywordPanelOnlyForKeywords)
{
    test::TAdminServerWorld world;
    TZVComputerItem& server = world.LoggedInServer();
    auto& terminology = static_cast<TZVScopeItem&>(*server.FindChild("Terminology"));
    auto& keywords = dynamic_cast<TZVTermRootItem&>(*terminology.FindChild("Keywords"));
    keywords.Populate();
    int allergy = 0;
    for (int i = 0; i < keywords.ResultItems().Count(); ++i)
        if (keywords.ResultItems().At(i).Text() == "Allergy")
            allergy = static_cast<TZVCatalogueItem&>(keywords.ResultItems().At(i)).ID();
    ASSERT_NE(allergy, 0);

    struct Shot {
        int usage; // 4 carries values
        int termId;
        const char* file;
    };
    const Shot shots[] = {{4, allergy, "term-editor-keyword.png"}, {37, 0, "term-editor-plain.png"}};
    for (const Shot& shot : shots) {
        TZVEditTerm editor;
        editor.Initialize(server.GetSessionTicket(), "embedded", shot.usage, shot.termId);
        editor.show();
        const QImage picture = editor.grab().toImage();
        EXPECT_TRUE(picture.save(QDir::current().filePath(shot.file), "PNG"));
        EXPECT_EQ(editor.KeywordPanel->isVisible(), shot.usage == 4) << shot.file;
        EXPECT_GT(test::InkPixels(picture, editor.rect(), editor.palette().color(QPalette::Window)), 200) << shot.file;
    }
}

} // namespace
} // namespace qor
