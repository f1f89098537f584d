/*
 * Sets up what the bench tests share: a casebook session with Anna logged in, a bus, the bench's
 * data module, and scripted dialogs in place of real ones. SetUp builds on the mail world, starts
 * the casebook and then gives its party to the module; TearDown goes the opposite way. OpenBench
 * makes frames on that module, and commands the module is asked to execute end up as text in
 * m_executed. The recorder is a separate bus client that notes the notifications it gets.
 */
#pragma once

#include "CasebookPartySession.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "MSGTest_Data.h"
#include "MSGTest_OverView.h"
#include "MailWorld.h"
#include "ScriptedDialogs.h"
#include "ZVApplicationEvents.h"
#include "ZVBusClient.h"
#include "ZVBusDispatcher.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace qor::test {

// What the bench module's endpoint heard: "notify:<v>".
class BenchBusRecorder final : public TZVBusClient {
public:
    explicit BenchBusRecorder(TZVBusDispatcher& bus) : m_events(*this, bus)
    {
        // The endpoint is given its module id before it is enabled, so it does not start listening
        // without one.
        m_events.SetModuleId(TModuleID::miTest);
        m_events.SetEnabled(true);
    }
    TModuleID BusModuleID() const override { return TModuleID::miTest; }
    bool QueryPartyActive() const override { return true; }
    bool QueryCanFocus() const override { return true; }
    void DoModuleNotify(int value) override { messages << QStringLiteral("notify:%1").arg(value); }

    QStringList messages;

private:
    TZVApplicationEvents m_events;
};

// The bench module and its frames in Märta's casebook, Anna logged in.
class TestBenchTest : public MailWorld {
protected:
    // The base migrations come first and the frame set's are added after them.
    QList<Migration> Migrations() const override { return MailWorld::Migrations() + FrameSetMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        MailWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
    }

    void SetUp() override
    {
        MailWorld::SetUp();
        if (IsSkipped())
            return;
        // The casebook starts before the module is made, because the module is handed its party.
        m_casebook.Start({kEmbeddedServerName, m_anna, m_annaUserId, m_annaDataId, m_norrby, m_marta, m_primary});
        m_module = std::make_unique<TZVMSGTestData>(nullptr, m_bus);
        m_module->SetParty(&m_casebook.party);
        // Commands are only noted here and open nothing, so a test can compare their text.
        m_module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    }

    void TearDown() override
    {
        // The module was given a pointer to the party, so it goes before the casebook ends.
        m_module.reset();
        m_casebook.End();
        MailWorld::TearDown();
    }

    // A bench opened with the parameter part params.
    std::unique_ptr<TfrmMSGTestOverView> OpenBench(const QString& params = QStringLiteral("-1:"))
    {
        auto frame = std::make_unique<TfrmMSGTestOverView>(nullptr, m_bus);
        // Parameters, party and data module are set before the events are created and the frame is
        // initialized, so they are in place when it reads them. The default -1: is a row id
        // without parameters.
        frame->SetParams(params);
        frame->SetParty(&m_casebook.party);
        frame->SetDataModule(m_module.get());
        frame->CreateEvents();
        frame->InitializeFrame();
        return frame;
    }

    // Delivers the events posted to the bus at once, without running an event loop; events for
    // other objects stay queued.
    void DrainBus() { QCoreApplication::sendPostedEvents(&m_bus); }

    CasebookPartySession m_casebook;
    // Declared before the module that uses it, so it is destroyed after it.
    TZVBusDispatcher m_bus;
    std::unique_ptr<TZVMSGTestData> m_module;
    QStringList m_executed;
    ScriptedDialogs m_dialogs;
};

} // namespace qor::test
