/*
 * Exercises the journal through client proxies against an embedded server, with the suite
 * instantiated for each test backend. The fixture sets up two units with different access, three
 * data-row modules and the journal on top; its helpers save, edit and delete rows through the
 * data-row facades, so that versions and head rows arise as they do for a client. Each test then
 * reads the journal as Anna of Norrby or Bo of Söderby and compares what the two may see. Where
 * the effect is not visible in a reply, the tests query the log, cache and audit tables directly.
 */
#include "CasebookWorld.h"
#include "CoreSchema.h"
#include "DataRowEngine.h"
#include "DataRowFacadeProxy.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DemoNoteModule.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "JournalFacade.h"
#include "JournalFacadeOperations.h"
#include "JournalSchema.h"
#include "LookupRows.h"
#include "QtPrinters.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "Zlib.h"

#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::CoreRows;

// A second module beside the demo notes, to see the journal take every module.
DataRowModule VitalsModule()
{
    return {.coClass = {"DemoVitals"},
            .table = QStringLiteral("demo_vital_rows"),
            .fields = {{QStringLiteral("Pulse"), FieldType::Integer}},
            .moduleId = 7};
}

// A module whose rows are of the same client module as the vitals, in a table of its own.
DataRowModule VitalsLogModule()
{
    // Sharing module id 7 with the vitals lets the module list test show that two tables of one
    // client module give a single entry.
    return {.coClass = {"DemoVitalsLog"},
            .table = QStringLiteral("demo_vital_log_rows"),
            .fields = {{QStringLiteral("Pulse"), FieldType::Integer}},
            .moduleId = 7};
}

// Returns the code of the EOleException the call raises; an exception of another type passes
// through and fails the test by itself. If nothing is thrown, the failure is recorded and 0 is
// returned, so the caller's comparison with a real code fails too.
quint32 ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EOleException& error) {
        return error.ErrorCode();
    }
    ADD_FAILURE() << "the call succeeded";
    return 0;
}

// Norrby and Söderby write primary care; only Norrby reads school health; child health is
// closed to both.
class JournalFacadeTest : public test::CasebookWorld<test::EmbeddedFacadeTest> {
protected:
    // The numbers are access levels per unit. The journal's query asks for at least 1 to read, the
    // tests save rows with 2, and 0 shuts Söderby out of school health.
    JournalFacadeTest() : CasebookWorld({.norrby = {.primary = 3, .school = 2}, .soderby = {.primary = 2, .school = 0}}) {}

