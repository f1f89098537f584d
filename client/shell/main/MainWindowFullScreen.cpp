/*
 * Switches the main window between windowed and full screen display and lets the hidden menu bar
 * come back on demand. ToggleFullScreen flips m_fullScreen and rearranges the window to match. In
 * full screen, mouse movement over the top strip shows the menu bar and records its screen
 * rectangle in m_menuArea; opening a menu replaces that rectangle. The timer's tick then weighs
 * the cursor against m_menuArea to decide whether the bar stays.
 */
#include "MainWindow.h"

#include "EdgeStrip.h"
#include "FullScreenMenuBar.h"
#include "Timer.h"
#include "ZVFramesetContainer.h"
#include "ZVSlidePanel.h"
#include "ZVTabPanel.h"
#include "frmCloseFullScreen.h"

#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace qor {

namespace {

// The bar is reconsidered once per tick, so it can outlast the mouse's departure by up to a
// second.
constexpr int kFullScreenTickMSecs = 1000;
constexpr int kEdgeHeightFullScreen = 5;
constexpr int kEdgeHeightWindowed = 1;

// Separators count as entries too, since they are visible actions: 12 actions of which 2 are
// hidden give 10.
int VisibleEntries(const QMenu& menu)
{
    const QList<QAction*> entries = menu.actions();
    return int(std::count_if(entries.begin(), entries.end(), [](const QAction* entry) { return entry->isVisible(); }));
}

} // namespace

// The strip above the frames and the timer that hides the menu bar again; an open menu of the
// bar keeps it while the mouse is over the menu.
void TfrmMain::BuildFullScreen()
{
    m_pnlTop = new TEdgeStrip(this);
    m_pnlTop->setObjectName(QStringLiteral("pnlTop"));
    m_pnlTop->setFixedHeight(kEdgeHeightWindowed);
    if (auto* workspace = findChild<QWidget*>(QStringLiteral("pnlWorksp")))
        static_cast<QVBoxLayout*>(workspace->layout())->insertWidget(0, m_pnlTop);
    connect(m_pnlTop, &TEdgeStrip::MouseMoved, this, &TfrmMain::pnlTopMouseMove);
    m_tmrFullScreen = new Timer(this);
    m_tmrFullScreen->setObjectName(QStringLiteral("tmrFullScreen"));
    m_tmrFullScreen->SetInterval(kFullScreenTickMSecs);
    connect(m_tmrFullScreen, &Timer::timeout, this, [this] { tmrFullScreenTimer(QCursor::pos()); });
    // Only menus already in the bar are connected by this loop, so the menus must be built before
    // it runs.
    for (QAction* title : menuBar()->actions()) {
        if (QMenu* menu = title->menu()) {
            connect(menu, &QMenu::aboutToShow, this, [this, title, menu] {
                // actionGeometry is relative to the bar, while the tick compares with a global
                // cursor position; hence the mapping to global coordinates.
                const QRect titleRect = menuBar()->actionGeometry(title);
                SetMenuArea(
                    OpenMenuArea(QRect(menuBar()->mapToGlobal(titleRect.topLeft()), titleRect.size()), VisibleEntries(*menu)));
            });
        }
    }
}

// Looks the tabs up at each call, so the close form, which holds this as a callback, follows a
// change of container. Null without an active container.
QTabWidget* TfrmMain::GetActiveTabControl() const
{
    TZVFramesetContainer* active = ActiveContainer();
    return active ? active->findChild<QTabWidget*>(QStringLiteral("tabFrames")) : nullptr;
}

// Everything around the frames goes, the tool bars too; the window is maximised and stays so
// afterwards.
void TfrmMain::ToggleFullScreen()
{
    m_fullScreen = !m_fullScreen;
    // The frames stay hidden until everything around them is settled, which keeps the intermediate
    // layouts off the screen.
    m_framesetPanel->hide();
    if (m_fullScreen && !isMaximized())
        showMaximized();
    for (QWidget* around : {static_cast<QWidget*>(m_tabPanel), findChild<QWidget*>(QStringLiteral("PanelTabsHolder")),
                            findChild<QWidget*>(QStringLiteral("pnlContainerInfo")), static_cast<QWidget*>(menuBar()),
                            static_cast<QWidget*>(statusBar())}) {
        // The panels looked up by name may be null.
        if (around)
            around->setVisible(!m_fullScreen);
    }
    ShowToolbarArea();
    m_pnlTop->setFixedHeight(m_fullScreen ? kEdgeHeightFullScreen : kEdgeHeightWindowed);
    if (m_fullScreen) {
        m_tmrFullScreen->Start();
        // Must be read before the state is set to spSlide, or leaving full screen would restore
        // the sliding state.
        m_savedNavigatorState = m_slidNavigator->PanelState();
        // The navigator slides in when the mouse reaches it.
        SetNavigatorState(TPanelState::spSlide);
    } else {
        SetNavigatorState(m_savedNavigatorState);
    }
    for (TZVFramesetContainer* container : std::as_const(m_containers))
        container->SetFullScreen(m_fullScreen);
    UpdateContainerCaption();
    if (m_fullScreen) {
        // Created on first use and afterwards only shown or hidden; its callback comes back into
        // this method to leave full screen.
        if (!m_closeFullScreenForm) {
            m_closeFullScreenForm = std::make_unique<TfrmCloseFullScreen>(*m_tabPanel, [this] { return GetActiveTabControl(); });
            m_closeFullScreenForm->SetOnCloseFullScreen([this] { ToggleFullScreen(); });
        }
        m_closeFullScreenForm->show();
        activateWindow();
    } else if (m_closeFullScreenForm) {
        m_closeFullScreenForm->hide();
    }
    m_framesetPanel->show();
    UpdateActions();
}

void TfrmMain::SetMenuArea(const QRect& area)
{
    m_menuArea = area;
}

void TfrmMain::pnlTopMouseMove()
{
    if (!m_fullScreen || menuBar()->isVisible())
        return;
    menuBar()->show();
    SetMenuArea(QRect(menuBar()->mapToGlobal(QPoint(0, 0)), menuBar()->size()));
}

void TfrmMain::tmrFullScreenTimer(const QPoint& cursor)
{
    const std::optional<bool> menuBarVisible = MenuBarVisibleAfterTick(m_menuArea, cursor, m_fullScreen);
    if (!menuBarVisible)
        return;
    // ToggleFullScreen only starts the timer; a tick that finds the window no longer in full
    // screen, and has a value to apply, stops it here.
    if (!m_fullScreen)
        m_tmrFullScreen->Stop();
    menuBar()->setVisible(*menuBarVisible);
}

} // namespace qor
