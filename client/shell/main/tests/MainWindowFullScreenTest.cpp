/*
 * Drives the main window into full-screen mode and out of it, and checks what hides, what stays
 * and what the settings keep. The tests log in as anna and enter the mode through the window's own
 * action; they leave it through the button of the small strip form, or close the window while the
 * mode lasts. The timer's handler is called directly with a chosen cursor position, so the real
 * mouse does not decide the result.
 */
#include "MainWindowFixture.h"
#include "ToolbarArea.h"
#include "ZVSlidePanel.h"
#include "frmCloseFullScreen.h"

#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>

namespace qor::test {
namespace {

class FullScreenTest : public ContainerTest {
protected:
    // findChild gives null for an unknown object name and the callers dereference the result at
    // once, so the names passed here must match those the window sets.
    QWidget* Named(const char* name) { return Window().findChild<QWidget*>(QString::fromLatin1(name)); }
    TfrmCloseFullScreen* Strip() { return Window().CloseFullScreenForm(); }
    void MoveOverTopStrip()
    {
        // The point (3, 2) lies inside the strip even at its full-screen height of 5. sendEvent
        // delivers the move before it returns, so the caller can check the menu bar on its next
        // line.
        QWidget* strip = Named("pnlTop");
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 2), strip->mapToGlobal(QPointF(3, 2)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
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
    // The handler gets the cursor position as an argument: (5, 5) inside the bar keeps it open,
    // and 300 pixels further down hides it again.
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

    // Leaving the mode does not stop the timer itself; the next tick does. That tick comes with a
    // position that may be away from the menu bar, and the bar must still stay visible.
    Window().tmrFullScreenTimer(QPoint(400, 400));
    EXPECT_FALSE(Window().findChild<Timer*>(QStringLiteral("tmrFullScreen"))->IsActive())
        << "the first tick after leaving stops the timer";
    EXPECT_TRUE(Window().menuBar()->isVisible());
}

// The tool bars go with the rest and stay away whatever container the strip's menu shows; the
// navigator slides while the mode lasts and gets back the state it had.
TEST_F(FullScreenTest, TheToolBarsHideAndTheNavigatorSlidesUntilTheModeIsLeft)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Control<TToolbarArea>(Window(), "ControlBar_Top")->AddToolbar(QStringLiteral("tbAlways"), TToolbarArea::kAlwaysTag);
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta) + ShellEditCommand(1));
    QWidget* toolbars = Named("pnlControlBar");
    auto* navigator = Control<TZVSlidePanel>(Window(), "SlidNavigator");
    // Starting fixed, the navigator goes to spSlide and back to spFixed; starting as spSlide, it
    // has to stay so throughout. The second round would catch a mode that always restores spFixed.
    for (const TPanelState before : {TPanelState::spFixed, TPanelState::spSlide}) {
        navigator->SetPanelState(before);
        // Without this the hidden check after the trigger would also pass for a panel that was
        // never shown.
        ASSERT_TRUE(toolbars->isVisible());

        Trigger("act03TogleFullScreen");
        EXPECT_FALSE(toolbars->isVisible());
        EXPECT_EQ(navigator->PanelState(), TPanelState::spSlide);
        EXPECT_FALSE(Action("act03NavigatorOnOff").isChecked());
        // The kind of the active container is checked first, since the tool bar check means
        // nothing unless the switch took place. Choosing the casebook again lets the next round
        // start from the same container.
        Strip()->Menu()->findChild<QAction*>(QStringLiteral("muMyWork"))->trigger();
        EXPECT_EQ(Window().ActiveContainer()->Kind(), ContainerType::ctUser);
        EXPECT_FALSE(toolbars->isVisible()) << "showing another container keeps them away";
        Strip()->Menu()->findChild<QAction*>(QStringLiteral("muCasebook"))->trigger();

        Strip()->Button1Click();
        EXPECT_TRUE(toolbars->isVisible());
        EXPECT_EQ(navigator->PanelState(), before);
        EXPECT_EQ(Action("act03NavigatorOnOff").isChecked(), before == TPanelState::spFixed);
    }
}

// A window closed in full-screen mode stores the navigator as it was before the mode, with the
// width it opens to.
TEST_F(FullScreenTest, ClosingInFullScreenStoresTheNavigatorStateFromBefore)
{
    for (const TPanelState before : {TPanelState::spSlide, TPanelState::spFixed}) {
        // Window() builds a window only when none is held, so the closed one of the round before
        // must go first; the new one then runs its first-show login.
        m_window.reset();
        ShowAndLogIn(QStringLiteral("anna"));
        // Copied while the window is still logged in: StoredSettings takes the login name and unit
        // from it after the close and logs in with a session of its own.
        const TUserRec session = Window().UserRec();
        Control<TZVSlidePanel>(Window(), "SlidNavigator")->SetPanelState(before);
        Trigger("act03TogleFullScreen");

        ASSERT_TRUE(Window().close());

        // The tree is owned here and handed on as a plain pointer, so it is declared before the
        // settings object that reads from it.
        const std::unique_ptr<TRegItem> stored = StoredSettings(session);
        const TZVFramesetSettings frameset(stored.get());
        EXPECT_EQ(frameset.GetSlideState(), PanelStateToStr(before));
        EXPECT_GE(frameset.GetSlideWidth(), 41) << "the open width, not the folded strip";
    }
}

} // namespace
} // namespace qor::test
