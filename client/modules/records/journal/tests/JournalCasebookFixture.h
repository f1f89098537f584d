/*
 * Sets up a journal module and a demo note module that share one party and talk to an embedded
 * server. The base class is given the migrations and facades, then SetUp() inserts a unit, two
 * casebook types and a user, opens a session and connects the party, container and modules. Tests
 * built on it add notes with AddNote(), which saves through the note facade, and open journal
 * frames with OpenFrame().
 */
#pragma once

#include "CoreSchema.h"
#include "DataRowEngine.h"
#include "DataRowFacadeProxy.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DemoNoteModule.h"
#include "DemoNote_Data.h"
#include "EmbeddedFacadeFixture.h"
#include "FakeFrameDataServices.h"
#include "JournalFacadeOperations.h"
#include "JournalSchema.h"
#include "Journal_Data.h"
#include "OpenModuleCommand.h"
#include "AdminTermFacadeOperations.h"
#include "ServerTestData.h"
#include "TermSchema.h"
#include "ZVParty.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace qor::test {

// The casebook container of the fixture's party: the demo note module and the journal.
class FakeCasebook final : public IPartyContainer {
public:
    ContainerType Kind() const override { return ContainerType::ctCasebook; }
    QList<TZVdaModule*> Modules() const override { return modules; }
    // Agrees without asking, so no test has to answer a question about the working date.
    bool ConfirmWorkingDate(TZVParty&) override { return true; }

    // Plain pointers that are not deleted here; the fixture fills the list with the addresses of
    // its own members.
    QList<TZVdaModule*> modules;
};

// anna's primary care casebook of one patient, with demo notes, on the Journal facade: the
// journal module and the demo note module in one casebook container.
class JournalCasebookTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // Each engine brings the migrations for its own table, so a further DataRowEngine member
        // needs its term here too.
        return CoreMigrations() + TermMigrations() + DataRowHeadMigrations() + m_engine.TableMigrations() +
               m_warnings.TableMigrations() + m_summaries.TableMigrations() + JournalMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        // The note engine alone registers itself with the dispatcher. The warning and summary
        // engines are made known to the journal facade through their Module().
        m_engine.Register(dispatcher);
        RegisterAdminTermFacade(dispatcher);
        RegisterJournalFacade(dispatcher, {DemoNoteModule(), m_warnings.Module(), m_summaries.Module()});
    }

    // A journal module's rows, for the module lists: only a table.
    static DataRowModule JournalModuleOf(const char* coClass, const QString& table, TModuleID id)
    {
        return {.coClass = {coClass}, .table = table, .fields = {}, .moduleId = ModuleIDToInt(id)};
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base class ends just its own SetUp(), so this one has to stop by itself
        // before it uses the database.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        m_unit = rows.AddUnit("Norrby");
        m_journalType = rows.AddJournalType("Primary care");
        m_otherType = rows.AddJournalType("School health");
        rows.SetAccess(m_unit, m_journalType, 3);
        rows.SetAccess(m_unit, m_otherType, 3);
        const int anna = rows.AddUser({"anna", "pw"});
        rows.AddMembership(anna, m_unit);
        // The user and the membership are in place before the session is opened, and AddUserData()
        // runs first because it is an argument of the call.
        m_session.ticket = OpenSession(anna, m_unit, kNoAdminLevel, rows.AddUserData(anna, "Anna Berg"));
        m_session.unitId = m_unit;
        m_session.serverName = kEmbeddedServerName;
        m_session.caseBookNames = {{m_journalType, "Primary care"}, {m_otherType, "School health"}};
        // The session is filled in before the party gets it, and the party has its patient,
        // casebook type and container before the modules see it. StartMessages() comes last, when
        // the journal is fully connected.
        m_party.SetFrameData(&m_session);
        m_party.Patient().SetID(kPatient);
        m_party.SetJournalTypeID(m_journalType);
        m_container.modules = {&m_notes, &m_journal};
        m_party.SetContainer(&m_container);
        m_notes.SetParty(&m_party);
        m_journal.SetParty(&m_party);
        m_journal.StartMessages();
    }

    // A journalTypeId of 0 stands for the primary care casebook. Returns the id of the saved row.
    int AddNote(const QString& note, const QDateTime& date, int journalTypeId = 0, bool useTime = false)
    {
        const std::unique_ptr<IDRFacade> facade = CreateDRFacade(DemoNoteModule(), kEmbeddedServerName);
        std::unique_ptr<DataSet> rs = facade->NewRecordset(m_session.ticket);
        rs->Append();
        rs->FieldByName("PatientID").SetAsInteger(kPatient);
        rs->FieldByName("JournalTypeID").SetAsInteger(journalTypeId ? journalTypeId : m_journalType);
        rs->FieldByName("Note").SetAsString(note);
        // Follows from the note's length, so a note "abc" has the value 3.
        rs->FieldByName("Value").SetAsInteger(int(note.size()));
        rs->FieldByName("DataDate").SetAsDateTime(date);
        rs->FieldByName("UseTime").SetAsBoolean(useTime);
        rs->Post();
        // The id is read from the recordset that the save returns, not from the one sent in.
        return facade->SaveRecordset(m_session.ticket, *rs)->FieldByName("DataRowID").AsInteger();
    }

    // The journal module's frame for the command, as the container creates it.
    template <typename Frame>
    Frame* OpenFrame(TModuleCommand kind, const QString& params = {})
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TZVJournalData::kModuleID));
        command.SetCommand(kind);
        command.ParamCommand().SetParamsText(params);
        QWidget* frame = nullptr;
        m_journal.CreateFrameForCommand(&m_owner, frame, command);
        auto* typed = qobject_cast<Frame*>(frame);
        // A frame of another type is reported but does not stop the test, and null is returned, so
        // the caller must check before using it.
        EXPECT_NE(typed, nullptr);
        return typed;
    }

    static constexpr int kPatient = 4711;
    const QDateTime m_monday{QDate(2026, 3, 2), QTime(9, 0)};

    DataRowEngine m_engine{DemoNoteModule()};
    DataRowEngine m_warnings{JournalModuleOf("DemoWarning", "demo_warning_rows", TModuleID::miWarning)};
    DataRowEngine m_summaries{JournalModuleOf("DemoSummary", "demo_summary_rows", TModuleID::miSummary)};
    // Members are destroyed in reverse order: m_owner first, then the modules, then the party they
    // point to, and the session last. Keep that order when adding members.
    test::FakeFrameDataServices m_session;
    TZVParty m_party;
    FakeCasebook m_container;
    TZVDemoNoteData m_notes{nullptr};
    TZVJournalData m_journal{nullptr};
    QWidget m_owner;
    // The ids stay 0 until SetUp() has inserted the rows.
    int m_unit = 0;
    int m_journalType = 0;
    int m_otherType = 0;
};
} // namespace qor::test
