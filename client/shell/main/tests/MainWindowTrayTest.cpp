/*
 * Checks what a notification does while no desktop tray exists: the window stores its command and
 * the tool tip, and a double click runs the command and clears it. The fixture sends one
 * notification after the login, so each test starts with a command waiting and only the container
 * at index 0 open.
 */
#include "MainWindowFixture.h"

#include <QSystemTrayIcon>

namespace qor::test {
namespace {

const QString kText = QStringLiteral("New lab result");

// A logged-in window that got a notification to open Märta's primary care casebook; no desktop
// tray offscreen.
class TrayTest : public ContainerTest {
protected:
    void SetUp() override
    {
        ContainerTest::SetUp();
        ShowAndLogIn(QStringLiteral("anna"));
        m_command = OpenCommand(m_primaryCare, m_maerta);
        FrameData()->ShowNotification(kText, m_command);
    }

    // A missing icon is reported with EXPECT_NE because the ASSERT_ macros need a function that
    // returns void.
    QSystemTrayIcon& TrayIcon()
    {
        auto* icon = Window().findChild<QSystemTrayIcon*>(QStringLiteral("TrayIcon1"));
        EXPECT_NE(icon, nullptr);
        return *icon;
    }

    QString m_command;
};

TEST_F(TrayTest, TheNotificationKeepsItsCommandAndShowsNothingWithoutATray)
{
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());

    EXPECT_EQ(Window().TrayCommand(), m_command);
    EXPECT_EQ(TrayIcon().toolTip(), "Qor Notification:New lab result");
    EXPECT_FALSE(TrayIcon().isVisible());
    EXPECT_EQ(Window().ContainerCount(), 1) << "the command waits for the tray icon";
}

TEST_F(TrayTest, ADoubleClickRunsTheCommandOnce)
{
    // The signal is emitted by hand, as there is no tray to click on.
    emit TrayIcon().activated(QSystemTrayIcon::DoubleClick);

    EXPECT_EQ(Window().ActiveIndex(), Window().FindContainer(m_maerta, m_primaryCare));
    EXPECT_GT(Window().ActiveIndex(), 0);
    EXPECT_TRUE(Window().TrayCommand().isEmpty());

    // Going back to index 0 makes a repeated run visible: a command still stored would bring the
    // casebook to the front again.
    Window().ExecuteCommand(OpenCommand(0, 0));
    Window().TrayIcon1DblClick();
    EXPECT_EQ(Window().ActiveIndex(), 0);
}

TEST_F(TrayTest, ALaterNotificationReplacesTheCommand)
{
    const QString later = OpenCommand(m_childHealth, m_maerta);
    FrameData()->ShowNotification(QStringLiteral("Referral answered"), later);

    Window().TrayIcon1DblClick();

    EXPECT_EQ(TrayIcon().toolTip(), "Qor Notification:Referral answered");
    EXPECT_GT(Window().FindContainer(m_maerta, m_childHealth), 0);
    // -1 means that no such container is open, so the replaced command never ran.
    EXPECT_EQ(Window().FindContainer(m_maerta, m_primaryCare), -1);
}

class TrayActivationTest : public TrayTest, public ::testing::WithParamInterface<QSystemTrayIcon::ActivationReason> {};

TEST_P(TrayActivationTest, OtherActivationsKeepTheCommand)
{
    emit TrayIcon().activated(GetParam());

    EXPECT_EQ(Window().TrayCommand(), m_command);
    EXPECT_EQ(Window().ContainerCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Tray, TrayActivationTest,
                         ::testing::Values(QSystemTrayIcon::Trigger, QSystemTrayIcon::Context, QSystemTrayIcon::MiddleClick));

} // namespace
} // namespace qor::test
