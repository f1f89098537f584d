#include "AdminServerWorld.h"
#include "AdminViewLoader.h"
#include "ComputerModule.h"
#include "ComputerRootModule.h"
#include "DiaRegisterNodes.h"
#include "ScreenshotInk.h"
#include "SnapinConsole.h"

#include <QDir>
#include <QImage>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The console with a folder of the primary care diagnoses selected, saved as diagnosis-registers.png.
TEST(DiaRegisterScreenshotTest, TheRegisterTreeShowsTheRegistersAndAFoldersDiagnoses)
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
    auto& registers = static_cast<TZVScopeItem&>(*server.FindChild("Registers"));
    expand(registers);
    EXPECT_EQ(test::ChildTexts(registers).mid(0, 5),
              (QStringList{"ATC code register", "Zip code register", "Procedure register", "Health issues-register", "Diagnoses-register"}));
    auto& diagnoses = static_cast<TZVScopeItem&>(*registers.FindChild("Diagnoses-register"));
    expand(diagnoses);
    auto& primary = static_cast<TZVScopeItem&>(*diagnoses.FindChild("Primary care diagnoses"));
    expand(primary);
    auto* circulation = dynamic_cast<TZVDiaFolderItem*>(primary.FindChild("Circulation"));
    ASSERT_NE(circulation, nullptr);
    expand(*circulation);
    tree->setCurrentItem(console.TreeItemOf(*circulation));
    console.resize(900, 600);
    console.show();

    ASSERT_EQ(console.ResultList()->topLevelItemCount(), 2) << "the two diagnoses";
    EXPECT_EQ(console.ResultList()->headerItem()->text(1), "Code");
    const QImage picture = console.grab().toImage();
    EXPECT_TRUE(picture.save(QDir::current().filePath("diagnosis-registers.png"), "PNG"));
    const QRect resultArea(console.ResultList()->mapTo(&console, QPoint(0, 0)), console.ResultList()->size());
    EXPECT_GT(test::InkPixels(picture, resultArea, console.ResultList()->palette().color(QPalette::Base)), 200);
}

} // namespace
} // namespace qor
