/*
 * Opens the chemistry register in the console, saves a picture of it, then checks the result tree
 * itself, so a blank or wrong view fails as well.
 */
#include "ConsoleScreen.h"
#include "LabCatalogNodes.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The console with the demo's chemistry register open, saved as analysis-register.png.
TEST(LabCatalogScreenshotTest, TheDemoRegisterShowsItsAnalysesBelowRegisters)
{
    test::TConsoleScreen screen;
    ASSERT_NE(dynamic_cast<TZVLabCatalogItem*>(screen.OpenAndSelect({"Registers", "Analysis registers", "Klinisk kemi"})),
              nullptr);
    const int ink = screen.Shoot("analysis-register.png", {1100, 600});

    const QTreeWidget& results = *screen.Console().ResultList();
    // Stops the test here on a wrong count, before topLevelItem(0) is read from an empty tree.
    ASSERT_EQ(results.topLevelItemCount(), 5) << "the demo's five analyses";
    EXPECT_EQ(results.headerItem()->text(3), "Result only");
    EXPECT_EQ(results.topLevelItem(0)->text(0), "B-HbA1c");
    EXPECT_GT(ink, 200);
}

} // namespace
} // namespace qor