    QList<Migration> Migrations() const override
    {
        // The journal's tables refer to users, units and data_rows, so their migrations come after
        // those of the core and the row heads.
        return CoreMigrations() + DataRowHeadMigrations() + m_notes.TableMigrations() + m_vitals.TableMigrations() +
               m_vitalsLog.TableMigrations() + JournalMigrations();
    }

    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        m_notes.Register(dispatcher);
        m_vitals.Register(dispatcher);
        // The vitals log has no facade registered of its own; it only takes part as a third module
        // of the journal.
        RegisterJournalFacade(dispatcher, {m_notes.Module(), m_vitals.Module(), m_vitalsLog.Module()});
    }

    // A new row of the module for the patient; its id.
    int AddRow(const DataRowModule& module, const QString& ticket, int journalTypeId, bool isPrivate = false,
               const QString& field = {}, const QVariant& value = {})
    {
        const std::unique_ptr<IDRFacade> facade = CreateDRFacade(module, kEmbeddedServerName);
        std::unique_ptr<DataSet> rs = facade->NewRecordset(ticket);
        rs->Append();
        rs->FieldByName("PatientID").SetAsInteger(kPatient);
        rs->FieldByName("JournalTypeID").SetAsInteger(journalTypeId);
        rs->FieldByName("Private").SetAsBoolean(isPrivate);
        // Only the module's own field, Note or Pulse, is optional; without a name the row is saved
        // with the common fields alone.
        if (!field.isEmpty())
            rs->FieldByName(field).SetValue(value);
        rs->Post();
        // The id is read from the recordset the save returns, not from the one that was sent.
        return facade->SaveRecordset(ticket, *rs)->FieldByName("DataRowID").AsInteger();
    }

    std::unique_ptr<DataSet> Journal(const QString& ticket, int journalTypeId)
    {
        // A read with a side effect: GetJournal also writes to the access log, which matters to a
        // test that counts entries.
        return FacadeProxy::Call({kEmbeddedServerName, ticket}, JournalFacade::GetJournal, kPatient, journalTypeId);
    }

    // "id:module" of every record.
    static QStringList Ids(DataSet& rows)
    {
        // Leaves the cursor past the last record, so a test that goes on to read fields must call
        // First or Last again.
        QStringList ids;
        for (rows.First(); !rows.Eof(); rows.Next())
            ids << QString("%1:%2").arg(rows.FieldByName("DataRowID").AsInteger()).arg(rows.FieldByName("ModuleID").AsInteger());
        return ids;
    }

    static QString Key(int id, int module) { return QString("%1:%2").arg(id).arg(module); }

    // Sends a single record. It carries no user: whose rendering it is follows from the ticket.
    void SaveCache(const QString& ticket, int dataRowId, int version, const QByteArray& data)
    {
        DataSet cache;
        cache.AddFieldDef(IntegerField("DataRowID"));
        cache.AddFieldDef(IntegerField("Version"));
        cache.AddFieldDef(BlobField("Data"));
        cache.Append();
        cache.FieldByIndex(0).SetAsInteger(dataRowId);
        cache.FieldByIndex(1).SetAsInteger(version);
        cache.FieldByIndex(2).SetAsBytes(data);
        cache.Post();
        FacadeProxy::Call({kEmbeddedServerName, ticket}, JournalFacade::SaveDataCache, cache);
    }

    // Tells three cases apart: the stored bytes, an empty array for a row whose Data is null, and
    // "missing" for a row that is not in the caller's journal at all. A test expecting an empty
    // array thus also proves that the row itself is visible.
    QByteArray CachedData(const QString& ticket, int dataRowId)
    {
        std::unique_ptr<DataSet> rows = Journal(ticket, m_primary);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            if (rows->FieldByName("DataRowID").AsInteger() == dataRowId)
                return rows->FieldByName("Data").IsNull() ? QByteArray() : rows->FieldByName("Data").AsBytes();
        }
        return "missing";
    }

    // Works for demo notes only, as the facade is made for that module. The deletion is saved as
    // one more version, so a new row that is deleted ends at version 2.
    void DeleteRow(const QString& ticket, int dataRowId)
    {
        const std::unique_ptr<IDRFacade> facade = CreateDRFacade(m_notes.Module(), kEmbeddedServerName);
        std::unique_ptr<DataSet> row = facade->GetDataRow(ticket, dataRowId);
        row->Delete();
        facade->SaveRecordset(ticket, *row);
    }

    // Edits as Anna whoever owns the note, and adds a version: a note at version 1 is at version 2
    // afterwards.
    void EditNote(int dataRowId, const QString& note)
    {
        const std::unique_ptr<IDRFacade> facade = CreateDRFacade(m_notes.Module(), kEmbeddedServerName);
        std::unique_ptr<DataSet> row = facade->GetDataRow(m_anna, dataRowId);
        row->Edit();
        row->FieldByName("Note").SetAsString(note);
        row->Post();
        facade->SaveRecordset(m_anna, *row);
    }

    static constexpr int kPatient = 4711;

    DataRowEngine m_notes{DemoNoteModule()};
    DataRowEngine m_vitals{VitalsModule()};
    DataRowEngine m_vitalsLog{VitalsLogModule()};
};

