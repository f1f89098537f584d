/*
 * Checks two ways in which the main window changes its layout: hiding the whole workspace behind a
 * neutral picture, and letting the navigator slide in and out. The tests trigger the actions or
 * click the panel's buttons, then read visibility, enabled actions, splitter sizes and frame
 * style. Folding depends on the fixture's timers, which the tests advance by hand, so no real time
 * passes.
 */
#include "MainWindowFixture.h"
#include "ZVSlidePanel.h"

#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>

namespace qor::test {
namespace {

class WorkspaceTest : public ContainerTest {
protected:
    QWidget* Named(const char* name) { return Window().findChild<QWidget*>(QString::fromLatin1(name)); }
};

TEST_F(WorkspaceTest, AHiddenWorkspaceShowsOnlyTheNeutralPictureAndTheGeneralActions)
{
    ShowAndLogIn(QStringLiteral("anna"));
    // A page is opened so that hiding has something to cover and disable, and the title is kept to
    // check that it comes back.
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta) + ShellEditCommand(1));
    const QString caption = Window().windowTitle();

    Trigger("act01HideWorkSpace");

    EXPECT_TRUE(Window().WorkspaceHidden());
    EXPECT_EQ(Window().windowTitle(), "Kavlen Cendra");
    EXPECT_TRUE(Named("Image2")->isVisible());
    const QImage picture = Control<QLabel>(Window(), "Image2")->pixmap().toImage();
    ASSERT_FALSE(picture.isNull()) << "the neutral picture";
    // Opposite corners are the first and the last pixel, so the frame must reach the picture's
    // full size. The centre has to differ, or a plain grey area would pass too.
    for (const QPoint corner : {QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1)})
        EXPECT_EQ(picture.pixelColor(corner), QColor(Qt::gray)) << "a grey frame over the whole picture";
    EXPECT_NE(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::gray));
    // isVisible() is also false when a parent is hidden, so a panel need not have been hidden
    // itself.
    for (const char* hidden : {"pnlFrameset", "pnlNavigator", "pnlContainerInfo", "TabPanel"})
        EXPECT_FALSE(Named(hidden)->isVisible()) << hidden;
    // The action that hides the workspace has to stay enabled, as it is also the way back.
    EXPECT_TRUE(Action("act01HideWorkSpace").isEnabled());
    for (const char* off :
         {"act03GetPatient", "act03ClosePatient", "act03Refresh", "act02Print", "act03SplitH", "act13SelectCareSupply",
          "act03TogleFullScreen", "act01ChangeUser", "act01Macro", "act01SaveJob", "act00ModulSettings", "act01PreView",
          "act01Slide", "act03NavigatorOnOff", "act03NavigatorRefresh", "act00SendTo"})
        EXPECT_FALSE(Action(off).isEnabled()) << off;
    EXPECT_FALSE(Control<QMenu>(Window(), "mnuToolpanel")->menuAction()->isEnabled());
    for (const char* general : {"act00Close", "act00About", "act00Help"})
        EXPECT_TRUE(Action(general).isEnabled()) << general;

    Trigger("act01HideWorkSpace");

    EXPECT_EQ(Window().windowTitle(), caption);
    EXPECT_FALSE(Named("Image2")->isVisible());
    EXPECT_TRUE(Named("pnlFrameset")->isVisible());
    EXPECT_TRUE(Action("act03ClosePatient").isEnabled());
    for (const char* on : {"act01ChangeUser", "act01PreView", "act01Slide", "act03TogleFullScreen", "act00SendTo"})
        EXPECT_TRUE(Action(on).isEnabled()) << on;
}

