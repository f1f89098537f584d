#pragma once

#include "AdminTermFacadeOperations.h"
#include "FrameSetFacadeOperations.h"
#include "ModuleCasebookTest.h"
#include "PrescDkWorld.h"
#include "PrescriptionDk_Data.h"

namespace qor::test {

// The Danish prescription server itself with Anna at Norrby in Søren's "Primary care" casebook on
// the client side.
class PrescriptionDkServerCasebookTest : public TModuleCasebookTest<PrescDkWorld, TZVPrescriptionDkData> {
protected:
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        PrescDkWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }

    int CasebookPatientId() const override { return m_soren; }
};

} // namespace qor::test