TEST_P(JournalFacadeTest, TheJournalIsEveryModulesNewestRowsInTheReadableCasebooks)
{
    const int note = AddRow(m_notes.Module(), m_anna, m_primary, false, "Note", "first");
    const int pulse = AddRow(m_vitals.Module(), m_anna, m_primary, false, "Pulse", 72);
    const int school = AddRow(m_notes.Module(), m_anna, m_school);
    const int hidden = AddRow(m_vitals.Module(), m_anna, m_primary, true);
    const int deleted = AddRow(m_notes.Module(), m_bo, m_primary);
    DeleteRow(m_bo, deleted);
    EditNote(note, "second");

    std::unique_ptr<DataSet> anna = Journal(m_anna, m_primary);
    // Rows come in id order, which is the order of saving. The school health row is among them
    // although primary care was asked for: the type names the casebook being opened and does not
    // narrow the rows.
    EXPECT_EQ(Ids(*anna), QStringList({Key(note, kDemoNoteModuleID), Key(pulse, 7), Key(school, kDemoNoteModuleID),
                                       Key(hidden, 7), Key(deleted, kDemoNoteModuleID)}));
    // The first record is the note, at version 2 after the edit; its version 1 is not listed
    // beside it.
    anna->First();
    EXPECT_EQ(anna->FieldByName("Version").AsInteger(), 2);
    EXPECT_EQ(anna->FieldByName("UnitName").AsString(), "Norrby");
    EXPECT_EQ(anna->FieldByName("OwnedByName").AsString(), "Anna Berg");
    EXPECT_TRUE(anna->FieldByName("Data").IsNull());
    anna->Last();
    EXPECT_TRUE(anna->FieldByName("Deleted").AsBoolean()) << "deleted rows stay in the journal";
    EXPECT_EQ(anna->FieldByName("Version").AsInteger(), 2);

    std::unique_ptr<DataSet> bo = Journal(m_bo, m_primary);
    EXPECT_EQ(Ids(*bo), QStringList({Key(note, kDemoNoteModuleID), Key(pulse, 7), Key(deleted, kDemoNoteModuleID)}))
        << "no school health, no private row of Norrby";
    // Asking for a casebook the unit cannot read is an error, unlike unreadable rows, which are
    // just left out of a journal that may be opened.
    EXPECT_EQ(ErrorOf([&] { Journal(m_bo, m_child); }), kFacadeErrorBase + 15);

    // The lower bound is exclusive, so hidden - 1 is the highest value that still returns the
    // hidden row. The three rows saved before it have lower ids and stay out.
    std::unique_ptr<DataSet> newer = FacadeProxy::Call({kEmbeddedServerName, m_anna}, JournalFacade::GetNewDataRows, kPatient,
                                                       m_primary, hidden - 1);
    EXPECT_EQ(Ids(*newer), QStringList({Key(hidden, 7), Key(deleted, kDemoNoteModuleID)}));
    std::unique_ptr<DataSet> dates = FacadeProxy::Call({kEmbeddedServerName, m_bo}, JournalFacade::GetJournalDates, kPatient,
                                                       m_primary);
    // Bo's journal holds three rows, and the note and the pulse make up the two.
    EXPECT_EQ(dates->RecordCount(), 2) << "the deleted row has no date";
}

TEST_P(JournalFacadeTest, OpeningIsLoggedOncePerUserAndUnitUntilClosed)
{
    const auto openEntries = [&] {
        return SqlQuery(Db(), "SELECT COUNT(*) FROM journal_access_log WHERE closed_at IS NULL").ExecScalar().toInt();
    };
    Journal(m_anna, m_primary);
    Journal(m_anna, m_primary);
    Journal(m_bo, m_primary);
    // Anna's second opening finds her first entry still open and adds none, so the two entries are
    // hers and Bo's.
    EXPECT_EQ(openEntries(), 2);
    SqlQuery entry(Db(), "SELECT patient_id, journal_type_id, user_id, unit_id FROM journal_access_log ORDER BY access_id");
    entry.Exec();
    ASSERT_TRUE(entry.Next());
    EXPECT_EQ(entry.Value(0).toInt(), kPatient);
    EXPECT_EQ(entry.Value(1).toInt(), m_primary);
    EXPECT_EQ(entry.Value(2).toInt(), m_annaUserId);
    EXPECT_EQ(entry.Value(3).toInt(), m_norrby);
    FacadeProxy::Call({kEmbeddedServerName, m_anna}, JournalFacade::CloseJournal, kPatient, m_primary);
    EXPECT_EQ(openEntries(), 1);
    Journal(m_anna, m_primary);
    // A closed entry is not opened again: Anna's closed one, Bo's and Anna's new one make three.
    EXPECT_EQ(CoreRows(Db()).Count("journal_access_log"), 3);
}

