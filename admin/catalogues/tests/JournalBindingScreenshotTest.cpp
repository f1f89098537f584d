/*
 * Opens the console at a casebook type's symbols, checks the neighbouring catalogues and the
 * description column, and saves a picture of the window.
 */
#include "ConsoleScreen.h"
#include "JournalBindingNodes.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The console with the symbols of the school health casebook type selected, saved as
// casebook-type-symbols.png.
TEST(JournalBindingScreenshotTest, ACasebookTypeShowsItsBoundSymbolsBesideItsOtherCatalogues)
{
    test::TConsoleScreen screen;
    TScopeItem* symbols = screen.OpenAndSelect({"Casebook types", "School health", "Symbols"});
    // The cast gives null for a missing node as well as for one of another type, and the assert
    // stops the test before Parent() is called.
    ASSERT_NE(dynamic_cast<TZVSymbolJournalRootItem*>(symbols), nullptr);
    const QStringList catalogues = test::ChildTexts(*symbols->Parent());
    for (const char* caption : {"Contact types", "Procedures register", "Health issues-register", "Diagnoses-register"})
        EXPECT_TRUE(catalogues.contains(caption)) << caption;
    const int ink = screen.Shoot("casebook-type-symbols.png", {900, 600});

    EXPECT_GT(screen.Console().ResultList()->topLevelItemCount(), 0);
    EXPECT_EQ(screen.Console().ResultList()->headerItem()->text(1), "Description");
    EXPECT_GT(ink, 200);
}

} // namespace
} // namespace qor
