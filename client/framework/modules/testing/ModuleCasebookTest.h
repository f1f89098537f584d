#pragma once

#include "FakeFrameDataServices.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"
#include "TestPartyContainer.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QStringList>

#include <memory>

namespace qor::test {

// The client side of a casebook on a server world of the casebook (CasebookWorld) in the
// process: Anna's session at Norrby with its settings tree, the frame data, the party of a
// patient's "Primary care" casebook, the module on it, the commands it ran and scripted dialogs.
// Users link the session and frame-data test support.
template <typename World, typename Module>
class ModuleCasebookTest : public World {
protected:
    explicit ModuleCasebookTest(int patientId) : m_patientId(patientId) {}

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
        m_party.Patient().SetID(m_patientId);
        m_party.SetJournalTypeID(this->m_primary);
        m_party.CareLiable().SetID(this->m_annaUserId);
        m_party.CareLiable().SetDataID(this->m_annaDataId);
        LoginResult login;
        login.Ticket = this->m_anna;
        login.UserID = this->m_annaUserId;
        login.UserDataID = this->m_annaDataId;
        login.UnitID = this->m_norrby;
        login.LoginName = QStringLiteral("anna");
        m_session.StartSession(World::kEmbeddedServerName, login);
        m_session.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
        m_module = std::make_unique<Module>(nullptr);
        m_module->SetParty(&m_party);
        m_module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    }

    void TearDown() override
    {
        m_module.reset();
        m_session.EndSession();
        World::TearDown();
    }

    const int m_patientId;
    FakeFrameDataServices m_frameData;
    TestPartyContainer m_container{ContainerType::ctCasebook};
    TZVFrameData m_session;
    TZVParty m_party;
    std::unique_ptr<Module> m_module;
    QStringList m_executed;
    ScriptedDialogs m_dialogs;
};

} // namespace qor::test