TEST_P(JournalFacadeTest, ACachedRenderingIsTheCallersOwnAndOnlyForTheNewestReadableVersion)
{
    const int note = AddRow(m_notes.Module(), m_anna, m_primary);
    const int hidden = AddRow(m_notes.Module(), m_anna, m_primary, true);
    const QByteArray rendering = ZlibCompress("rendered by anna");
    SaveCache(m_anna, note, 1, rendering);
    EXPECT_EQ(CachedData(m_anna, note), rendering);
    EXPECT_EQ(CachedData(m_bo, note), QByteArray()) << "bo never sees anna's rendering";

    // The call succeeds and the record is skipped, so the check has to count stored rows instead
    // of expecting an error. The one row left is Anna's.
    SaveCache(m_bo, hidden, 1, ZlibCompress("poison"));
    EXPECT_EQ(CoreRows(Db()).Count("journal_data_cache"), 1) << "bo cannot read the private row";
    EditNote(note, "changed");
    // The note is at version 2 by now, so this offer for version 1 is left out. The rendering
    // stored earlier no longer matches the newest version in the journal's join, hence the empty
    // Data.
    SaveCache(m_anna, note, 1, ZlibCompress("stale"));
    EXPECT_EQ(CachedData(m_anna, note), QByteArray()) << "an older version is neither shown nor stored";
    // Version 2 is the newest and readable, so the record is not skipped and its data gets
    // checked; bad data fails the call.
    EXPECT_EQ(ErrorOf([&] { SaveCache(m_anna, note, 2, "not zlib"); }), 0x800706C0u);
    // One byte over the limit once inflated, 4194305 bytes. The repeated letter compresses to a
    // small stream, so it is the inflated size that is refused and not the size of what was sent.
    EXPECT_EQ(ErrorOf([&] { SaveCache(m_anna, note, 2, ZlibCompress(QByteArray(kMaxCachedRowSize + 1, 'x'))); }), 0x800706C0u);
}