// The panel toggles are party actions: they are offered before any frame is open.
TEST_F(WorkspaceTest, ThePanelTogglesWaitForNoFrame)
{
    ShowAndLogIn(QStringLiteral("anna"));
    // Makes sure that no frame is open, since otherwise the toggles could owe their state to one.
    ASSERT_EQ(Window().ActiveContainer()->GetActiveFrame(), nullptr);
    for (const char* toggle : {"act01PreView", "act01Slide"})
        EXPECT_TRUE(Action(toggle).isEnabled()) << toggle;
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

TEST_F(WorkspaceTest, ASlidingNavigatorShowsWhileTheMouseIsOverItAndIsNeverNarrowerThan41Pixels)
{
    ShowAndLogIn(QStringLiteral("anna"));
    EXPECT_TRUE(Action("act03NavigatorOnOff").isChecked());
    auto* splitter = Control<QSplitter>(Window(), "Splitter1");
    QWidget* slide = Named("SlidNavigator");
    // The first size, 200, is the width that the navigator must return to when it slides out
    // again.
    splitter->setSizes({200, 700});

    Trigger("act03NavigatorOnOff");
    EXPECT_FALSE(Named("pnlNavigator")->isVisible());
    EXPECT_FALSE(Action("act03NavigatorOnOff").isChecked());
    EXPECT_LT(splitter->sizes().value(0), 41) << "slid in, only the strip is left";
    // Handle 1 lies between the first two widgets; Qt keeps handle 0 hidden at all times.
    EXPECT_FALSE(splitter->handle(1)->isVisible());

    // The frame style tells the three states apart: none while folded, a raised panel while slid
    // open, and none again once fixed. The cast relies on SlidNavigator being a QFrame.
    auto* slideFrame = static_cast<QFrame*>(slide);
    EXPECT_EQ(slideFrame->frameShape(), QFrame::NoFrame) << "folded";
    Control<QToolButton>(Window(), "btnArrow")->click();
    EXPECT_TRUE(Named("pnlNavigator")->isVisible());
    EXPECT_EQ(splitter->sizes().value(0), 200) << "it slides out as wide as it was";
    EXPECT_TRUE(splitter->handle(1)->isVisible());
    EXPECT_EQ(slideFrame->frameShadow(), QFrame::Raised) << "raised while it lies open";
    EXPECT_EQ(slideFrame->frameShape(), QFrame::Panel);
    // The event is sent by hand in place of a real mouse. sendEvent does not take ownership, so
    // the same object is used again below.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(slide, &leave);
    // Leaving does not fold the panel by itself; the slide interval has to run out first.
    m_timers.Advance(TZVCustomSlidePanel::kDefaultSlideInterval);
    EXPECT_FALSE(Named("pnlNavigator")->isVisible()) << "it folds again after the mouse left";
    EXPECT_EQ(slideFrame->frameShape(), QFrame::NoFrame);

    Trigger("act03NavigatorOnOff");
    EXPECT_TRUE(Named("pnlNavigator")->isVisible());
    EXPECT_TRUE(Action("act03NavigatorOnOff").isChecked());
    EXPECT_EQ(slideFrame->frameShape(), QFrame::NoFrame) << "fixed: flat";
    // The same event and the same wait folded the sliding navigator above; here they must have no
    // effect.
    QApplication::sendEvent(slide, &leave);
    m_timers.Advance(TZVCustomSlidePanel::kDefaultSlideInterval);
    EXPECT_TRUE(Named("pnlNavigator")->isVisible()) << "a fixed navigator stays";

    // Asks for 10 pixels, below the limit, and the splitter has to give at least 41.
    splitter->setSizes({10, 900});
    EXPECT_GE(splitter->sizes().value(0), 41);
}

TEST_F(WorkspaceTest, ThePinButtonSwitchesTheNavigatorAndTheMenuEntryFollows)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Control<QToolButton>(Window(), "btnPin")->click();
    EXPECT_FALSE(Action("act03NavigatorOnOff").isChecked());
    EXPECT_FALSE(Named("pnlNavigator")->isVisible());
    // The folded navigator is opened first, so that the second pin click meets it in its raised
    // state and has to flatten it.
    Control<QToolButton>(Window(), "btnArrow")->click();
    Control<QToolButton>(Window(), "btnPin")->click();
    EXPECT_TRUE(Action("act03NavigatorOnOff").isChecked());
    EXPECT_TRUE(Named("pnlNavigator")->isVisible());
    EXPECT_EQ(static_cast<QFrame*>(Named("SlidNavigator"))->frameShape(), QFrame::NoFrame) << "pinned while open: flat again";
}

} // namespace
} // namespace qor::test
