#pragma once

#include "AdminTermFacadeOperations.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FakeFrameDataServices.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "ManualClock.h"
#include "NoteWorld.h"
#include "RegItem.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"
#include "SqlQuery.h"
#include "TestPartyContainer.h"
#include "YellowNoteSettings.h"
#include "YellowNote_Data.h"
#include "ZVApplicationEvents.h"
#include "ZVBusClient.h"
#include "ZVBusDispatcher.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVReportManager.h"

#include <QCoreApplication>
#include <QMap>

namespace qor::test {

// What the module printed: the report item, whether directly, the main dataset's name and rows
// (field texts by name).
struct TPrintedNotes {
    QString name;
    bool directPrint = false;
    QString mainName;
    QList<QMap<QString, QString>> rows;
};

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

// The note server with Anna at Norrby in Märta's "Primary care" casebook on the client side:
// the session's frame data, the party, the yellow note module on it, the commands it ran, the
// reports it printed, scripted dialogs and a bus of the test's own.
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
        m_frameData.ticket = m_anna;
        m_frameData.unitId = m_norrby;
        m_frameData.serverName = kEmbeddedServerName;
        m_frameData.caseBookNames = {{m_primary, QStringLiteral("Primary care")}};
        m_party.SetFrameData(&m_frameData);
        m_party.SetContainer(&m_container);
        m_party.Patient().SetID(m_marta);
        m_party.SetJournalTypeID(m_primary);
        m_party.SetAllowEdit(true);
        m_party.SetAllowNew(true);
        LoginResult login;
        login.Ticket = m_anna;
        login.UserID = m_annaUserId;
        login.UserDataID = m_annaDataId;
        login.UnitID = m_norrby;
        login.LoginName = QStringLiteral("anna");
        m_session.StartSession(kEmbeddedServerName, login);
        m_session.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
        m_module = std::make_unique<TZVYellowNoteData>(nullptr, m_bus);
        m_module->SetParty(&m_party);
        m_module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            TPrintedNotes printed{report.ReportName, directPrint, report.MainDataSet().name, {}};
            DataSet& data = *report.MainDataSet().data;
            for (data.First(); !data.Eof(); data.Next()) {
                QMap<QString, QString> row;
                for (const Field* field : data.Fields())
                    row.insert(field->FieldName(), field->AsString());
                printed.rows << row;
            }
            m_printed << printed;
            return m_printAnswers.isEmpty() || m_printAnswers.takeFirst();
        });
    }

    void TearDown() override
    {
        m_module.reset();
        m_session.EndSession();
        NoteWorld::TearDown();
    }

    TZVYellowNoteSettings Settings() { return TZVYellowNoteSettings(YellowNoteSettingsRoot(*m_session.Settings())); }

    // A note written by Anna at the clock's time.
    int AddAnnaNote(const Scope& scope, const QString& text) { return AddNote(Anna(), scope, text); }

    int NoteCount()
    {
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM yellow_notes")).ExecScalar().toInt();
    }

    void DrainBus() { QCoreApplication::sendPostedEvents(&m_bus); }

    ManualClock m_clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    FakeFrameDataServices m_frameData;
    TestPartyContainer m_container{ContainerType::ctCasebook};
    TZVFrameData m_session;
    TZVParty m_party;
    TZVBusDispatcher m_bus;
    NoteBusRecorder m_recorder{m_bus};
    std::unique_ptr<TZVYellowNoteData> m_module;
    QStringList m_executed;
    ScriptedDialogs m_dialogs;
    QList<TPrintedNotes> m_printed;
    // What the print dialog answers, card by card; OK once they are used up.
    QList<bool> m_printAnswers;
};

} // namespace qor::test
