/*
 * Runs the prescription module's client side against the embedded test server: the server world is
 * set up first and torn down last, with the client's casebook living in between.
 */
#pragma once

#include "AdminTermFacadeOperations.h"
#include "ClientCasebook.h"
#include "FrameSetFacadeOperations.h"
#include "PrescDkWorld.h"
#include "PrescriptionDk_Data.h"

namespace qor::test {

// The Danish prescription server itself with Anna at Norrby in Søren's "Primary care" casebook on
// the client side.
class PrescriptionDkServerCasebookTest : public PrescDkWorld {
protected:
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        PrescDkWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }

    void SetUp() override
    {
        PrescDkWorld::SetUp();
        // A skip in the base SetUp returns from that function alone, so it must be tested here
        // before the client starts.
        if (IsSkipped())
            return;
        m_client.Start({kEmbeddedServerName, m_anna, m_annaUserId, m_annaDataId, m_norrby, m_soren, m_primary});
        m_party.SetAllowEdit(true);
        m_party.SetAllowNew(true);
    }

    void TearDown() override
    {
        // GoogleTest calls TearDown after a skip as well, so End also runs for a client that was
        // never started.
        m_client.End();
        PrescDkWorld::TearDown();
    }

    // Declared before the references below, which are bound to its members.
    ClientCasebookOf<TZVPrescriptionDkData> m_client;
    TZVParty& m_party = m_client.party;
    TZVPrescriptionDkData& m_module = m_client.module;
    ScriptedDialogs& m_dialogs = m_client.dialogs;
};

} // namespace qor::test
