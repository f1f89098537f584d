#include "ShellTestModule.h"

#include "ModuleRegistry.h"
#include "OpenModuleCommand.h"

namespace qor::test {

void TShellTestModule::CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command)
{
    if (command.GetCommand() == TModuleCommand::mcEdit)
        frame = new TShellEditFrame(owner);
}

void TShellTestModule::NotifyTimer()
{
    ++timerTicks;
    if (onTick)
        onTick();
}

TShellTestModule::TShellTestModule(QObject* owner)
    : TTestDataModule(owner, TModuleID::miLab, kContextMyWork | kContextCasebook)
{
}

void TShellSearchModule::CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command)
{
    if (command.GetCommand() == TModuleCommand::mcGetPatient)
        frame = new TShellSearchPage(owner);
}

void RegisterShellTestModules()
{
    RegisterModuleClass(ModuleClass{QStringLiteral("TShellTestModule"), TModuleID::miLab,
                                    kContextMyWork | kContextCasebook,
                                    [](QObject* owner) -> TZVdaModule* { return new TShellTestModule(owner); }});
    RegisterModuleClass(ModuleClass{QStringLiteral("TShellSearchModule"), TModuleID::miBookMemo,
                                    kContextPatientSearch | kContextMyWork,
                                    [](QObject* owner) -> TZVdaModule* { return new TShellSearchModule(owner); }});
}

TShellTestModule* ShellTestModuleOf(const QList<TZVdaModule*>& modules)
{
    for (TZVdaModule* module : modules) {
        if (auto* shellModule = dynamic_cast<TShellTestModule*>(module))
            return shellModule;
    }
    return nullptr;
}

} // namespace qor::test
