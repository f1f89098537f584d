/*
 * Checks which tool bars show for each kind of container, how their buttons and hosts tie to
 * module actions, and how the bars react to dragging, sizing and the icon setting. SetUp logs in
 * to a bare desktop and adds three tool bars by hand, so each test starts from the same set. Tests
 * then switch containers with OpenCommand, where (0, 0) brings up "My work" and a non-zero pair a
 * casebook, and read the resulting widgets. Many open one and then the other, so that a real
 * switch happens after the tool bars were added.
 */
#include "DesktopFixture.h"
#include "MainWindowFixture.h"
#include "DesktopPanel.h"
#include "FramesetSettings.h"
#include "ToolbarArea.h"
#include "ZVShortCutList.h"
#include "ZVFramesetContainer.h"
#include "ZVActionManager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace qor::test {
namespace {

// Tool bars of each kind, as the desktop settings lay them out, and buttons for module actions.
class ToolbarsTest : public ContainerTest {
protected:
    void SetUp() override
    {
        ContainerTest::SetUp();
        ShowAndLogIn(QStringLiteral("anna"));
        // The bare desktop has to be stored before the second login, which picks it up; the
        // expectation that the control bar is hidden depends on this order.
        StoreDesktop(FrameData()->Settings(), 0, QStringLiteral("Bare"));
        LogInAgain(QStringLiteral("anna"));
        EXPECT_FALSE(Control<QWidget>(Window(), "pnlControlBar")->isVisible()) << "without tool bars it takes no room";
        TToolbarArea& area = *Control<TToolbarArea>(Window(), "ControlBar_Top");
        // The tag decides when a bar shows. The order of these three calls is also the order in
        // the area, which the drag test starts from.
        m_myWork = area.AddToolbar(QStringLiteral("tbMyWork"), TToolbarArea::kMyWorkTag);
        m_casebook = area.AddToolbar(QStringLiteral("tbCasebook"), TToolbarArea::kCasebookTag);
        m_always = area.AddToolbar(QStringLiteral("tbAlways"), TToolbarArea::kAlwaysTag);
        // The part after "btn" names the action: "btnact44LabOrder" ends up with "act44LabOrder"
        // as its default action. The next button's name has no digits after "act", which is what
        // keeps it unbound.
        m_labOrder = Button(*m_casebook, "btnact44LabOrder");
        m_withoutFlags = Button(*m_casebook, "btnactLabPrint");
        Button(*m_always, "btnAbout");
        // The host carries its action's name after "comp_". It needs a layout because a plain
        // QWidget without one has an invalid size hint, and the sizing test adds the host's hint
        // to the expected width.
        m_chartHost = new QWidget;
        m_chartHost->setObjectName(QStringLiteral("comp_act34LabChart"));
        new QHBoxLayout(m_chartHost);
        m_casebook->AddHost(*m_chartHost);
    }

    static QToolButton* Button(TAreaToolbar& toolbar, const char* name)
    {
        auto* button = new QToolButton;
        button->setObjectName(QString::fromLatin1(name));
        button->setText(QString::fromLatin1(name));
        toolbar.AddButton(*button);
        return button;
    }

    // Lists the bars in a fixed order, whatever their order in the area. isVisibleTo counts a bar
    // inside a hidden parent as hidden, but does not depend on the window itself being on screen.
    QList<TAreaToolbar*> Shown()
    {
        QList<TAreaToolbar*> shown;
        for (TAreaToolbar* toolbar : {m_myWork, m_casebook, m_always}) {
            if (toolbar->isVisibleTo(&Window()))
                shown.append(toolbar);
        }
        return shown;
    }

