/*
 * Test doubles for the container tests: a data module that creates overview and edit frames on
 * command, and failures that a test switches on through public flags.
 */
#include "ContainerTestModules.h"

#include "Error.h"
#include "FacadeErrors.h"
#include "OpenModuleCommand.h"
#include "ZVTreeNavigator.h"

#include <QAction>

namespace qor::test {

void TLabEditFrame::InitializeFrame()
{
    // The base class is initialised before the throw, so a failing load leaves a frame that is
    // already partly set up.
    TZVFrame::InitializeFrame();
    if (m_loadFails)
        throw EOleException(kCallFailed, QStringLiteral("The server did not answer"));
}

TContainerTestModule::TContainerTestModule(QObject* owner, TModuleID moduleId, qor::ModuleContexts contexts)
    : TTestDataModule(owner, moduleId, contexts)
{
    SetCaption(QStringLiteral("Module %1").arg(int(moduleId)));
}

// A command outside these cases leaves frame as the caller passed it. editLoadFails is read at
// creation, so changing it later does not affect frames already open.
void TContainerTestModule::CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command)
{
    switch (command.GetCommand()) {
    case TModuleCommand::mcOverView:
        frame = new TLabOverviewFrame(owner);
        break;
    case TModuleCommand::mcNew:
    case TModuleCommand::mcEdit:
    case TModuleCommand::mcView:
        frame = new TLabEditFrame(owner, editLoadFails);
        break;
    default:
        break;
    }
}

TZVNavigatorItem* TContainerTestModule::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    auto* overview = new QAction(Caption(), this);
    overview->setObjectName(QStringLiteral("actOverview%1").arg(int(ModuleID())));
    return navigator->AddModuleItem(ngOverviews, int(ModuleID()), QString(), overview, -1, nullptr);
}

void TContainerTestModule::NotifyTimer()
{
    // Counted before the throw, so a failing tick counts too.
    ++timerTicks;
    if (timerFails)
        throw Exception(QStringLiteral("timer failed"));
}

TContainerTestModule* TestModuleOf(const QList<TZVdaModule*>& modules, TModuleID moduleId)
{
    // The cast is unchecked: a module with this ID must be a TContainerTestModule.
    for (TZVdaModule* module : modules) {
        if (module->ModuleID() == moduleId)
            return static_cast<TContainerTestModule*>(module);
    }
    return nullptr;
}

} // namespace qor::test
