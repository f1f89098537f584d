#pragma once

#include "FakeFrameDataServices.h"
#include "ModuleParamCommand.h"
#include "RegItem.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"
#include "TestPartyContainer.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QStringList>
#include <memory>

namespace qor::test {

// A module's server world with Anna at Norrby in a "Primary care" casebook on the client side:
// the session's frame data, the casebook party with Anna as its care provider, the module on it,
// the commands it ran and scripted dialogs. World is a CasebookWorld of the module's server;
// the test gives the casebook's patient.
template <typename World, typename Module>
class TModuleCasebookTest : public World {
protected:
    virtual int CasebookPatientId() const = 0;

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
        m_party.Patient().SetID(CasebookPatientId());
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

    // A frame of the module on the party, opened with that view state and data row.
    template <typename Frame>
    std::unique_ptr<Frame> OpenFrame(TViewState viewState, int dataRowId = -1)
    {
        auto frame = std::make_unique<Frame>();
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        frame->SetModuleId(Module::kModuleID);
        TZVModuleParamCommand params;
        params.SetViewState(viewState);
        params.SetDataRowID(dataRowId);
        frame->SetParams(params.ToString());
        frame->InitializeFrame();
        return frame;
    }

    void TearDown() override
    {
        m_module.reset();
        m_session.EndSession();
        World::TearDown();
    }

    FakeFrameDataServices m_frameData;
    TestPartyContainer m_container{ContainerType::ctCasebook};
    TZVFrameData m_session;
    TZVParty m_party;
    std::unique_ptr<Module> m_module;
    QStringList m_executed;
    ScriptedDialogs m_dialogs;
};

} // namespace qor::test
