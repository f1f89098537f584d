#include "MainWindowFixture.h"
#include "ZVFramesetColor.h"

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

} // namespace
} // namespace qor::test
