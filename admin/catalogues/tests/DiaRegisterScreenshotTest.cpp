/*
 * Opens the console on the folder "Circulation", checks the order of the first registers and the
 * rows of the folder, and saves a picture of the window.
 */
#include "ComputerModule.h"
#include "ConsoleScreen.h"
#include "DiaRegisterNodes.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The console with a folder of the primary care diagnoses selected, saved as diagnosis-registers.png.
TEST(DiaRegisterScreenshotTest, TheRegisterTreeShowsTheRegistersAndAFoldersDiagnoses)
{
    test::TConsoleScreen screen;
    TScopeItem* circulation = screen.OpenAndSelect({"Registers", "Diagnoses-register", "Primary care diagnoses", "Circulation"});
    // The cast gives null for a null pointer too, so this covers a node that was not found.
    ASSERT_NE(dynamic_cast<TZVDiaFolderItem*>(circulation), nullptr);
    EXPECT_EQ(test::ChildTexts(*screen.Server().FindChild("Registers")).mid(0, 5),
              (QStringList{"ATC code register", "Zip code register", "Procedure register", "Health issues-register",
                           "Diagnoses-register"}));
    const int ink = screen.Shoot("diagnosis-registers.png", {900, 600});

    // The subfolder "Heart failure" is a tree node and adds no row.
    ASSERT_EQ(screen.Console().ResultList()->topLevelItemCount(), 2) << "the two diagnoses";
    EXPECT_EQ(screen.Console().ResultList()->headerItem()->text(1), "Code");
    EXPECT_GT(ink, 200);
}

} // namespace
} // namespace qor
