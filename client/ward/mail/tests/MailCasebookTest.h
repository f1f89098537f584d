/*
 * Provides the fixture for tests of the mail client module in a casebook, on top of the server
 * side that MailWorld sets up. SetUp starts the casebook session and then builds the module on its
 * party; TearDown takes them down in reverse. Whatever the module would show, print or execute is
 * caught by callbacks and stored in lists that the tests read. Row messages on the test's own bus
 * end up in the recorder, for which posted events must first be delivered with DrainBus.
 */
#pragma once

#include "AdminTermFacadeOperations.h"
#include "CasebookPartySession.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "GetPatientFacadeOperations.h"
#include "MailSettings.h"
#include "MailWorld.h"
#include "Mail_Data.h"
#include "ManualClock.h"
#include "UserList.h"
#include "RecordedReport.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "ZVApplicationEvents.h"
#include "ZVBusClient.h"
#include "ZVBusDispatcher.h"

#include <QCoreApplication>

namespace qor::test {

// The mail messages a test's bus carried: "added", "changed:<id>", "deleted:<id>", "notify:<v>".
class MailBusRecorder final : public TZVBusClient {
public:
    // The event link is switched on at once, so messages are recorded from construction onwards.
    explicit MailBusRecorder(TZVBusDispatcher& bus) : m_events(*this, bus) { m_events.SetEnabled(true); }

    TModuleID BusModuleID() const override { return TModuleID::miMail; }
    bool QueryPartyActive() const override { return true; }
    bool QueryCanFocus() const override { return true; }
    void DoDataRowAdded(TModuleID, int) override { messages << QStringLiteral("added"); }
    void DoDataRowChanged(TModuleID, int id) override { messages << QStringLiteral("changed:%1").arg(id); }
    void DoDataRowDeleted(TModuleID, int id) override { messages << QStringLiteral("deleted:%1").arg(id); }
    void DoModuleNotify(int value) override { messages << QStringLiteral("notify:%1").arg(value); }

    QStringList messages;

private:
    TZVApplicationEvents m_events;
};

// The mail server with Anna at Norrby on the client side, in Märta's "Primary care" casebook
// unless a test changes the container: the session's frame data, the party, the mail module on
// it, the commands it ran, the reports it printed, scripted dialogs and a bus of the test's own.
// Bo writes to Anna through the facade.
class MailCasebookTest : public MailWorld {
protected:
    // The frame set tables are added after those of the mail world.
    QList<Migration> Migrations() const override { return MailWorld::Migrations() + FrameSetMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        MailWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
        RegisterGetPatientFacade(dispatcher);
        RegisterUserListFacade(dispatcher);
    }

    void SetUp() override
    {
        MailWorld::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before the database is used.
        if (IsSkipped())
            return;
        SqlQuery(Db(), QStringLiteral("UPDATE user_data SET initial = 'AB' WHERE user_data_id = :id"))
            .Bind(QStringLiteral("id"), m_annaDataId)
            .Exec();
        // The session must be running before the module is made, since the module works on the
        // party that belongs to it.
        m_casebook.Start({kEmbeddedServerName, m_anna, m_annaUserId, m_annaDataId, m_norrby, m_marta, m_primary});
        m_session.SetOnNotification([this](const QString& text, const QString&) { m_notifications << text; });
        m_module = MakeModule(m_party);
    }

    void TearDown() override
    {
        // The module points to the party inside m_casebook, so it goes before the casebook is
        // ended. After a skipped SetUp it is still null, and reset does nothing.
        m_module.reset();
        m_casebook.End();
        MailWorld::TearDown();
    }

    // Builds a module whose outward effects land in this fixture. The callbacks capture the
    // fixture, so a module made by a test must not outlive it.
    std::unique_ptr<TZVMailData> MakeModule(TZVParty& party)
    {
        auto module = std::make_unique<TZVMailData>(nullptr, m_bus);
        module->SetParty(&party);
        module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordReport(report, directPrint);
            // Every report is recorded, whatever the answer. Answers are used up in order and then
            // default to true: with {false} queued, the first print fails and the second succeeds.
            return m_printAnswers.isEmpty() || m_printAnswers.takeFirst();
        });
        module->SetPopUpShower([this](int level) {
            m_popUps << level;
            return false;
        });
        // Read at each call, so a test can change m_inForeground after the module has been made.
        module->SetForegroundProbe([this] { return m_inForeground; });
        return module;
    }

    // Bo's message to Anna; the id of Anna's copy.
    int MailFromBo(Message message)
    {
        // Without receivers the message goes to Anna; a test that names its own receivers has to
        // include her, as her copy is looked up below by subject.
        if (message.receivers.isEmpty())
            message.receivers = {m_annaUserId};
        Send(Bo(), message);
        return InboxCopy(m_annaUserId, message.subject);
    }

    TZVMailSettings Settings() { return TZVMailSettings(GetMailSettingsRoot(*m_session.Settings())); }
    // Delivers what is queued for this bus right away, without running an event loop; events
    // posted to other objects stay queued.
    void DrainBus() { QCoreApplication::sendPostedEvents(&m_bus); }

    ManualClock m_clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    CasebookPartySession m_casebook;
    // This and the two references below point into m_casebook, which therefore has to be declared
    // before them.
    TestPartyContainer& m_container = m_casebook.container;
    TZVFrameData& m_session = m_casebook.session;
    TZVParty& m_party = m_casebook.party;
    TZVBusDispatcher m_bus;
    // Declared after the bus it listens to, so it is constructed later and destroyed earlier.
    MailBusRecorder m_recorder{m_bus};
    std::unique_ptr<TZVMailData> m_module;
    QStringList m_executed;
    ScriptedDialogs m_dialogs;
    QList<TRecordedReport> m_printed;
    QList<bool> m_printAnswers;
    QStringList m_notifications;
    QList<int> m_popUps;
    bool m_inForeground = true;
};

} // namespace qor::test
