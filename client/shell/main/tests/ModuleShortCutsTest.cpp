/*
 * Checks that a module's actions follow the container being shown. Three actions are added to an
 * open casebook's module, and switching to the container at index 0 and back must change their
 * enabled state.
 */
#include "MainWindowFixture.h"
#include "ZVActionManager.h"

namespace qor::test {
namespace {

class ModuleShortCutsTest : public ContainerTest {};

// Patient-bound actions run only while their casebook is shown; user-bound ones never in a casebook.
TEST_F(ModuleShortCutsTest, TheShownContainersBoundActionsRunAndTheOthersRest)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta) + ShellEditCommand(1));
    TZVActionManager& actions = TestModuleOf(*Window().ActiveContainer()).ModuleActions();
    // The actions are added while the casebook is already shown, so their state is checked only
    // after a switch.
    QAction* patientBound = actions.AddAction(QStringLiteral("act05Sign"), QStringLiteral("Sign"));
    QAction* userBound = actions.AddAction(QStringLiteral("act09Todo"), QStringLiteral("Todo"));
    QAction* unbound = actions.AddAction(QStringLiteral("act01Print"), QStringLiteral("Print"));
    // Without a shortcut to begin with, the check below that it is empty would prove nothing.
    patientBound->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));

    Window().ExecuteCommand(OpenCommand(0, 0));
    EXPECT_FALSE(patientBound->isEnabled());
    EXPECT_TRUE(patientBound->shortcut().isEmpty()) << "a casebook not shown takes no keys";
    EXPECT_TRUE(unbound->isEnabled());

    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    EXPECT_TRUE(patientBound->isEnabled());
    EXPECT_FALSE(userBound->isEnabled());
    EXPECT_TRUE(unbound->isEnabled());
}

} // namespace
} // namespace qor::test