    TAreaToolbar* m_myWork = nullptr;
    TAreaToolbar* m_casebook = nullptr;
    TAreaToolbar* m_always = nullptr;
    QToolButton* m_labOrder = nullptr;
    QToolButton* m_withoutFlags = nullptr;
    QWidget* m_chartHost = nullptr;
};

TEST_F(ToolbarsTest, EachContainerKindShowsItsToolBarsAndAHiddenWorkspaceOnlyTheGeneralOnes)
{
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    Window().ExecuteCommand(OpenCommand(0, 0));
    EXPECT_EQ(Shown(), (QList<TAreaToolbar*>{m_myWork, m_always}));

    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    EXPECT_EQ(Shown(), (QList<TAreaToolbar*>{m_casebook, m_always}));

    // The action is a toggle: this run hides the workspace and the next one brings it back.
    Trigger("act01HideWorkSpace");
    EXPECT_EQ(Shown(), QList<TAreaToolbar*>{m_always});
    // Changing the tag alone moves nothing, so the workspace is shown and hidden again to have the
    // tags read anew. With no general bar left, the hidden workspace has none to show.
    m_always->setProperty("Tag", TToolbarArea::kCasebookTag);
    Trigger("act01HideWorkSpace");
    Trigger("act01HideWorkSpace");
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_FALSE(Control<QWidget>(Window(), "pnlControlBar")->isVisible()) << "an area without tool bars takes no room";
    m_always->setProperty("Tag", TToolbarArea::kAlwaysTag);
    Trigger("act01HideWorkSpace");
    EXPECT_EQ(Shown(), (QList<TAreaToolbar*>{m_casebook, m_always}));
}

// The shown casebook's module action runs from its button; with "My work" shown the patient-bound
// button is hidden and its action rests. A name without flags is never bound.
TEST_F(ToolbarsTest, AButtonNamedAfterAModuleActionRunsItWhileItsCasebookIsShown)
{
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta) + ShellEditCommand(1));
    TShellTestModule& module = TestModuleOf(*Window().ActiveContainer());
    // The action is added once the casebook is already open, so the test leaves and returns to let
    // the buttons bind again with it present. The unbound print button then proves that the name
    // is the reason, not a lack of the action.
    module.ModuleActions().AddAction(QStringLiteral("actLabPrint"), QStringLiteral("Print"));
    Window().ExecuteCommand(OpenCommand(0, 0));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));

    ASSERT_NE(m_labOrder->defaultAction(), nullptr);
    EXPECT_EQ(m_labOrder->defaultAction()->objectName(), "act44LabOrder");
    EXPECT_TRUE(m_labOrder->isVisibleTo(&Window()));
    const int before = module.labOrders;
    m_labOrder->click();
    EXPECT_EQ(module.labOrders, before + 1);
    EXPECT_EQ(m_withoutFlags->defaultAction(), nullptr);

    Window().ExecuteCommand(OpenCommand(0, 0));
    EXPECT_FALSE(m_labOrder->isVisibleTo(&Window()));
    // The button keeps its default action while hidden; only the action's enabled state changes.
    EXPECT_FALSE(m_labOrder->defaultAction()->isEnabled());
}

// A patient-bound action builds its control in the host named after it while a casebook is shown;
// the casebook's first show gives its bottom-panel actions tool bars of their own, except those
// that build nothing. No plain run of the action comes of it.
TEST_F(ToolbarsTest, ActionsBuildTheirControlsInHostsAndOnTheBottomPanel)
{
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    TZVFramesetContainer& casebook = *Window().ActiveContainer();
    TShellTestModule& module = TestModuleOf(casebook);
    EXPECT_EQ(m_chartHost->findChildren<QLabel*>(QStringLiteral("lblLabChart")).size(), 1);
    EXPECT_EQ(m_chartHost->toolTip(), "Lab chart");
    auto* bottom = casebook.BottomBar().findChild<QToolBar*>(QStringLiteral("tbBottom_act34LabChart"));
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->width(), TShellTestModule::kLabChartWidth);
    EXPECT_NE(bottom->findChild<QLabel*>(QStringLiteral("lblLabChart")), nullptr);
    EXPECT_EQ(casebook.BottomBar().findChild<QToolBar*>(QStringLiteral("tbBottom_act24LabNoBar")), nullptr);

    Window().ExecuteCommand(OpenCommand(0, 0));
    EXPECT_EQ(m_chartHost->findChildren<QLabel*>(QStringLiteral("lblLabChart")).size(), 1) << "not in My work";
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    // Counting every tool bar here covers two cases at once: no second bar after the return, and
    // none for the action that builds nothing.
    EXPECT_EQ(casebook.BottomBar().findChildren<QToolBar*>().size(), 1) << "added at the first show only";
    EXPECT_EQ(module.plainChartRuns, 0);
}

