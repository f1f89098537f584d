#pragma once

#include "ZVdaModule.h"

class QAction;

namespace qor {

// The data module of the document follow-up: worklists of the document module's documents that
// need attention (to track, to sign, waiting for an evaluation, a confirmation or an answer).
// It keeps no data: the frames read the DocWatch facade. One action, act0BViewDocWatch (the
// overview), in the tracking category of the main menu and the tracking group of the navigator;
// the mini variants "Watch" and "Status".
class TZVDocWatchData : public TZVdaModuleOf<TZVDocWatchData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miDocWatch;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextMyWork;
    static constexpr int kDocWatchImageIndex = 75;

    explicit TZVDocWatchData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // "Overview" only.
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;

private:
    QAction* m_viewDocWatch;
};

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterDocWatchModule();

} // namespace qor
