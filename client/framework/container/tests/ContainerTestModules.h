#pragma once

#include "ModuleRegistry.h"
#include "TestDataModule.h"
#include "ZVActionManager.h"
#include "ZVFrame.h"
#include "ZVToolFrame.h"
#include "ZVdaModule.h"

#include <QList>

namespace qor::test {

// The overview of the test module, with a caption bar: it records the rows other endpoints
// announce.
class TLabOverviewFrame final : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TLabOverviewFrame(QWidget* owner) : TZVToolFrame(owner) {}
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override { changedRows.append(dataRowID); }
    QList<int> changedRows;
};

// The edit frame of the test module; it may refuse to close, and its loading call may fail.
class TLabEditFrame final : public TZVFrame {
    Q_OBJECT

public:
    TLabEditFrame(QWidget* owner, bool loadFails) : TZVFrame(owner), m_loadFails(loadFails) {}
    void InitializeFrame() override;
    bool CanCloseFrame() override { return closable; }
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override { changedRows.append(dataRowID); }
    bool closable = true;
    QList<int> changedRows;

private:
    bool m_loadFails;
};

// A data module whose id and contexts its class entry chooses: an overview frame for mcOverView,
// an edit frame for mcNew, mcEdit and mcView (whose loading fails while editLoadFails is set).
// Its timer hook counts and may throw.
class TContainerTestModule final : public TTestDataModule {
public:
    TContainerTestModule(QObject* owner, TModuleID moduleId, qor::ModuleContexts contexts);

    void CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command) override;
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    bool CanCloseParty() override { return closable; }
    void NotifyTimer() override;

    bool closable = true;
    bool editLoadFails = false;
    bool timerFails = false;
    int timerTicks = 0;
};

// The registry entry of a test module class.
template <TModuleID Id, qor::ModuleContexts Contexts>
ModuleClass ContainerModuleClass()
{
    return ModuleClass{QStringLiteral("TestModule%1").arg(int(Id)), Id, Contexts,
                       [](QObject* owner) -> TZVdaModule* { return new TContainerTestModule(owner, Id, Contexts); }};
}

// The test module of a container by id; nullptr when it has none.
TContainerTestModule* TestModuleOf(const QList<TZVdaModule*>& modules, TModuleID moduleId);

} // namespace qor::test
