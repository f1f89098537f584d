#pragma once

#include "ZVActionManager.h"
#include "ZVdaModule.h"

#include <QList>

namespace qor::test {

// A lab data module that overrides only what every module must define; its action manager
// records the kinds it was asked for.
class TBareLabModule : public TZVdaModule {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miLab;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMyWork | kContextCasebook;

    explicit TBareLabModule(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    TZVActionManager* GetActionManager(ContainerType kind) override;
    qor::ModuleContexts ModuleContexts() const override { return kModuleContexts; }
    TModuleID ModuleID() const override { return kModuleID; }
    QMenu* GetMainMenu() override { return &MainMenu(); }
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;

    TZVActionManager actions;
    QList<ContainerType> askedKinds;
};

} // namespace qor::test