TEST_F(ToolbarsTest, AHostKeepsOneControlPerCasebookAndShowsOnlyTheShownOnes)
{
    // Searches anew at each call, because labels come and go as casebooks open and close.
    const auto charts = [this] { return m_chartHost->findChildren<QLabel*>(QStringLiteral("lblLabChart")); };
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    ASSERT_EQ(charts().size(), 1);
    QLabel* primary = charts().first();

    Window().ExecuteCommand(OpenCommand(m_primaryCare, PatientByCode("050372-1961")));
    ASSERT_EQ(Window().ContainerCount(), 3);
    ASSERT_EQ(charts().size(), 2);
    // Picks the label that is not primary without relying on search order: if primary is at index
    // 0 the other is at 1, otherwise at 0.
    QLabel* child = charts().value(charts().indexOf(primary) == 0 ? 1 : 0);
    EXPECT_FALSE(primary->isVisibleTo(m_chartHost));
    EXPECT_TRUE(child->isVisibleTo(m_chartHost));

    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    EXPECT_EQ(charts().size(), 2) << "built once per casebook";
    EXPECT_TRUE(primary->isVisibleTo(m_chartHost));
    EXPECT_FALSE(child->isVisibleTo(m_chartHost));

    // A QPointer turns null when its label is destroyed, where a plain pointer would dangle.
    QPointer<QLabel> closedOnes = primary;
    Trigger("act03ClosePatient");
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(Window().ContainerCount(), 2);
    // Deferred deletes are not carried out by the plain sendPostedEvents call when no event loop
    // is entered in between, so they are asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Window().ExecuteCommand(OpenCommand(0, 0));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, PatientByCode("050372-1961")));
    EXPECT_TRUE(closedOnes.isNull()) << "a closed casebook's control goes";
    EXPECT_EQ(charts().size(), 1);
}

// Drags the tool bar by its grip and lets it go over the right edge of target.
void DragOnto(TAreaToolbar& toolbar, const QWidget& target, int gripX = 2)
{
    // The release is sent to the dragged bar, so the drop point is converted to its coordinates
    // and may lie outside it. For a target 80 wide, the drop is at the target's x = 79, its last
    // column.
    const QPoint drop = toolbar.mapFromGlobal(target.mapToGlobal(QPoint(target.width() - 1, 4)));
    QTest::mousePress(&toolbar, Qt::LeftButton, {}, QPoint(gripX, 4));
    QTest::mouseRelease(&toolbar, Qt::LeftButton, {}, drop);
}

// Names can be compared between two areas, whose tool bar objects differ.
QStringList Names(const QList<TAreaToolbar*>& toolbars)
{
    QStringList names;
    for (const TAreaToolbar* toolbar : toolbars)
        names.append(toolbar->objectName());
    return names;
}

