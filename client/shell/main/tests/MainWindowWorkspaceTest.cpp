#include "MainWindowFixture.h"

#include <QSplitter>

namespace qor::test {
namespace {

class WorkspaceTest : public ContainerTest {
protected:
    QWidget* Named(const char* name) { return Window().findChild<QWidget*>(QString::fromLatin1(name)); }
};

TEST_F(WorkspaceTest, AHiddenWorkspaceShowsOnlyTheNeutralPictureAndTheGeneralActions)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta) + ShellEditCommand(1));
    const QString caption = Window().windowTitle();

    Trigger("act01HideWorkSpace");

    EXPECT_TRUE(Window().WorkspaceHidden());
    EXPECT_EQ(Window().windowTitle(), "Kavlen Cendra");
    EXPECT_TRUE(Named("Image2")->isVisible());
    for (const char* hidden : {"pnlFrameset", "pnlNavigator", "pnlContainerInfo", "TabPanel"})
        EXPECT_FALSE(Named(hidden)->isVisible()) << hidden;
    EXPECT_TRUE(Action("act01HideWorkSpace").isEnabled());
    for (const char* off : {"act03GetPatient", "act03ClosePatient", "act03Refresh", "act02Print", "act03SplitH",
                            "act13SelectCareSupply", "act03TogleFullScreen"})
        EXPECT_FALSE(Action(off).isEnabled()) << off;
    EXPECT_TRUE(Action("act01ChangeUser").isEnabled());

    Trigger("act01HideWorkSpace");

    EXPECT_EQ(Window().windowTitle(), caption);
    EXPECT_FALSE(Named("Image2")->isVisible());
    EXPECT_TRUE(Named("pnlFrameset")->isVisible());
    EXPECT_TRUE(Action("act03ClosePatient").isEnabled());
}

TEST_F(WorkspaceTest, HidingTheWorkspaceInFullScreenLeavesFullScreenFirst)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Trigger("act03TogleFullScreen");
    ASSERT_TRUE(Window().FullScreen());

    Trigger("act01HideWorkSpace");

    EXPECT_FALSE(Window().FullScreen());
    EXPECT_TRUE(Window().WorkspaceHidden());
}

TEST_F(WorkspaceTest, TheNavigatorComesAndGoesAndIsNeverNarrowerThan41Pixels)
{
    ShowAndLogIn(QStringLiteral("anna"));
    EXPECT_TRUE(Action("act03NavigatorOnOff").isChecked());

    Trigger("act03NavigatorOnOff");
    EXPECT_FALSE(Named("pnlNavigator")->isVisible());
    EXPECT_FALSE(Action("act03NavigatorOnOff").isChecked());
    Trigger("act03NavigatorOnOff");
    EXPECT_TRUE(Named("pnlNavigator")->isVisible());

    auto* splitter = Control<QSplitter>(Window(), "Splitter1");
    splitter->setSizes({10, 900});
    EXPECT_GE(splitter->sizes().value(0), 41);
}

} // namespace
} // namespace qor::test
