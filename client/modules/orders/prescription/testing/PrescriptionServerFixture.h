#pragma once

#include "AdminTermFacadeOperations.h"
#include "FrameSetFacadeOperations.h"
#include "ModuleCasebookTest.h"
#include "PrescriptionWorld.h"
#include "Prescription_Data.h"

namespace qor::test {

// The prescription server itself with Anna at Norrby in Märta's "Primary care" casebook on the
// client side.
class PrescriptionServerCasebookTest : public TModuleCasebookTest<PrescriptionWorld, TZVPrescriptionData> {
protected:
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        PrescriptionWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }

    int CasebookPatientId() const override { return m_marta; }
};

} // namespace qor::test
