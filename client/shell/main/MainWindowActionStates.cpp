#include "MainWindow.h"

#include "FramesetPage.h"
#include "ZVFrame.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"
#include "ZVParty.h"
#include "ZVTabPanel.h"

#include <QAction>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcActionStates, "qor.main.actions")

TZVFramesetPage* CurrentPageOf(const TZVFramesetContainer& container)
{
    return container.PageAt(container.CurrentPageIndex());
}

bool CurrentPageCanRefresh(const TZVFramesetContainer& container)
{
    const TZVFramesetPage* page = CurrentPageOf(container);
    if (!page)
        return false;
    const QList<TZVFrame*> frames = page->Frames();
    return std::any_of(frames.begin(), frames.end(), [](const TZVFrame* frame) { return frame->CanRefresh(); });
}

} // namespace

TfrmMain::ControlsLock::ControlsLock(TfrmMain& window) : m_window(window)
{
    m_window.EnableMainControls(false);
}

TfrmMain::ControlsLock::~ControlsLock()
{
    try {
        m_window.EnableMainControls(true);
    } catch (const std::exception& error) {
        qCWarning(lcActionStates).noquote() << "The main controls were not enabled again:" << error.what();
    }
}

// The tab strip and the menu bar follow the lock; the actions follow it in UpdateActions.
void TfrmMain::EnableMainControls(bool enabled)
{
    m_controlsLocks += enabled ? -1 : 1;
    const bool unlocked = m_controlsLocks == 0;
    m_tabPanel->setEnabled(unlocked);
    menuBar()->setEnabled(unlocked);
    UpdateActions();
}

// Every action needs a session and an active container; the ones the main controls' lock covers
// stay disabled while it holds.
void TfrmMain::UpdateActions()
{
    const TZVFramesetContainer* active = IsLoggedIn() ? ActiveContainer() : nullptr;
    const bool usable = active && m_controlsLocks == 0;
    const bool casebookShown = usable && m_activeIndex > 0;
    SetPartyActionsEnabled(usable && !m_workspaceHidden);
    m_actions.act00Help->setEnabled(IsLoggedIn());
    m_actions.act03ToggleStart_patient->setEnabled(usable && ContainerCount() > 1);
    m_actions.act03ClosePatient->setEnabled(casebookShown);
    m_actions.act03SendCaseBook->setEnabled(casebookShown);
    m_actions.act03PreviusPatient->setEnabled(casebookShown && ContainerCount() > 2);
    UpdateUnitFilterStates(casebookShown);
    m_actions.act13SelectCareSupply->setEnabled(usable && (m_activeIndex == 0 || active->Party().EditRule() > 1));
    m_actions.act03MakeRunList->setEnabled(usable);
    m_actions.act03UseDefaultRunList->setEnabled(usable);
    m_actions.act00MakeCommonRunList->setEnabled(casebookShown);
    m_actions.act00CtrlPgUp->setEnabled(active != nullptr);
    m_actions.act00CtrlPgDn->setEnabled(active != nullptr);
    UpdateLinkActions(active, usable);
    UpdateSplitActions(active, usable);
    UpdateWorkspaceActions();
    EnableJournalModuleActions(active && active->Party().AllowNew());
    SetOverviewMenuEnabled(active && !m_workspaceHidden);
}

// What works on the shown party and its frames, off while the workspace is hidden.
void TfrmMain::SetPartyActionsEnabled(bool enabled)
{
    for (QAction* action :
         {m_actions.act01Macro, m_actions.act03NavigatorOnOff, m_actions.act03NavigatorRefresh, m_actions.act03GetPatient,
          m_actions.act01SaveJob, m_actions.act01ChangeUser, m_actions.act00ModulSettings, m_actions.act01PreView,
          m_actions.act01Slide, m_actions.act03TogleFullScreen})
        action->setEnabled(enabled);
    m_statusBarClicksEnabled = enabled;
    m_toolpanelMenu->menuAction()->setEnabled(enabled);
}

void TfrmMain::UpdateLinkActions(const TZVFramesetContainer* active, bool usable)
{
    m_actions.act02Print->setEnabled(usable && active->CanPrint());
    m_actions.act03CopyLink->setEnabled(usable && active->CanCopyLink());
    m_actions.act03PasteLink->setEnabled(usable && active->CanPasteLink() && m_frameData->GetLinkList(kClientLinks) &&
                                         m_frameData->GetLinkList(kClientLinks)->Count() > 0);
    m_actions.act03Refresh->setEnabled(usable && CurrentPageCanRefresh(*active));
    m_actions.act00Refresh->setEnabled(active && active->CanRefresh());
}

// A page is split once a split was asked for, before its second frame comes: a waiting split can
// be called off, a page of two frames can swap them, move the focus between them or be split up.
void TfrmMain::UpdateSplitActions(const TZVFramesetContainer* active, bool usable)
{
    const TZVFramesetPage* page = usable ? CurrentPageOf(*active) : nullptr;
    const bool hasPage = page != nullptr;
    const bool twoFrames = hasPage && page->IsSplit();
    const bool waiting = hasPage && page->CanTakeFrame() && active->IsSplitWaiting();
    const bool split = twoFrames || waiting;
    m_actions.act03SplitH->setEnabled(hasPage);
    m_actions.act03SplitV->setEnabled(hasPage);
    m_actions.act03SplitH->setChecked(split && !page->IsHorizontal());
    m_actions.act03SplitV->setChecked(split && page->IsHorizontal());
    m_actions.act03NoSplit->setEnabled(waiting);
    m_actions.act03ToggleSplit->setEnabled(twoFrames);
    m_actions.act01ToggleFocus->setEnabled(twoFrames);
    m_actions.act03SplitUp->setEnabled(twoFrames);
}

} // namespace qor
