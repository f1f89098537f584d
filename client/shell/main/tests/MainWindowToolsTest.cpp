/*
 * Checks the main window's tools menu from the tool file to the launched command. A test writes
 * the file under the fixture's home folder, logs in so that the window builds its entries, then
 * reads the menu and triggers entries. What a tool starts is read from the recording launcher. The
 * last test changes the list through the configuration dialog and follows the change into both the
 * menu and the file.
 */
#include "ExternalTools.h"
#include "MainWindowFixture.h"
#include "RecordingToolLauncher.h"
#include "frmConfigTools.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>

namespace qor::test {
namespace {

class ToolsMenuTest : public ModalDialogTest {
protected:
    QString ToolsPath() const { return m_home.path() + QStringLiteral("/Kavlen/Qor/") + QLatin1String(kToolsFileName); }
    void WriteTools(const QList<TExternalTool>& tools)
    {
        // The folder has to exist before the file can be opened for writing; mkpath also succeeds
        // when it is already there.
        QDir().mkpath(m_home.path() + QStringLiteral("/Kavlen/Qor"));
        ASSERT_TRUE(WriteToolsFile(ToolsPath(), tools));
    }
    QMenu& ToolsMenu() { return *Control<QMenu>(Window(), "mnuTools"); }
    // Texts come in menu order with the fixed configure entry first, so the tool numbered n stands
    // at index n + 1.
    QStringList Entries()
    {
        QStringList texts;
        for (const QAction* entry : ToolsMenu().actions())
            texts.append(entry->text());
        return texts;
    }

    RecordingToolLauncher m_launcher;
};

TEST_F(ToolsMenuTest, TheMenuFollowsTheToolListAndIsShownOnlyWithItsSetting)
{
    WriteTools({{QStringLiteral("Editor"), QStringLiteral("sh -c exit")},
                {QStringLiteral("Help"), QStringLiteral("https://example.org/")}});
    ShowAndLogIn(QStringLiteral("anna"));

    EXPECT_EQ(Entries(), (QStringList{"&Configure Tools...", "Editor", "Help"}));
    EXPECT_FALSE(ToolsMenu().menuAction()->isVisible()) << "AddToolMenu is off by default";
    // Tool numbers count from 0: Editor is meExTool0 and Help is meExTool1.
    ASSERT_NE(Window().findChild<QAction*>(QStringLiteral("meExTool1")), nullptr);
    EXPECT_EQ(Window().findChild<QAction*>(QStringLiteral("meExTool1"))->property("Category").toString(),
              QStringLiteral("https://example.org/"))
        << "a tool keeps its command as its category";

    Trigger("meExTool0");
    Trigger("meExTool1");

    EXPECT_EQ(m_launcher.opened, QStringList{"https://example.org/"})
        << "a command without \".\" is taken whole, and no program is named \"sh -c exit\"";
}

// A blank line is an empty entry of its own, so the tools after it keep the numbers of their lines.
TEST_F(ToolsMenuTest, ABlankLineKeepsTheNumbersOfTheLinesAfterIt)
{
    QDir().mkpath(m_home.path() + QStringLiteral("/Kavlen/Qor"));
    QFile file(ToolsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Editor;gedit\r\n\r\nHelp;https://example.org/\r\n");
    file.close();
    ShowAndLogIn(QStringLiteral("anna"));

    EXPECT_EQ(Entries(), (QStringList{"&Configure Tools...", "Editor", "", "Help"}));
    auto* help = Window().findChild<QAction*>(QStringLiteral("meExTool2"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), "Help");
    EXPECT_EQ(Window().findChild<QAction*>(QStringLiteral("meExTool3")), nullptr);
    Trigger("meExTool2");
    EXPECT_EQ(m_launcher.opened, QStringList{"https://example.org/"});
}

TEST_F(ToolsMenuTest, AChangedListRebuildsTheMenuAtOnce)
{
    WriteTools({{QStringLiteral("Editor"), QStringLiteral("gedit")}});
    ShowAndLogIn(QStringLiteral("anna"));
    TZVFramesetSettings(FrameData()->Settings()).WriteBool(QStringLiteral("AddToolMenu"), true);

    // The answer is set up before the trigger, because the dialog runs while the action is still
    // being handled.
    OnNextModal<TfrmConfigTools>([](TfrmConfigTools& dialog) {
        Control<QListWidget>(dialog, "lstTools")->setCurrentRow(0);
        Control<QLineEdit>(dialog, "edtCaption")->setText(QStringLiteral("Text editor"));
        dialog.accept();
    });
    Trigger("act00AddTools");

    EXPECT_EQ(Entries(), (QStringList{"&Configure Tools...", "Text editor"}));
    EXPECT_TRUE(ToolsMenu().menuAction()->isVisible());
    // Reading the file back shows that the new caption was saved and not just drawn in the menu.
    EXPECT_EQ(ReadToolsFile(ToolsPath()).value(0).Caption, "Text editor");
    EXPECT_EQ(Window().findChild<QAction*>(QStringLiteral("meExTool1")), nullptr);
}

} // namespace
} // namespace qor::test
