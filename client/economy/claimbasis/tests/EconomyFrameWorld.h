/*
 * Gives frame tests a logged-in session and an economy module whose commands are recorded instead
 * of run by the handler. SetUp adds no cash session, contract or claim, so a test stores the rows
 * its frame should show before calling Open. Control goes from a command text through Open into
 * the module's frame and comes back as texts in m_executed and as a count in m_closed.
 */
#pragma once

#include "EconomySessionTest.h"
#include "Economy_Data.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "RegItem.h"
#include "SessionFacade.h"
#include "SqlQuery.h"
#include "TestPartyContainer.h"
#include "ZVBusDispatcher.h"
#include "ZVFrame.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QPointer>

#include <memory>

namespace qor::test {

// Anna logged in with the economy module: frames made by the module for a command, initialized as
// the container does; the commands they run are kept.
class EconomyFrameWorld : public EconomySessionTest {
protected:
    // The argument is a day of November 2026, with 08:00 unless an hour is given: At(12, 15) is 12
    // November 15:00.
    static QDateTime At(int day, int hour = 8) { return {QDate(2026, 11, day), QTime(hour, 0)}; }

    // The frame set migrations are appended, so the base class's migrations keep their place at
    // the front of the list.
    QList<Migration> Migrations() const override { return EconomySessionTest::Migrations() + FrameSetMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        EconomySessionTest::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
    }

    void SetUp() override
    {
        EconomySessionTest::SetUp();
        // The base may have skipped the test; going on would start a session and build a module
        // for a test that will not run.
        if (IsSkipped())
            return;
        m_sessionData.StartSession(kEmbeddedServerName, AnnasLogin());
        // The settings item is handed over as a unique_ptr, so m_sessionData owns it from here on.
        m_sessionData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
        m_party.SetFrameData(&m_frameData);
        m_party.SetContainer(&m_container);
        m_module = std::make_unique<TZVEconomyData>(nullptr, m_bus);
        m_module->SetParty(&m_party);
        m_module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    }

    void TearDown() override
    {
        // Deleted while the module still exists. A frame that is already destroyed has cleared the
        // QPointer, and deleting null is harmless.
        delete m_frame.data();
        m_module.reset();
        m_sessionData.EndSession();
        EconomySessionTest::TearDown();
    }

    // The text of an economy module command.
    static QString Command(TModuleCommand kind, const QList<std::pair<QString, QString>>& params)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miEconomy));
        command.SetCommand(kind);
        // Names and values are both strings, so a test formats ids and dates itself before passing
        // them.
        for (const auto& [name, value] : params)
            command.ParamCommand().ParamList().AddParam(name, value);
        return command.ToString();
    }

    // The module's frame for the command, initialized; null when the module made none.
    template <typename Frame>
    Frame* Open(const QString& commandText)
    {
        TZVOpenModuleCommand command;
        command.Parse(commandText);
        QWidget* made = nullptr;
        m_module->CreateFrameForCommand(&m_owner, made, command);
        // Asking for the wrong Frame type gives null just as a command without a frame does; a
        // null result alone does not tell the two apart.
        auto* frame = qobject_cast<Frame*>(made);
        m_frame = frame;
        if (!frame)
            return nullptr;
        frame->SetOnClose([this](TZVFrame&) { ++m_closed; });
        // Runs last, once the frame is tracked in m_frame and its close handler is in place.
        frame->InitializeFrame();
        return frame;
    }

    // A command that was run, read back.
    static std::unique_ptr<TZVOpenModuleCommand> Parsed(const QString& commandText)
    {
        // Returned through a pointer that the caller owns, so the command stays available for
        // several ParamOf lookups.
        auto command = std::make_unique<TZVOpenModuleCommand>();
        command->Parse(commandText);
        return command;
    }
    static QString ParamOf(const TZVOpenModuleCommand& command, const char* name)
    {
        return command.ParamCommand().ParamList().GetParam(QString::fromLatin1(name));
    }

    TZVFrameData m_sessionData;
    TZVBusDispatcher m_bus;
    TestPartyContainer m_container{ContainerType::ctUser};
    TZVParty m_party;
    std::unique_ptr<TZVEconomyData> m_module;
    QWidget m_owner;
    QPointer<QWidget> m_frame;
    QStringList m_executed;
    int m_closed = 0;
};

} // namespace qor::test
