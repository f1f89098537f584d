/*
 * Test fixture that adds the frame set and admin term facades to the prescription server and runs
 * a client casebook against it.
 */
#pragma once

#include "AdminTermFacadeOperations.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "ModuleCasebook.h"
#include "PrescIntWorld.h"
#include "Presc_Data.h"

namespace qor::test {

// The Presc server with Anna at Norrby in Märta's "Primary care" casebook on the client side.
class PrescCasebookTest : public PrescIntWorld {
protected:
    QList<Migration> Migrations() const override { return PrescIntWorld::Migrations() + FrameSetMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        PrescIntWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }

    void SetUp() override
    {
        PrescIntWorld::SetUp();
        // A skipped base set-up must not start the client. TearDown runs even then, so End has to
        // cope with a client that never started.
        if (IsSkipped())
            return;
        m_client.Start({kEmbeddedServerName, m_anna, m_annaUserId, m_annaDataId, m_norrby, m_marta, m_primary});
    }

    void TearDown() override
    {
        // The client ends first, while its server still exists.
        m_client.End();
        PrescIntWorld::TearDown();
    }

    ClientCasebookOf<TZVPrescData> m_client;
};

} // namespace qor::test
