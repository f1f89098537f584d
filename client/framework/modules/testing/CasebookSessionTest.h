#pragma once

#include "CasebookWorld.h"
#include "FakeFrameDataServices.h"
#include "RegItem.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"
#include "TestPartyContainer.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <memory>

namespace qor::test {

// A module's server (a CasebookWorld) with Anna at Norrby on the client side: the session's frame
// data with an empty settings tree, her casebook party of "Primary care" in a casebook container
// (the patient is the test's) and scripted dialogs. World gives m_anna, m_norrby, m_primary and
// Anna's ids.
template <typename World>
class CasebookSessionTest : public World {
protected:
    void SetUp() override
    {
        World::SetUp();
        if (this->IsSkipped())
            return;
        m_frameData.ticket = this->m_anna;
        m_frameData.unitId = this->m_norrby;
        m_frameData.serverName = World::kEmbeddedServerName;
        m_party.SetFrameData(&m_frameData);
        m_party.SetContainer(&m_container);
        m_party.SetJournalTypeID(this->m_primary);
        m_party.CareLiable().SetID(this->m_annaUserId);
        m_party.CareLiable().SetDataID(this->m_annaDataId);
        StartSession();
    }

    // Anna's session; it reads her unit when it starts.
    void StartSession()
    {
        LoginResult login;
        login.Ticket = this->m_anna;
        login.UserID = this->m_annaUserId;
        login.UserDataID = this->m_annaDataId;
        login.UnitID = this->m_norrby;
        login.LoginName = QStringLiteral("anna");
        m_session.StartSession(World::kEmbeddedServerName, login);
        m_session.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
    }

    void TearDown() override
    {
        m_session.EndSession();
        World::TearDown();
    }

    FakeFrameDataServices m_frameData;
    TestPartyContainer m_container{ContainerType::ctCasebook};
    TZVFrameData m_session;
    TZVParty m_party;
    ScriptedDialogs m_dialogs;
};

} // namespace qor::test
