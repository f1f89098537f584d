#include "MainWindowFixture.h"
#include "WinMessages.h"
#include "ZVFramesetColor.h"
#include "ZVTabPanel.h"
#include "ZVWorkspaceColor.h"

#include <QFile>
#include <QTabWidget>

namespace qor::test {
namespace {

class LookTest : public ContainerTest {};

// What the user chose is in force from the next login on, in containers opened later too.
TEST_F(LookTest, TheStoredLookIsAppliedAtLogin)
{
    ShowAndLogIn(QStringLiteral("mads"));
    TZVFramesetSettings settings(FrameData()->Settings());
    settings.WriteString(QStringLiteral("TabPos"), QStringLiteral("Down"));
    settings.WriteInteger(QStringLiteral("ColorSchema"), int(TColorSchema::csQor_Flat));
    ASSERT_TRUE(Window().close());
    m_window.reset();

    ShowAndLogIn(QStringLiteral("mads"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta) + ShellEditCommand(1));

    EXPECT_EQ(FrameData()->FramesetColor().GetColorSchema(), TColorSchema::csQor_Flat);
    EXPECT_TRUE(FrameData()->FramesetColor().GetFlatCaption());
    auto* tabs = Window().ActiveContainer()->findChild<QTabWidget*>(QStringLiteral("tabFrames"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::South);

    TZVFramesetSettings(FrameData()->Settings()).WriteString(QStringLiteral("TabPos"), QStringLiteral("Up"));
    TZVFramesetSettings(FrameData()->Settings()).WriteInteger(QStringLiteral("ColorSchema"), int(TColorSchema::csQor));
    ASSERT_TRUE(Window().close());
}

TEST_F(LookTest, TheTabsTakeTheColoursOfTheirContainerKinds)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    const TZVFramesetColor& colors = FrameData()->FramesetColor();
    auto* tabs = Control<TZVTabPanel>(Window(), "TabPanel");

    EXPECT_EQ(tabs->GetTab(0)->Color(), colors.GetWorkspaceColor(1).GetTabColor());
    EXPECT_EQ(tabs->GetTab(1)->Color(), colors.GetWorkspaceColor(2).GetTabColor());
    EXPECT_EQ(tabs->GetTab(1)->FontColor(), colors.GetWorkspaceColor(2).GetTabFontColor());
}

// Another program changed the custom colours: the broadcast ends at the window and the tabs take
// the new colours.
TEST_F(LookTest, TheCustomColourBroadcastRecoloursTheTabs)
{
    ShowAndLogIn(QStringLiteral("anna"));
    FrameData()->FramesetColor().SetColorSchema(TColorSchema::csCustom);
    QFile colours(m_home.path() + QStringLiteral("/Kavlen/Qor/Color.txt"));
    ASSERT_TRUE(colours.open(QIODevice::WriteOnly));
    colours.write("User.Tab=#123456\n");
    colours.close();
    const uint broadcast = RegisterWindowMessage(QStringLiteral("ZV_BROADCAST_COLORCHANGE"));

    WinMessageEvent message(broadcast, 0, 0);
    EXPECT_TRUE(QCoreApplication::sendEvent(&Window(), &message));

    EXPECT_EQ(Control<TZVTabPanel>(Window(), "TabPanel")->GetTab(0)->Color(), QColor(0x12, 0x34, 0x56));
}

} // namespace
} // namespace qor::test
