#pragma once

#include "CasebookPartySession.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "ScriptedDialogs.h"
#include "ZVBusDispatcher.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace qor::test {

// The client side of a module test on its server world Base: a user's casebook session
// (CasebookPartySession) the test opens with OpenCasebook, the module on its party, the commands it
// ran, the bus messages posted and scripted dialogs.
template <typename Base, typename Module>
class TModuleCasebookSessionTest : public Base {
protected:
    using Base::Base;

    void OpenCasebook(const CasebookPartySession::Login& login)
    {
        m_casebook.Start(login);
        m_module = MakeModule();
        m_module->SetParty(&m_party);
        m_module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        QObject::connect(&ApplicationBus(), &TZVBusDispatcher::WindowMessage, &m_listener,
                         [this](uint message, quintptr, qintptr lParam) {
                             m_posted << std::pair{message, lParam};
                         });
    }

    // The session again with the same login (a session reads the users and the unit when it
    // starts), the module put on the party anew.
    void RestartCasebook()
    {
        m_casebook.End();
        m_casebook.StartSession();
        m_module->SetParty(&m_party);
    }

    // The module OpenCasebook puts on the party.
    virtual std::unique_ptr<Module> MakeModule() { return std::make_unique<Module>(nullptr); }

    void TearDown() override
    {
        // What the test posted on the application bus reaches its own world, not the next test's.
        QCoreApplication::sendPostedEvents(&ApplicationBus());
        m_module.reset();
        m_casebook.End();
        Base::TearDown();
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

    // The frame the module makes for the command, owned by m_owner; null (a failure) when it is
    // not a Frame.
    template <typename Frame>
    Frame* Open(TModuleCommand kind, TViewState viewState = TViewState::vsNone, int dataRowId = -1)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(Module::kModuleID));
        command.SetCommand(kind);
        command.ParamCommand().SetViewState(viewState);
        command.ParamCommand().SetDataRowID(dataRowId);
        QWidget* frame = nullptr;
        m_module->CreateFrameForCommand(&m_owner, frame, command);
        auto* typed = qobject_cast<Frame*>(frame);
        EXPECT_NE(typed, nullptr) << "command kind " << int(kind);
        return typed;
    }

    // The bus messages of that number posted since the last call, their lParams; forgets every
    // message posted so far.
    QList<qintptr> Posted(uint message)
    {
        QCoreApplication::sendPostedEvents();
        QList<qintptr> values;
        for (const auto& [posted, lParam] : m_posted)
            if (posted == message)
                values << lParam;
        m_posted.clear();
        return values;
    }

    CasebookPartySession m_casebook;
    FakeFrameDataServices& m_frameData = m_casebook.frameData;
    TestPartyContainer& m_container = m_casebook.container;
    TZVFrameData& m_session = m_casebook.session;
    TZVParty& m_party = m_casebook.party;
    std::unique_ptr<Module> m_module;
    QWidget m_owner;
    QStringList m_executed;
    ScriptedDialogs m_dialogs;
    QObject m_listener;
    QList<std::pair<uint, qintptr>> m_posted;
};

// A module's server world (a CasebookWorld of the module's server) with Anna at Norrby in a
// casebook on the client side (Anna the party's care provider). The casebook is the "Primary care"
// one of CasebookPatientId(), or, when that is 0, the one the test opens with OpenCasebook once the
// world has its rows.
template <typename World, typename Module>
class TModuleCasebookTest : public TModuleCasebookSessionTest<World, Module> {
protected:
    using TModuleCasebookSessionTest<World, Module>::TModuleCasebookSessionTest;
    using TModuleCasebookSessionTest<World, Module>::OpenCasebook;

    virtual int CasebookPatientId() const { return 0; }

    void SetUp() override
    {
        World::SetUp();
        if (this->IsSkipped())
            return;
        if (const int patientId = CasebookPatientId(); patientId > 0)
            OpenCasebook(patientId, this->m_primary);
    }

    void OpenCasebook(int patientId, int journalTypeId)
    {
        OpenCasebook({World::kEmbeddedServerName, this->m_anna, this->m_annaUserId, this->m_annaDataId, this->m_norrby, patientId,
                      journalTypeId, QStringLiteral("anna")});
    }
};

// The same with the module on a bus of the test's own, m_bus.
template <typename World, typename Module>
class TOwnBusModuleCasebookTest : public TModuleCasebookTest<World, Module> {
protected:
    using TModuleCasebookTest<World, Module>::TModuleCasebookTest;

    std::unique_ptr<Module> MakeModule() override { return std::make_unique<Module>(nullptr, m_bus); }
    void DrainBus() { QCoreApplication::sendPostedEvents(&m_bus); }

    TZVBusDispatcher m_bus;
};

} // namespace qor::test
