/*
 * Sets up a test in which client objects talk to a prescription server run by the test itself. The
 * server world is started first, because the client login uses the ticket and ids it creates.
 */
#pragma once

#include "AdminTermFacadeOperations.h"
#include "ClientCasebook.h"
#include "FrameSetFacadeOperations.h"
#include "PrescriptionWorld.h"

namespace qor::test {

// The prescription server itself with Anna at Norrby in Märta's "Primary care" casebook on the
// client side.
class PrescriptionServerCasebookTest : public PrescriptionWorld {
protected:
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        PrescriptionWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }

    void SetUp() override
    {
        PrescriptionWorld::SetUp();
        // A skip in the base SetUp only returns from that function, so it is checked here before
        // the client starts.
        if (IsSkipped())
            return;
        m_client.Start({kEmbeddedServerName, m_anna, m_annaUserId, m_annaDataId, m_norrby, m_marta, m_primary});
    }

    void TearDown() override
    {
        // The client session ends while the server world still exists.
        m_client.End();
        PrescriptionWorld::TearDown();
    }

    ClientCasebook m_client;
    TZVParty& m_party = m_client.party;
    TZVPrescriptionData& m_module = m_client.module;
    ScriptedDialogs& m_dialogs = m_client.dialogs;
};

} // namespace qor::test
