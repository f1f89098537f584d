#pragma once

#include "AdminTermFacadeOperations.h"
#include "CasebookPartySession.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "ManualClock.h"
#include "NoteWorld.h"
#include "RecordedReport.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "YellowNoteSettings.h"
#include "YellowNote_Data.h"
#include "ZVApplicationEvents.h"
#include "ZVBusClient.h"
#include "ZVBusDispatcher.h"

#include <QCoreApplication>

namespace qor::test {

// The yellow-note messages a test's bus carried, as "added", "changed:<id>" or "deleted:<id>".
class NoteBusRecorder final : public TZVBusClient {
public:
    explicit NoteBusRecorder(TZVBusDispatcher& bus) : m_events(*this, bus) { m_events.SetEnabled(true); }

    TModuleID BusModuleID() const override { return TModuleID::miYellowNote; }
    bool QueryPartyActive() const override { return true; }
    bool QueryCanFocus() const override { return true; }
    void DoDataRowAdded(TModuleID, int) override { messages << QStringLiteral("added"); }
    void DoDataRowChanged(TModuleID, int id) override { messages << QStringLiteral("changed:%1").arg(id); }
    void DoDataRowDeleted(TModuleID, int id) override { messages << QStringLiteral("deleted:%1").arg(id); }

    QStringList messages;

private:
    TZVApplicationEvents m_events;
};

// The note server with Anna (initials "AB") at Norrby in Märta's "Primary care" casebook on
// the client side, the yellow note module on the party, the commands it ran, the reports it
// printed, scripted dialogs and a bus of the test's own.
class YellowNoteCasebookTest : public NoteWorld {
protected:
    QList<Migration> Migrations() const override { return NoteWorld::Migrations() + FrameSetMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        NoteWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }

    void SetUp() override
    {
        NoteWorld::SetUp();
        if (IsSkipped())
            return;
        SqlQuery(Db(), QStringLiteral("UPDATE user_data SET initial = 'AB' WHERE user_data_id = :id"))
            .Bind(QStringLiteral("id"), m_annaDataId)
            .Exec();
        m_casebook.Start({kEmbeddedServerName, m_anna, m_annaUserId, m_annaDataId, m_norrby, m_marta, m_primary});
        m_casebook.frameData.caseBookNames = {{m_primary, QStringLiteral("Primary care")}};
        m_module = std::make_unique<TZVYellowNoteData>(nullptr, m_bus);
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
        NoteWorld::TearDown();
    }

    TZVYellowNoteSettings Settings() { return TZVYellowNoteSettings(YellowNoteSettingsRoot(*m_session.Settings())); }

    int AddAnnaNote(const Scope& scope, const QString& text) { return AddNote(Anna(), scope, text); }

    int NoteCount() { return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM yellow_notes")).ExecScalar().toInt(); }

    void DrainBus() { QCoreApplication::sendPostedEvents(&m_bus); }

    ManualClock m_clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    CasebookPartySession m_casebook;
    TestPartyContainer& m_container = m_casebook.container;
    TZVFrameData& m_session = m_casebook.session;
    TZVParty& m_party = m_casebook.party;
    TZVBusDispatcher m_bus;
    NoteBusRecorder m_recorder{m_bus};
    std::unique_ptr<TZVYellowNoteData> m_module;
    QStringList m_executed;
    ScriptedDialogs m_dialogs;
    QList<TRecordedReport> m_printed;
    // What the print dialog answers, card by card; OK once they are used up.
    QList<bool> m_printAnswers;
};

} // namespace qor::test
