#pragma once

#include "ZVdaModule.h"

class QAction;

namespace qor {

// The telephone prescription watch: the unit's prescriptions and aid forms to be called in to a
// pharmacy that still wait. It keeps no data: the frames read the PrescSVWatch facade. One
// action, act0BViewPrescWatch (the overview), in the tracking category of the main menu and the
// tracking group of the navigator; one mini panel counting the waiting rows per pharmacy.
class TZVPrescWatchData : public TZVdaModuleOf<TZVPrescWatchData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miPrescWatch;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextMyWork;
    static constexpr int kPrescWatchImageIndex = 45;

    explicit TZVPrescWatchData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // "Overview" only; there is nothing new to make.
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;

private:
    QAction* m_viewPrescWatch;
};

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterPrescWatchModule();

} // namespace qor
