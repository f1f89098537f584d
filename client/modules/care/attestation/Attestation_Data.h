#pragma once

#include "ZVdaModule.h"

class QAction;

namespace qor {

// The attestation module: the worklist of journal entries of other modules that wait for the
// user's signature, in "My work". It keeps no records: the frames read the Attestation facade.
// One action, act0BAttestation (the overview), in the tracking category and navigator group.
class TZVAttestationData : public TZVdaModuleOf<TZVAttestationData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miAttestation;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextMyWork;
    static constexpr int kAttestationImageIndex = 7;

    explicit TZVAttestationData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // "Overview" only.
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;

private:
    QAction* m_attestation;
};

bool RegisterAttestationModule();

} // namespace qor
