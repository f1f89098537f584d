/*
 * Takes pictures of the terminology tree in the console and of the term editor, and checks widget
 * state beside each picture. The first test drives a whole console screen by a path of captions.
 * The second builds the editor directly from a session ticket and a term id that it reads from the
 * keyword folder's rows. The ink threshold makes a blank picture fail even where the widget checks
 * pass.
 */
#include "ComputerModule.h"
#include "ConsoleScreen.h"
#include "EditTerm.h"
#include "ScreenshotInk.h"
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
    test::TConsoleScreen screen;
    // A null selection fails here as well, since a dynamic_cast of a null pointer gives null.
    ASSERT_NE(dynamic_cast<TZVTermRootItem*>(screen.OpenAndSelect({"Terminology", "Keywords"})), nullptr);
    const int ink = screen.Shoot("terminology-tree.png", {900, 600});

    ASSERT_GT(screen.Console().ResultList()->topLevelItemCount(), 5);
    EXPECT_EQ(screen.Console().ResultList()->headerItem()->text(1), "Description");
    EXPECT_GT(ink, 200);
}

// The term editor on a keyword with values and on a term without, saved as term-editor-*.png.
TEST(TerminologyScreenshotTest, TheTermEditorShowsTheKeywordPanelOnlyForKeywords)
{
    test::TAdminServerWorld world;
    TZVComputerItem& server = world.LoggedInServer();
    auto& terminology = static_cast<TZVScopeItem&>(*server.FindChild("Terminology"));
    auto& keywords = dynamic_cast<TZVTermRootItem&>(*terminology.FindChild("Keywords"));
    // The node is filled by hand, because the loop below reads its ResultItems directly.
    keywords.Populate();
    // Zero stands for "not found". The assertion after the loop ends the test before the keyword
    // shot could open the editor with that id.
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
        // The editor has to be shown before the panel is checked: isVisible() is false for a child
        // of a hidden window, so without this the keyword shot would fail.
        editor.show();
        const QImage picture = editor.grab().toImage();
        EXPECT_TRUE(picture.save(QDir::current().filePath(shot.file), "PNG"));
        EXPECT_EQ(editor.KeywordPanel->isVisible(), shot.usage == 4) << shot.file;
        EXPECT_GT(test::InkPixels(picture, editor.rect(), editor.palette().color(QPalette::Window)), 200) << shot.file;
    }
}

} // namespace
} // namespace qor
