/*
 * Checks the server settings and "Add computer" dialogs against a real embedded server. The
 * settings are driven directly, in the order name, ticket, then a look at the controls. "Add
 * computer" is opened through its menu action, with the answer to the modal dialog prepared
 * beforehand. Controls are found by their object names, and message boxes are answered and
 * recorded by m_dialogs.
 */
#include "AdminRegistry.h"
#include "AdminServerWorld.h"
#include "ChildControls.h"
#include "ComputerModule.h"
#include "ComputerRootModule.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "ServerVersion.h"
#include "ZVComputer.h"
#include "ZVEditCompSettings.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

// Each test gets a new world and a new script of dialog answers, so neither logins nor messages
// carry over.
class ComputerDialogsTest : public ::testing::Test {
protected:
    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

// The embedded server runs all three tiers in one process, so each page must show the same
// version, and the manager's server name is this machine's host name.
TEST_F(ComputerDialogsTest, TheSettingsShowEachTiersVersionAndNameAndTestThem)
{
    TZVComputerItem& server = m_world.LoggedInServer();
    TZVEditCompSettings settings;
    settings.SetComputerName(server.GetServerName());
    settings.Initialize(server.GetSessionTicket());
    EXPECT_EQ(Control<QLabel>(settings, "lblComputerName")->text(), "embedded");
    for (const char* label : {"lblFacadeVersion", "lblManagerVersion", "lblDataAccessVersion"})
        EXPECT_EQ(Control<QLabel>(settings, label)->text(), ServerVersion()) << label;
    EXPECT_EQ(Control<QLineEdit>(settings, "edtManagerServer")->text(), QSysInfo::machineHostName());
    EXPECT_TRUE(Control<QLineEdit>(settings, "edtConnectionString")->text().startsWith("sqlite:"));

    for (const char* test : {"btnFacadeTest", "btnManagerTest", "btnDataAccessTest"}) {
        // The answer is prepared before the click, since the message box opens inside it. The last
        // recorded text is then the one this button caused.
        m_dialogs.AnswerMessage(mrOk);
        Control<QPushButton>(settings, test)->click();
        EXPECT_EQ(m_dialogs.Calls().back().text, "Test OK") << test;
    }
}

TEST_F(ComputerDialogsTest, TheConnectionsAreShownReadOnlyBecauseTheServerFixesThemAtStart)
{
    TZVComputerItem& server = m_world.LoggedInServer();
    TZVEditCompSettings settings;
    settings.SetComputerName(server.GetServerName());
    settings.Initialize(server.GetSessionTicket());
    // The text must match the message the server's errors give for kTierFixedAtStartCode, which
    // the dialog uses as the tooltip.
    const QString reason = "This server is configured when it starts; its tiers cannot be changed from the console";
    const struct {
        const char* field;
        const char* update;
    } tiers[] = {{"edtManagerServer", "btnFacadeUpdate"},
                 {"edtDataAccessServer", "btnManagerUpdate"},
                 {"edtConnectionString", "btnDataAccessUpdate"}};
    for (const auto& tier : tiers) {
        auto* field = Control<QLineEdit>(settings, tier.field);
        const QString shown = field->text();
        // Real key events are needed here: setText would change even a read-only field and prove
        // nothing.
        QTest::keyClicks(field, "x");
        EXPECT_EQ(field->text(), shown) << tier.field;
        EXPECT_EQ(field->toolTip(), reason) << tier.field;
        auto* update = Control<QPushButton>(settings, tier.update);
        EXPECT_FALSE(update->isEnabled()) << tier.update;
        EXPECT_EQ(update->toolTip(), reason) << tier.update;
    }
    auto* edit = Control<QPushButton>(settings, "btnDataAccesssEdit");
    EXPECT_FALSE(edit->isEnabled());
    // A disabled button ignores click(), so the handler, if there were one, would not run and no
    // dialog may appear.
    edit->click();
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "no edit dialog, no refused change";
}

// An empty ticket makes the calls fail, and FillPage turns that into a disabled page with an empty
// version. No message is expected, because the failure is swallowed there.
TEST_F(ComputerDialogsTest, WithoutASessionEveryPageIsDisabled)
{
    TZVEditCompSettings settings;
    settings.SetComputerName("embedded");
    settings.Initialize(QString());
    for (const char* page : {"tsFacade", "tsManager", "tsDataAccess"})
        EXPECT_FALSE(Control<QWidget>(settings, page)->isEnabled()) << page;
    EXPECT_EQ(Control<QLabel>(settings, "lblFacadeVersion")->text(), "");
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(ComputerDialogsTest, NewComputerAddsTheTypedNameAndAnEmptyNameNothing)
{
    TZVComputerRootItem& root = m_world.Root();
    // Called for its effect: it expands the root, so that the computer added below also shows up
    // as a node.
    m_world.Server();
    // Must be set before the action is triggered, because the dialog runs modally inside trigger()
    // and the test could not reach it from outside.
    test::OnNextModal<TZVComputer>([](TZVComputer& dialog) {
        auto* names = Control<QComboBox>(dialog, "CBComputer");
        EXPECT_EQ(names->findText("embedded"), 0);
        // The name is typed and not picked, so it need not be among the offered ones.
        names->setEditText("srv9:7400");
        Control<QPushButton>(dialog, "btnOK")->click();
    });
    root.Module().ActionAddComputer->trigger();
    // The second round presses OK with nothing typed; the list and the node count below must be
    // the same as after the first.
    test::OnNextModal<TZVComputer>([](TZVComputer& dialog) { Control<QPushButton>(dialog, "btnOK")->click(); });
    root.Module().ActionAddComputer->trigger();
    EXPECT_EQ(RegisteredComputers(), (QStringList{"embedded", "srv9:7400"})) << "the embedded server listed stays";
    ASSERT_EQ(root.ScopeItems().Count(), 2);
    EXPECT_EQ(root.ScopeItems().At(1).Text(), "srv9:7400");
}

} // namespace
} // namespace qor
