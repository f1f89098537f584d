#pragma once

#include "AdminTermFacadeOperations.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "ModuleCasebookTest.h"
#include "PrescIntWorld.h"
#include "Presc_Data.h"

namespace qor::test {

// The Presc server with Anna at Norrby in Märta's "Primary care" casebook on the client side.
class PrescCasebookTest : public TModuleCasebookTest<PrescIntWorld, TZVPrescData> {
protected:
    QList<Migration> Migrations() const override { return PrescIntWorld::Migrations() + FrameSetMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        PrescIntWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }

    int CasebookPatientId() const override { return m_marta; }
};

} // namespace qor::test
