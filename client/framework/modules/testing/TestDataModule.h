#pragma once

#include "ZVdaModule.h"

namespace qor::test {

// The base of the data-module test doubles: the id and contexts the test chooses, the module's own
// action manager for every container kind (empty until the test adds actions), its main menu and
// the frames table open to the test. A double overrides only the behaviour its tests look at.
class TTestDataModule : public TZVdaModule {
public:
    TTestDataModule(QObject* owner, TModuleID moduleId, qor::ModuleContexts contexts,
                    TZVBusDispatcher& bus = ApplicationBus())
        : TZVdaModule(owner, bus), m_moduleId(moduleId), m_contexts(contexts)
    {
    }

    TZVActionManager* GetActionManager(ContainerType) override { return &ModuleActions(); }
    qor::ModuleContexts ModuleContexts() const override { return m_contexts; }
    TModuleID ModuleID() const override { return m_moduleId; }
    QMenu* GetMainMenu() override { return &MainMenu(); }

    using TZVdaModule::Frames;

private:
    TModuleID m_moduleId;
    qor::ModuleContexts m_contexts;
};

} // namespace qor::test
