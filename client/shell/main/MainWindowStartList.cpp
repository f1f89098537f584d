#include "MainWindow.h"

#include "AppFolders.h"
#include "DialogService.h"
#include "JournalTypeRunList.h"
#include "MacroContext.h"
#include "ModuleRegistry.h"
#include "StartList.h"
#include "Timer.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"
#include "ZVParty.h"
#include "frmMacroEdit.h"
#include "frmMacroSimpleCreate.h"

#include <QMenu>
#include <QMenuBar>

namespace qor {

namespace {

constexpr int kStartMacroMSecs = 100;

TSavedContainer SavedContainerOf(const TZVFramesetContainer& container)
{
    const bool myWork = container.Kind() == ContainerType::ctUser;
    return {myWork ? 0 : container.Party().JournalTypeID(), myWork ? 0 : container.Party().Patient().ID(),
            container.GetOpenFramesCommand(true, false)};
}

} // namespace

void TfrmMain::BuildStartListTimer()
{
    m_tmrStartMacro = new Timer(this);
    m_tmrStartMacro->setObjectName(QStringLiteral("tmrStartMacro"));
    m_tmrStartMacro->SetInterval(kStartMacroMSecs);
    connect(m_tmrStartMacro, &Timer::timeout, this, &TfrmMain::tmrStartMacroTimer);
}

// The file is written before the close questions: a refused close keeps it for the next login.
void TfrmMain::act01SaveJobExecute()
{
    QList<TSavedContainer> containers;
    for (const TZVFramesetContainer* container : std::as_const(m_containers))
        containers.append(SavedContainerOf(*container));
    const QStringList lines = AutoRunLines(m_userRec.userId, m_frameData->UnitID(), containers, m_activeIndex);
    if (!lines.isEmpty())
        WriteStartListFile(TStartList(GetUserAppDataDir()).AutoRunPath(), lines);
    m_closing = false;
    close();
}

// Every login reads the list anew; one from "debug.txt" marks the session as a debug start.
bool TfrmMain::ReadStartList()
{
    m_startList = std::make_unique<TStartList>(GetUserAppDataDir());
    const bool fromDebug = m_startList->Read();
    m_frameData->SetDebugStart(fromDebug);
    return fromDebug;
}

void TfrmMain::ApplyDebugSwitches()
{
    const TStartList::DebugSwitches switches = m_startList->TakeDebugSwitches();
    if (switches.DebugLog)
        m_frameData->SetDebugLog(true);
    if (QMenu* debug = menuBar()->findChild<QMenu*>(QStringLiteral("mnuDebug")))
        debug->menuAction()->setVisible(switches.DebugMenu);
}

void TfrmMain::StartListReplay()
{
    if (m_startList && m_startList->HasLines())
        m_tmrStartMacro->Start();
}

void TfrmMain::tmrStartMacroTimer()
{
    m_tmrStartMacro->Stop();
    if (!m_startList || !IsLoggedIn())
        return;
    const TStartListStep step = m_startList->Next(m_userRec.userId, m_frameData->UnitID());
    switch (step.Kind) {
    case TStartStep::Run:
        // The command entry restarts the replay while lines remain.
        ExecuteCommand(step.Command);
        return;
    case TStartStep::Skip:
    case TStartStep::HeaderAccepted:
    case TStartStep::HeaderRefused:
        m_tmrStartMacro->Start();
        return;
    case TStartStep::None:
    case TStartStep::Stop:
        return;
    }
}

// "Create macro" and "Create start macro": the open views of the active container as a macro;
// "Advanced >>" goes on in the macro editor.
void TfrmMain::CreateMacroFromOpenViews(bool startMacro)
{
    TZVFramesetContainer* active = ActiveContainer();
    TRegItem* settings = m_frameData->Settings();
    if (!active || !settings)
        return;
    const TMacroSession session{*settings, *m_frameData, GlobalModuleRegistry()};
    const QString command = active->GetOpenFramesCommand(false, false);
    const int journalTypeId = active->Party().JournalTypeID();
    TfrmMacroSimpleCreate create(session, this);
    create.SetMacro(command, active->Kind(), journalTypeId, startMacro);
    if (create.exec() != mrRetry)
        return;
    TfrmMacroEdit edit(session, this);
    edit.NewMacro(create.GetMacroName(), command, active->Kind(), journalTypeId, create.GetUseAsStartMacro());
    edit.exec();
}

void TfrmMain::act00MakeCommonRunListExecute()
{
    TZVFramesetContainer* active = ActiveContainer();
    if (!active || m_activeIndex < 1 || !m_frameData->Settings())
        return;
    SaveJournalTypeRunList(*m_frameData, active->Party().JournalTypeID(), active->GetOpenFramesCommand(false, false));
}

} // namespace qor
