#pragma once

#include "AddressFacadeOperations.h"
#include "AddressSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "EconomyWorld.h"
#include "EditPatientFacadeOperations.h"
#include "FakeFrameDataServices.h"
#include "SessionFacade.h"
#include "ThisEcSession.h"

namespace qor::test {

// Anna's session at Norrby on the economy server with the patient register and the address
// register, with an economy view's context on it.
class EconomySessionTest : public EconomyWorld {
protected:
    QList<Migration> Migrations() const override
    {
        return EconomyWorld::Migrations() + DataRowHeadMigrations() + OutboxMigrations() + AddressMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        EconomyWorld::RegisterFacades(dispatcher);
        RegisterEditPatientFacade(dispatcher);
        RegisterAddressFacade(dispatcher);
    }

    void SetUp() override
    {
        EconomyWorld::SetUp();
        if (IsSkipped())
            return;
        m_frameData.serverName = kEmbeddedServerName;
        m_frameData.ticket = m_anna;
        m_frameData.unitId = m_norrby;
        m_frameData.user.SetID(m_annaUserId);
        m_frameData.user.SetDataID(m_annaDataId);
        m_session = std::make_unique<TThisEcSession>(m_frameData);
    }

    // Anna's login at Norrby, as a client's session keeps it.
    LoginResult AnnasLogin() const
    {
        return {.Ticket = m_anna, .UserID = m_annaUserId, .UserDataID = m_annaDataId, .UnitID = m_norrby};
    }

    FakeFrameDataServices m_frameData;
    std::unique_ptr<TThisEcSession> m_session;
};

} // namespace qor::test