TEST_P(JournalFacadeTest, OnlyTheRowsUnitMarksItPrivateAndEveryChangeIsAudited)
{
    const int note = AddRow(m_notes.Module(), m_anna, m_primary);
    const int pulse = AddRow(m_vitals.Module(), m_anna, m_primary);
    // Signed first, so that the later checks can show the signature and version 1 surviving the
    // change of the flag.
    CreateDRFacade(m_notes.Module(), kEmbeddedServerName)->SignDataRow(m_anna, note, 1);
    // The two ids live in different module tables, so one call has to find the module for each
    // row.
    FacadeProxy::Call({kEmbeddedServerName, m_anna}, JournalFacade::SetPrivate, QList<int>{note, pulse}, true);
    EXPECT_EQ(Ids(*Journal(m_bo, m_primary)), QStringList());
    std::unique_ptr<DataSet> row = FacadeProxy::Call({kEmbeddedServerName, m_anna}, JournalFacade::GetDataRow, note);
    ASSERT_EQ(row->RecordCount(), 1);
    EXPECT_TRUE(row->FieldByName("Private").AsBoolean());
    EXPECT_EQ(row->FieldByName("LastVersion").AsInteger(), 1) << "the flag changes in place";
    EXPECT_EQ(row->FieldByName("SignedBy").AsInteger(), m_annaDataId);
    EXPECT_EQ(row->FieldByName("OwnedByName").AsString(), "Anna Berg");
    // Fetching a private row by id is refused outright, whereas the journal above only came back
    // without it.
    EXPECT_EQ(ErrorOf([&] {
                  FacadeProxy::Call({kEmbeddedServerName, m_bo}, JournalFacade::GetDataRow, note);
              }),
              kFacadeErrorBase + 15);

    FacadeProxy::Call({kEmbeddedServerName, m_anna}, JournalFacade::SetPrivate, QList<int>{pulse}, false);
    EXPECT_EQ(Ids(*Journal(m_bo, m_primary)), QStringList({Key(pulse, 7)}));
    // The pulse is public again and Bo can read it, so the refusal comes from the row belonging to
    // Norrby and not from a lack of access.
    EXPECT_EQ(ErrorOf([&] {
                  FacadeProxy::Call({kEmbeddedServerName, m_bo}, JournalFacade::SetPrivate, QList<int>{pulse}, true);
              }),
              kFacadeErrorBase + 244);
    const int school = AddRow(m_notes.Module(), m_anna, m_school);
    // The row is saved before the level drops, since saving needs write access. At level 1 Norrby
    // can still read school health but not write it, which separates 242 from the 244 above.
    SqlQuery(Db(), "UPDATE journal_type_access SET access_level = 1 WHERE journal_type_id = :type").Bind("type", m_school).Exec();
    EXPECT_EQ(ErrorOf([&] {
                  FacadeProxy::Call({kEmbeddedServerName, m_anna}, JournalFacade::SetPrivate, QList<int>{school}, true);
              }),
              kFacadeErrorBase + 242);
    // No head row has this id, which gives the journal's own code, kJournalRowNotFoundCode.
    EXPECT_EQ(ErrorOf([&] {
                  FacadeProxy::Call({kEmbeddedServerName, m_anna}, JournalFacade::SetPrivate, QList<int>{99999}, true);
              }),
              kFacadeErrorBase + 250);
    SqlQuery audit(Db(), "SELECT data_row_id, is_private, user_id, unit_id FROM journal_privacy_audit ORDER BY audit_id");
    audit.Exec();
    QStringList entries;
    while (audit.Next())
        entries << QString("%1 %2 %3 %4")
                       .arg(audit.Value(0).toInt())
                       .arg(audit.Value(1).toBool())
                       .arg(audit.Value(2).toInt())
                       .arg(audit.Value(3).toInt());
    const QString anna = QString(" %1 %2").arg(m_annaUserId).arg(m_norrby);
    // Three entries in the order of the changes: note set, pulse set, pulse cleared. The refused
    // calls have left none.
    EXPECT_EQ(entries, QStringList({QString("%1 1").arg(note) + anna, QString("%1 1").arg(pulse) + anna,
                                    QString("%1 0").arg(pulse) + anna}));
}

TEST_P(JournalFacadeTest, TheModuleListHoldsEveryDataRowModuleInItsOrder)
{
    const auto modules = [&](int journalTypeId) {
        std::unique_ptr<DataSet> list = FacadeProxy::Call({kEmbeddedServerName, m_anna}, JournalFacade::GetModuleList,
                                                          journalTypeId);
        QStringList entries;
        for (list->First(); !list->Eof(); list->Next())
            entries << QString("%1/%2")
                           .arg(list->FieldByName("ModuleID").AsInteger())
                           .arg(list->FieldByName("Sortorder").AsInteger());
        return entries;
    };
    // Three modules are registered but two share id 7, so the sort order runs to 2 and not 3.
    EXPECT_EQ(modules(m_primary), QStringList({QString::number(kDemoNoteModuleID) + "/1", "7/2"}))
        << "a client module once, however many tables it has";
    // Journal type 0 gives the same list as a real casebook.
    EXPECT_EQ(modules(0), QStringList({QString::number(kDemoNoteModuleID) + "/1", "7/2"}));
    // Reading an unknown id gives an empty dataset, while SetPrivate on an unknown id is an error.
    std::unique_ptr<DataSet> none = FacadeProxy::Call({kEmbeddedServerName, m_anna}, JournalFacade::GetDataRow, 12345);
    EXPECT_TRUE(none->IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, JournalFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
