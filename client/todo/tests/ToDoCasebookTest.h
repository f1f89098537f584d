#pragma once

#include "AdminTermFacadeOperations.h"
#include "CasebookPartySession.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "GetPatientFacadeOperations.h"
#include "ManualClock.h"
#include "RecordedReport.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "ToDoSettings.h"
#include "ToDoWorld.h"
#include "ToDo_Data.h"
#include "ZVApplicationEvents.h"
#include "ZVBusClient.h"
#include "ZVBusDispatcher.h"

#include <QCoreApplication>

namespace qor::test {

// The to-do messages a test's bus carried: "added", "changed:<id>", "deleted:<id>", "notify:<v>".
class ToDoBusRecorder final : public TZVBusClient {
public:
    explicit ToDoBusRecorder(TZVBusDispatcher& bus) : m_events(*this, bus) { m_events.SetEnabled(true); }

    TModuleID BusModuleID() const override { return TModuleID::miToDo; }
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

// The to-do server with Anna at Norrby on the client side, in Märta's "Primary care" casebook
// unless a test changes the container: the session's frame data, the party, the to-do module on
// it, the commands it ran, the reports it printed, scripted dialogs and a bus of the test's own.
class ToDoCasebookTest : public ToDoWorld {
protected:
    QList<Migration> Migrations() const override { return ToDoWorld::Migrations() + FrameSetMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        ToDoWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
        RegisterGetPatientFacade(dispatcher);
    }

    void SetUp() override
    {
        ToDoWorld::SetUp();
        if (IsSkipped())
            return;
        SqlQuery(Db(), QStringLiteral("UPDATE user_data SET initial = 'AB' WHERE user_data_id = :id"))
            .Bind(QStringLiteral("id"), m_annaDataId)
            .Exec();
        m_casebook.Start({kEmbeddedServerName, m_anna, m_annaUserId, m_annaDataId, m_norrby, m_marta, m_primary});
        m_module = std::make_unique<TZVToDoData>(nullptr, m_bus);
        m_module->SetParty(&m_party);
        m_module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordReport(report, directPrint);
            return m_printAnswers.isEmpty() || m_printAnswers.takeFirst();
        });
    }

    void TearDown() override
    {
        m_module.reset();
        m_casebook.End();
        ToDoWorld::TearDown();
    }

    TZVToDoSettings Settings() { return TZVToDoSettings(ToDoSettingsRoot(*m_session.Settings())); }
    int ItemCount() { return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM todo_items")).ExecScalar().toInt(); }
    void DrainBus() { QCoreApplication::sendPostedEvents(&m_bus); }
    QDateTime Day(int offset) const { return QDateTime(m_clock.Now().date().addDays(offset), QTime(0, 0)); }

    ManualClock m_clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    CasebookPartySession m_casebook;
    TestPartyContainer& m_container = m_casebook.container;
    TZVFrameData& m_session = m_casebook.session;
    TZVParty& m_party = m_casebook.party;
    TZVBusDispatcher m_bus;
    ToDoBusRecorder m_recorder{m_bus};
    std::unique_ptr<TZVToDoData> m_module;
    QStringList m_executed;
    ScriptedDialogs m_dialogs;
    QList<TRecordedReport> m_printed;
    // What the print dialog answers, card by card; OK once they are used up.
    QList<bool> m_printAnswers;
};

} // namespace qor::test
