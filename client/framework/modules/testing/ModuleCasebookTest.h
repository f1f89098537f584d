#pragma once

#include "FakeFrameDataServices.h"
#include "OpenModuleCommand.h"
#include "RegItem.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"
#include "TestPartyContainer.h"
#include "ZVBusDispatcher.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace qor::test {

// The client side of a casebook on a module's server world (a CasebookWorld): Anna's session at
// Norrby, the casebook party with her as the care provider, the module on it, the commands it
// ran, the bus messages posted and scripted dialogs. The test's SetUp opens the casebook once the
// world has its rows.
template <typename World, typename Module>
class ModuleCasebookTest : public World {
protected:
    using World::World;

    // The patient's casebook of that type.
    void OpenCasebook(int patientId, int journalTypeId)
    {
        m_frameData.ticket = this->m_anna;
        m_frameData.unitId = this->m_norrby;
        m_frameData.serverName = World::kEmbeddedServerName;
        m_party.SetFrameData(&m_frameData);
        m_party.SetContainer(&m_container);
        m_party.Patient().SetID(patientId);
        m_party.SetJournalTypeID(journalTypeId);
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
        QObject::connect(&ApplicationBus(), &TZVBusDispatcher::WindowMessage, &m_listener,
                         [this](uint message, quintptr, qintptr lParam) { m_posted << std::pair{message, lParam}; });
    }

    void TearDown() override
    {
        m_module.reset();
        m_session.EndSession();
        World::TearDown();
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

    FakeFrameDataServices m_frameData;
    TestPartyContainer m_container{ContainerType::ctCasebook};
    TZVFrameData m_session;
    TZVParty m_party;
    std::unique_ptr<Module> m_module;
    QWidget m_owner;
    QStringList m_executed;
    ScriptedDialogs m_dialogs;
    QObject m_listener;
    QList<std::pair<uint, qintptr>> m_posted;
};

} // namespace qor::test