TEST_F(ToolbarsTest, AToolBarDraggedByItsGripMovesAndTheLayoutIsStored)
{
    TZVFramesetSettings(FrameData()->Settings()).WriteBool(QStringLiteral("SaveOnExit"), true);
    TToolbarArea& area = *Control<TToolbarArea>(Window(), "ControlBar_Top");
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    Window().ExecuteCommand(OpenCommand(0, 0));
    // The drop point comes from this bar's place on screen, so it must be showing.
    ASSERT_TRUE(m_always->isVisible());

    DragOnto(*m_myWork, *m_always);

    // From work, casebook, always, the dragged bar lands behind the last one; the hidden casebook
    // bar keeps its place before it.
    EXPECT_EQ(Names(area.Toolbars()), (QStringList{"tbCasebook", "tbAlways", "tbMyWork"}));
    // A second panel fills an empty area from the same settings. Nothing is closed in between, so
    // the order it finds must have been stored by the drop.
    TDesktopPanel next(FrameData()->Settings());
    TToolbarArea rebuilt;
    TZVShortCutList shortCuts;
    next.BuildToolbars(rebuilt, shortCuts);
    EXPECT_EQ(Names(rebuilt.Toolbars()), (QStringList{"tbCasebook", "tbAlways", "tbMyWork"}));
}

TEST_F(ToolbarsTest, OnlyTheGripDragsAToolBar)
{
    TToolbarArea& area = *Control<TToolbarArea>(Window(), "ControlBar_Top");
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    Window().ExecuteCommand(OpenCommand(0, 0));
    ASSERT_TRUE(m_always->isVisible());
    const QStringList before = Names(area.Toolbars());

    // The same drop as in the test above, but pressed just past the grip. The second attempt
    // presses on the grip and lets go one pixel further, still over the bar itself; neither may
    // change the order.
    DragOnto(*m_myWork, *m_always, TAreaToolbar::kGripWidth + 1);
    QTest::mousePress(m_myWork, Qt::LeftButton, {}, QPoint(2, 4));
    QTest::mouseRelease(m_myWork, Qt::LeftButton, {}, QPoint(3, 4));

    EXPECT_EQ(Names(area.Toolbars()), before);
}

// Sized to its buttons and hosts once it shows; a button bound later shows and widens it.
TEST_F(ToolbarsTest, AToolBarIsAsWideAsItsVisibleButtons)
{
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    const QMargins margins = m_casebook->layout()->contentsMargins();
    const int host = m_chartHost->sizeHint().width();
    // Without this check, a host that adds no width would go unnoticed in the sums below.
    EXPECT_GT(host, 0);
    // The unbound button counts too, since it is visible. With buttons of 60 and 70, a host of 40
    // and margins of 4 in total, the bar is 174 wide, and 104 once the second button is hidden.
    EXPECT_EQ(m_casebook->width(),
              m_labOrder->sizeHint().width() + m_withoutFlags->sizeHint().width() + host + margins.left() + margins.right());
    m_withoutFlags->hide();
    TToolbarArea::SizeToolbar(*m_casebook);
    EXPECT_EQ(m_casebook->width(), m_labOrder->sizeHint().width() + host + margins.left() + margins.right());
}

// "Large tool buttons" reaches the tool bars there are and those built later.
TEST_F(ToolbarsTest, LargeToolButtonsTakeTheLargeIcons)
{
    const auto iconSide = [](QToolButton& button) { return button.iconSize().width(); };
    EXPECT_EQ(iconSide(*m_labOrder), TAreaToolbar::kSmallIcons);
    TZVFramesetSettings(FrameData()->Settings()).WriteBool(QStringLiteral("LargeToolButtons"), true);
    LogInAgain(QStringLiteral("anna"));

    // Looked up after the new login, so the test does not rely on an earlier area outliving it.
    TToolbarArea& area = *Control<TToolbarArea>(Window(), "ControlBar_Top");
    QToolButton* later = Button(*area.AddToolbar(QStringLiteral("tbLater"), TToolbarArea::kAlwaysTag), "btnLater");
    EXPECT_EQ(iconSide(*later), TAreaToolbar::kLargeIcons);
    TZVFramesetSettings(FrameData()->Settings()).WriteBool(QStringLiteral("LargeToolButtons"), false);
    ASSERT_TRUE(Window().close());
}

} // namespace
} // namespace qor::test
