#pragma once

#include "FakeFrameDataServices.h"
#include "ModuleParamCommand.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"
#include "TestPartyContainer.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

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

    // A frame of the module made over no owner for the party, initialized with that view state
    // and data row.
    template <typename Frame>
    std::unique_ptr<Frame> OpenFrame(TViewState viewState = TViewState::vsNone, int dataRowId = -1)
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

    // The frame's control of that name; a failure when it has none.
    template <typename Control>
    static Control* Find(QWidget& frame, const char* name)
    {
        auto* control = frame.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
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
