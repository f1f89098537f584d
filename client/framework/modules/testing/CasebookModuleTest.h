#pragma once

#include "AdminTermFacadeOperations.h"
#include "BusMessages.h"
#include "FakeFrameDataServices.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "HelpService.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PatientSchema.h"
#include "RecordedReport.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"
#include "TermSchema.h"
#include "TestPartyContainer.h"
#include "ZVBusDispatcher.h"
#include "ZVFrame.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QCoreApplication>
#include <QObject>

#include <memory>
#include <utility>

namespace qor::test {

// A module on a casebook of its server in-process: Anna at Norrby in the "Primary care" casebook
// of the world's patient (World::kPatient) on the client side, with the session's frame data, the
// party (new rows and edits allowed), the module on it, the commands it ran, the reports it
// printed (answered with m_printAnswer), the bus messages posted and scripted dialogs. World is a
// CasebookWorld fixture, to which the terms, patients and frame set (names of users and casebook
// types) are added; Module a data module with SetReportRunner.
template <class World, class Module>
class CasebookModuleTest : public World {
protected:
    QList<Migration> Migrations() const override
    {
        return World::Migrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        World::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }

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
        m_party.Patient().SetID(World::kPatient);
        m_party.SetJournalTypeID(this->m_primary);
        m_party.SetAllowEdit(true);
        m_party.SetAllowNew(true);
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
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordReport(report, directPrint);
            return m_printAnswer;
        });
        QCoreApplication::processEvents(); // what earlier tests posted is not this test's
        QObject::connect(&ApplicationBus(), &TZVBusDispatcher::WindowMessage, &m_listener,
                         [this](uint message, quintptr, qintptr lParam) { m_posted << std::pair{message, lParam}; });
    }

    void TearDown() override
    {
        m_module.reset();
        m_session.EndSession();
        World::TearDown();
    }

    // The frame of the module for the view state and row, initialized; closing it is counted in
    // m_closed.
    template <typename Frame>
    std::unique_ptr<Frame> Open(TViewState viewState, int dataRowId = -1)
    {
        auto frame = std::make_unique<Frame>();
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        frame->SetOnClose([this](TZVFrame&) { ++m_closed; });
        TZVModuleParamCommand params;
        params.SetViewState(viewState);
        params.SetDataRowID(dataRowId);
        frame->SetParams(params.ToString());
        frame->InitializeFrame();
        return frame;
    }

    // The frame the module makes for a command of that kind: its class name (empty for none) and
    // help context.
    struct TMadeFrame {
        QString className;
        int helpContext = 0;
    };
    TMadeFrame FrameFor(TModuleCommand kind)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(Module::kModuleID));
        command.SetCommand(kind);
        QWidget owner;
        QWidget* frame = nullptr;
        m_module->CreateFrame(&owner, frame, command);
        if (!frame)
            return {};
        return {QString::fromLatin1(frame->metaObject()->className()), HelpContextOf(frame)};
    }

    // The numbers of the data-row messages posted so far, in order.
    QList<uint> PostedDataRowMessages()
    {
        QCoreApplication::processEvents();
        QList<uint> messages;
        for (const auto& [message, value] : m_posted)
            if (message == WM_DATAROW_CHANGED || message == WM_DATAROW_ADDED || message == WM_DATAROW_DELETED ||
                message == WM_DATAROW_SIGNED)
                messages << message;
        return messages;
    }

    FakeFrameDataServices m_frameData;
    TestPartyContainer m_container{ContainerType::ctCasebook};
    TZVFrameData m_session;
    TZVParty m_party;
    std::unique_ptr<Module> m_module;
    QStringList m_executed;
    ScriptedDialogs m_dialogs;
    QList<TRecordedReport> m_printed;
    bool m_printAnswer = true;
    QObject m_listener;
    QList<std::pair<uint, qintptr>> m_posted;
    int m_closed = 0;
};

} // namespace qor::test
