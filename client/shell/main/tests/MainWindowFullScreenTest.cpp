#include "MainWindowFixture.h"
#include "frmCloseFullScreen.h"

#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>

namespace qor::test {
namespace {

class FullScreenTest : public ContainerTest {
protected:
    QWidget* Named(const char* name) { return Window().findChild<QWidget*>(QString::fromLatin1(name)); }
    TfrmCloseFullScreen* Strip() { return Window().CloseFullScreenForm(); }
    void MoveOverTopStrip()
    {
        QWidget* strip = Named("pnlTop");
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 2), strip->mapToGlobal(QPointF(3, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(strip, &move);
    }
};

TEST_F(FullScreenTest, OnlyTheFramesStayAndTheMenuBarComesAtTheTopEdge)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta) + ShellEditCommand(1));

    Trigger("act03TogleFullScreen");

    ASSERT_TRUE(Window().FullScreen());
    EXPECT_TRUE(Window().isMaximized());
    for (const char* hidden : {"TabPanel", "PanelTabsHolder", "pnlContainerInfo"})
        EXPECT_FALSE(Named(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(Window().menuBar()->isVisible());
    EXPECT_FALSE(Window().statusBar()->isVisible());
    EXPECT_EQ(Named("pnlTop")->height(), 5);
    EXPECT_TRUE(Named("pnlFrameset")->isVisible());
    EXPECT_TRUE(Window().findChild<Timer*>(QStringLiteral("tmrFullScreen"))->IsActive());
    ASSERT_NE(Window().GetActiveTabControl(), nullptr);
    EXPECT_FALSE(Window().GetActiveTabControl()->tabBar()->isVisible()) << "the container hides its tabs";

    MoveOverTopStrip();
    EXPECT_TRUE(Window().menuBar()->isVisible());
    const QPoint overTheBar = Window().menuBar()->mapToGlobal(QPoint(5, 5));
    Window().tmrFullScreenTimer(overTheBar);
    EXPECT_TRUE(Window().menuBar()->isVisible());
    Window().tmrFullScreenTimer(overTheBar + QPoint(0, 300));
    EXPECT_FALSE(Window().menuBar()->isVisible());
}

TEST_F(FullScreenTest, TheStripLeavesTheModeAndTheWindowStaysMaximised)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Trigger("act03TogleFullScreen");
    ASSERT_NE(Strip(), nullptr);
    EXPECT_TRUE(Strip()->isVisible());

    Strip()->Button1Click();

    EXPECT_FALSE(Window().FullScreen());
    EXPECT_FALSE(Strip()->isVisible());
    EXPECT_TRUE(Window().menuBar()->isVisible());
    EXPECT_TRUE(Window().statusBar()->isVisible());
    EXPECT_TRUE(Named("pnlContainerInfo")->isVisible());
    EXPECT_EQ(Named("pnlTop")->height(), 1);
    EXPECT_TRUE(Window().isMaximized());

    Window().tmrFullScreenTimer(QPoint(400, 400));
    EXPECT_FALSE(Window().findChild<Timer*>(QStringLiteral("tmrFullScreen"))->IsActive())
        << "the first tick after leaving stops the timer";
    EXPECT_TRUE(Window().menuBar()->isVisible());
}

} // namespace
} // namespace qor::test
