/*
 * Checks the data row facade with the demo note module, from the layout of a recordset through
 * saving, versions, deletion, signing and privacy to access. A test usually takes a recordset from
 * the facade, changes it, saves it with a user's ticket and reads the result back, so that stored
 * state is compared and not just the reply. Anna acts for Norrby and Bo for Söderby; their units'
 * levels decide what is allowed. Refusals with a server code arrive through the facade as
 * kFacadeErrorBase plus that code, while a test that calls the engine itself sees the bare code.
 */
#include "CallContext.h"
#include "CasebookWorld.h"
#include "DataRowFacadeProxy.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DemoNoteEngineFixture.h"
#include "DemoNoteModule.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "QtPrinters.h"
#include "Session.h"
#include "SessionStore.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <QDateTime>
#include <chrono>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::CallError;

// Two units on one journal type: Norrby may sign, Söderby only write; a second journal type
// Norrby may only read, and a third it has no access to.
class DataRowFacadeTest : public test::CasebookWorld<test::DemoNoteEngineTest> {
protected:
    DataRowFacadeTest() : CasebookWorld({.norrby = {.primary = 3, .school = 1}, .soderby = {.primary = 2}}) {}

    void SetUp() override
    {
        CasebookWorld::SetUp();
        // The base class may skip the test; the facade is then never made, and the test body does
        // not run.
        if (IsSkipped())
            return;
        m_facade = CreateDRFacade(DemoNoteModule(), kEmbeddedServerName);
    }

    // Saves one new note of the patient and returns the version the server made.
    std::unique_ptr<DataSet> AddNote(const QString& ticket, const QString& note, int journalTypeId,
                                     const QDateTime& dataDate = {}, bool isPrivate = false)
    {
        std::unique_ptr<DataSet> rs = m_facade->NewRecordset(ticket);
        rs->Append();
        rs->FieldByName("PatientID").SetAsInteger(kPatient);
        rs->FieldByName("JournalTypeID").SetAsInteger(journalTypeId);
        rs->FieldByName("Note").SetAsString(note);
        // The length gives Value a figure that follows from the text: "first visit" stores 11.
        rs->FieldByName("Value").SetAsInteger(note.size());
        rs->FieldByName("Private").SetAsBoolean(isPrivate);
        // With no date given the field stays unset, which leaves the server to fill it in.
        if (dataDate.isValid())
            rs->FieldByName("DataDate").SetAsDateTime(dataDate);
        rs->Post();
        return m_facade->SaveRecordset(ticket, *rs);
    }

    int AddNoteId(const QString& note) { return AddNote(m_anna, note, m_primary)->FieldByName("DataRowID").AsInteger(); }

    std::unique_ptr<DataSet> EditNote(const QString& ticket, DataSet& row, const QString& note)
    {
        // The row set must stand on the record to change. It keeps the version it was read with,
        // and a set read before another save of the same row is refused.
        row.Edit();
        row.FieldByName("Note").SetAsString(note);
        row.Post();
        return m_facade->SaveRecordset(ticket, row);
    }

    // Lists the notes in the order of the rows, so comparisons also check sorting. It leaves the
    // cursor past the last row; a caller that reads fields afterwards must position it again.
    QStringList NotesOf(DataSet& rows)
    {
        QStringList notes;
        for (rows.First(); !rows.Eof(); rows.Next())
            notes << rows.FieldByName("Note").AsString();
        return notes;
    }

    QStringList ListedNotes(const QString& ticket) { return NotesOf(*m_facade->GetDataRows(ticket, kPatient, m_primary)); }

    static constexpr int kPatient = 4711;

    std::unique_ptr<IDRFacade> m_facade;
};

TEST_P(DataRowFacadeTest, NewRecordsetHasTheCommonFieldsAndThenTheModules)
{
    const std::unique_ptr<DataSet> rs = m_facade->NewRecordset(m_anna);
    QStringList names;
    for (const FieldDef& def : rs->FieldDefs())
        names << def.name;
    // The order is checked as well as the names: the module's Note and Value come after the
    // sixteen common fields.
    EXPECT_EQ(names, (QStringList{"DataRowID", "Version", "PatientID", "JournalTypeID", "UnitID", "OwnedBy", "DataDate",
                                  "UseTime", "Private", "Draft", "Deleted", "Created", "CreatedBy", "SignedBy", "SignedDate",
                                  "FirstSignedVersion", "Note", "Value"}));
    EXPECT_EQ(rs->FieldByName("Note").DataType(), FieldType::String);
    EXPECT_EQ(rs->FieldByName("Note").Size(), 2000);
    EXPECT_EQ(rs->FieldByName("DataDate").DataType(), FieldType::DateTime);
    EXPECT_TRUE(rs->IsEmpty());
}

TEST_P(DataRowFacadeTest, ANewRowGetsAnIdAndVersionOneFilledInByTheServer)
{
    const std::unique_ptr<DataSet> saved = AddNote(m_anna, "first visit", m_primary);
    ASSERT_EQ(saved->RecordCount(), 1);
    const int id = saved->FieldByName("DataRowID").AsInteger();
    EXPECT_GT(id, 0);

    // Read back separately, so the checks below concern what was stored. AddNote set no unit,
    // author, owner or date; the server filled those in, and they match Anna and her unit.
    const std::unique_ptr<DataSet> row = m_facade->GetDataRow(m_anna, id);
    ASSERT_EQ(row->RecordCount(), 1);
    EXPECT_EQ(row->FieldByName("Version").AsInteger(), 1);
    EXPECT_EQ(row->FieldByName("Note").AsString(), "first visit");
    EXPECT_EQ(row->FieldByName("Value").AsInteger(), 11);
    EXPECT_EQ(row->FieldByName("UnitID").AsInteger(), m_norrby);
    EXPECT_EQ(row->FieldByName("CreatedBy").AsInteger(), m_annaDataId);
    EXPECT_EQ(row->FieldByName("OwnedBy").AsInteger(), m_annaDataId);
    EXPECT_TRUE(row->FieldByName("DataDate").AsDateTime().isValid());
    EXPECT_TRUE(row->FieldByName("SignedBy").IsNull());
    EXPECT_FALSE(row->FieldByName("Deleted").AsBoolean());
    EXPECT_EQ(AddNoteId("second visit"), id + 1);
}

TEST_P(DataRowFacadeTest, AnEditMakesVersionTwoAndKeepsVersionOneReadable)
{
    const int id = AddNoteId("before");
    std::unique_ptr<DataSet> row = m_facade->GetDataRow(m_anna, id);
    const std::unique_ptr<DataSet> saved = EditNote(m_anna, *row, "after");
    EXPECT_EQ(saved->FieldByName("Version").AsInteger(), 2);

    EXPECT_EQ(NotesOf(*m_facade->GetDataRow(m_anna, id)), QStringList{"after"});
    EXPECT_EQ(NotesOf(*m_facade->GetDataRowVersion(m_anna, id, 1)), QStringList{"before"});
    EXPECT_EQ(NotesOf(*m_facade->GetDataRowVersion(m_anna, id, 2)), QStringList{"after"});
    // A version that does not exist gives an empty set, not an error.
    EXPECT_TRUE(m_facade->GetDataRowVersion(m_anna, id, 3)->IsEmpty());
    EXPECT_EQ(ListedNotes(m_anna), QStringList{"after"});
}

// A delete is stored as one more version with Deleted set. The lists drop the row, but a read by
// id still returns it with its note, and version 1 keeps Deleted false.
TEST_P(DataRowFacadeTest, ADeleteHidesTheRowAndKeepsItsVersions)
{
    const int kept = AddNoteId("kept");
    const int id = AddNoteId("removed");
    std::unique_ptr<DataSet> row = m_facade->GetDataRow(m_anna, id);
    row->Delete();
    const std::unique_ptr<DataSet> saved = m_facade->SaveRecordset(m_anna, *row);
    EXPECT_EQ(saved->FieldByName("Version").AsInteger(), 2);
    EXPECT_TRUE(saved->FieldByName("Deleted").AsBoolean());

    EXPECT_EQ(ListedNotes(m_anna), QStringList{"kept"});
    EXPECT_TRUE(m_facade->GetMiniDataRows(m_anna, kPatient, m_primary, 10)->Locate("DataRowID", kept));
    EXPECT_FALSE(m_facade->GetMiniDataRows(m_anna, kPatient, m_primary, 10)->Locate("DataRowID", id));
    const std::unique_ptr<DataSet> newest = m_facade->GetDataRow(m_anna, id);
    EXPECT_TRUE(newest->FieldByName("Deleted").AsBoolean());
    EXPECT_EQ(newest->FieldByName("Note").AsString(), "removed");
    EXPECT_FALSE(m_facade->GetDataRowVersion(m_anna, id, 1)->FieldByName("Deleted").AsBoolean());
}

// The engine's read with deleted rows lists them beside the others, and leaves out what the
// caller may not see as GetDataRows does: another unit's private rows, casebooks without access.
TEST_P(DataRowFacadeTest, TheReadWithDeletedRowsListsTheirNewestVersionsTooButNoOtherUnitsPrivateOnes)
{
    AddNoteId("kept");
    const auto remove = [this](int id) {
        std::unique_ptr<DataSet> row = m_facade->GetDataRow(m_anna, id);
        row->Delete();
        m_facade->SaveRecordset(m_anna, *row);
    };
    remove(AddNoteId("removed"));
    remove(AddNote(m_anna, "private removed", m_primary, {}, true)->FieldByName("DataRowID").AsInteger());
    // The engine is called directly here, without a ticket, so the test opens a session itself for
    // each of the two users.
    SessionStore sessions{std::chrono::hours(1)};
    const auto contextOf = [&](int userId, int unitId) {
        CallContext context(Db(), sessions);
        Session session;
        session.userId = userId;
        session.unitId = unitId;
        context.OpenSession(session);
        return context;
    };
    CallContext anna = contextOf(m_annaUserId, m_norrby);
    CallContext bo = contextOf(m_boUserId, m_soderby);

    EXPECT_EQ(NotesOf(*m_engine.GetDataRows(anna, kPatient, m_primary)), QStringList{"kept"});
    const std::unique_ptr<DataSet> withDeleted = m_engine.GetDataRowsWithDeleted(anna, kPatient, m_primary);
    // The listing has the rows in the order they were saved, and Anna sees the private one because
    // it is her own unit's.
    EXPECT_EQ(NotesOf(*withDeleted), (QStringList{"kept", "removed", "private removed"}));
    ASSERT_TRUE(withDeleted->Locate("Note", QStringLiteral("removed")));
    EXPECT_TRUE(withDeleted->FieldByName("Deleted").AsBoolean());
    EXPECT_EQ(withDeleted->FieldByName("Version").AsInteger(), 2) << "the newest version";
    EXPECT_EQ(NotesOf(*m_engine.GetDataRowsWithDeleted(bo, kPatient, m_primary)), (QStringList{"kept", "removed"}));
    try {
        // Söderby has no access to the school type, so the read must throw; reaching the next line
        // is the failure.
        m_engine.GetDataRowsWithDeleted(bo, kPatient, m_school);
        ADD_FAILURE() << "read without access to the casebook type";
    } catch (const FacadeError& error) {
        EXPECT_EQ(error.Code(), 15);
    }
}

TEST_P(DataRowFacadeTest, SigningMarksTheNewestVersionAndANewVersionStartsUnsigned)
{
    const int id = AddNoteId("to sign");
    m_facade->SignDataRow(m_anna, id, 1);
    std::unique_ptr<DataSet> signedRow = m_facade->GetDataRow(m_anna, id);
    EXPECT_EQ(signedRow->FieldByName("SignedBy").AsInteger(), m_annaDataId);
    EXPECT_TRUE(signedRow->FieldByName("SignedDate").AsDateTime().isValid());
    EXPECT_EQ(signedRow->FieldByName("FirstSignedVersion").AsInteger(), 1);

    // signedRow still carries Anna's signature when it is edited and saved, yet version 2 comes
    // back with SignedBy and SignedDate null. FirstSignedVersion stays 1 through the edit, so the
    // row still tells that it was once signed, and version 1 keeps its signature.
    const std::unique_ptr<DataSet> edited = EditNote(m_anna, *signedRow, "changed after signing");
    EXPECT_EQ(edited->FieldByName("Version").AsInteger(), 2);
    EXPECT_TRUE(edited->FieldByName("SignedBy").IsNull());
    EXPECT_TRUE(edited->FieldByName("SignedDate").IsNull());
    EXPECT_EQ(edited->FieldByName("FirstSignedVersion").AsInteger(), 1);
    EXPECT_EQ(m_facade->GetDataRowVersion(m_anna, id, 1)->FieldByName("SignedBy").AsInteger(), m_annaDataId);
}

TEST_P(DataRowFacadeTest, SigningIsRefusedWithoutSignAccessTwiceOnAnOlderVersionAndForAnUnknownRow)
{
    struct Refusal {
        const char* name;
        bool bySoderby; // a unit with write access only
        bool signFirst; // the version is signed already
        bool editFirst; // version 2 exists
        int idOffset;   // added to the row's id
        quint32 hresult;
    };
    const Refusal refusals[] = {
        {"without sign access", true, false, false, 0, kFacadeErrorBase + 243},
        {"twice", false, true, false, 0, kFacadeErrorBase + kDataRowSignedAlreadyCode},
        {"an older version", false, false, true, 0, kFacadeErrorBase + kNotLatestVersionCode},
        {"an unknown row", false, false, false, 1000, kFacadeErrorBase + kDataRowNotFoundCode},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // Each case gets its own row, so a signature or a second version from one case cannot
        // affect the next.
        const int id = AddNoteId("note");
        if (refusal.signFirst)
            m_facade->SignDataRow(m_anna, id, 1);
        if (refusal.editFirst)
            EditNote(m_anna, *m_facade->GetDataRow(m_anna, id), "newer");

        const QString& ticket = refusal.bySoderby ? m_bo : m_anna;
        const EOleException error = CallError([&] { m_facade->SignDataRow(ticket, id + refusal.idOffset, 1); });
        EXPECT_EQ(error.ErrorCode(), refusal.hresult) << error.Message().toStdString();
        const std::unique_ptr<DataSet> newest = m_facade->GetDataRow(m_anna, id);
        // A refusal changes nothing: the row is signed only when the case signed it first, and it
        // has version 2 only when the case edited it.
        EXPECT_EQ(newest->FieldByName("SignedBy").IsNull(), !refusal.signFirst);
        EXPECT_EQ(newest->FieldByName("Version").AsInteger(), refusal.editFirst ? 2 : 1);
    }
}

TEST_P(DataRowFacadeTest, AStaleSaveIsAConcurrencyErrorAndStoresNothingOfTheDelta)
{
    const int first = AddNoteId("first");
    const int second = AddNoteId("second");
    // Both rows are read at version 1. The next line takes the second to version 2, so this set is
    // out of date for that row alone.
    std::unique_ptr<DataSet> stale = m_facade->GetDataRows(m_anna, kPatient, m_primary);
    EditNote(m_anna, *m_facade->GetDataRow(m_anna, second), "saved first");

    // The delta in natural order: a valid edit, a new row, then the stale edit.
    ASSERT_TRUE(stale->Locate("DataRowID", first));
    stale->Edit();
    stale->FieldByName("Note").SetAsString("first changed");
    stale->Post();
    ASSERT_TRUE(stale->Locate("DataRowID", second));
    // Insert puts the new row before the current one, between the first and the second, which
    // keeps the stale edit last in the delta.
    stale->Insert();
    stale->FieldByName("PatientID").SetAsInteger(kPatient);
    stale->FieldByName("JournalTypeID").SetAsInteger(m_primary);
    stale->FieldByName("Note").SetAsString("new in the same delta");
    stale->Post();
    ASSERT_TRUE(stale->Locate("DataRowID", second));
    stale->Edit();
    stale->FieldByName("Note").SetAsString("saved second");
    stale->Post();

    // The valid edit and the new row come before the stale one, so they would remain if the save
    // were not undone as a whole.
    const EOleException error = CallError([&] { m_facade->SaveRecordset(m_anna, *stale); });
    EXPECT_EQ(error.ErrorCode(), kConcurrencyViolation);
    EXPECT_EQ(ListedNotes(m_anna), (QStringList{"first", "saved first"}));
    EXPECT_TRUE(m_facade->GetDataRowVersion(m_anna, first, 2)->IsEmpty());
    // The module's table has one line per version: one for the first note and two for the second
    // make 3. The head table has one per row, which makes 2.
    EXPECT_EQ(SqlQuery(Db(), "SELECT COUNT(*) FROM demo_note_rows").ExecScalar().toInt(), 3);
    EXPECT_EQ(SqlQuery(Db(), "SELECT COUNT(*) FROM data_rows").ExecScalar().toInt(), 2);
}

TEST_P(DataRowFacadeTest, MiniDataRowsAreTheNewestByDataDateUpToTheLimit)
{
    // The days are offsets from March 1, so 4 gives March 5. The notes are saved out of date
    // order, so the expected lists can come only from sorting by DataDate, newest first.
    const QDateTime base(QDate(2024, 3, 1), QTime(8, 0));
    for (const auto& [note, days] : {std::pair{"march 3", 2}, {"march 1", 0}, {"march 5", 4}, {"march 4", 3}})
        AddNote(m_anna, note, m_primary, base.addDays(days));

    EXPECT_EQ(NotesOf(*m_facade->GetMiniDataRows(m_anna, kPatient, m_primary, 2)), (QStringList{"march 5", "march 4"}));
    EXPECT_EQ(NotesOf(*m_facade->GetMiniDataRows(m_anna, kPatient, m_primary, 10)),
              (QStringList{"march 5", "march 4", "march 3", "march 1"}));
    // A limit of 0 is valid and gives no rows; a negative one is refused as a protocol violation.
    EXPECT_TRUE(m_facade->GetMiniDataRows(m_anna, kPatient, m_primary, 0)->IsEmpty());
    EXPECT_TRUE(m_facade->GetMiniDataRows(m_anna, kPatient + 1, m_primary, 10)->IsEmpty());
    EXPECT_EQ(CallError([&] { m_facade->GetMiniDataRows(m_anna, kPatient, m_primary, -1); }).ErrorCode(),
              kFacadeProtocolViolation);
}

TEST_P(DataRowFacadeTest, EveryReadWithoutReadAccessGetsCode15)
{
    const int id = AddNoteId("note");
    // The note is saved while the unit still has access; then all of Norrby's levels drop to 0.
    // The last read in the list uses m_child, which the unit had no access to from the start, and
    // must answer the same.
    SqlQuery(Db(), "UPDATE journal_type_access SET access_level = 0 WHERE unit_id = :unit").Bind("unit", m_norrby).Exec();
    const std::function<void()> reads[] = {
        [&] { m_facade->GetDataRows(m_anna, kPatient, m_primary); },
        [&] { m_facade->GetDataRow(m_anna, id); },
        [&] { m_facade->GetDataRowVersion(m_anna, id, 1); },
        [&] { m_facade->GetMiniDataRows(m_anna, kPatient, m_primary, 5); },
        [&] { m_facade->GetDataRows(m_anna, kPatient, m_child); },
    };
    for (const auto& read : reads) {
        const EOleException error = CallError(read);
        EXPECT_EQ(error.ErrorCode(), kFacadeErrorBase + 15);
        EXPECT_EQ(error.Message(), "You dont have read access");
    }
}

TEST_P(DataRowFacadeTest, SavesNeedWriteAccessAndTheSessionsUnit)
{
    // Reading m_school is allowed and m_child is closed, yet both saves get 242: for a write, a
    // level too low and no access give the same answer.
    EXPECT_EQ(CallError([&] { AddNote(m_anna, "read only", m_school); }).ErrorCode(), kFacadeErrorBase + 242);
    EXPECT_EQ(CallError([&] { AddNote(m_anna, "closed", m_child); }).ErrorCode(), kFacadeErrorBase + 242);

    std::unique_ptr<DataSet> rs = m_facade->NewRecordset(m_anna);
    rs->Append();
    rs->FieldByName("PatientID").SetAsInteger(kPatient);
    rs->FieldByName("JournalTypeID").SetAsInteger(m_primary);
    // Söderby is not the unit of Anna's session. Her unit may write this journal type, so the
    // refusal with 244 is due to UnitID alone.
    rs->FieldByName("UnitID").SetAsInteger(m_soderby);
    rs->Post();
    EXPECT_EQ(CallError([&] { m_facade->SaveRecordset(m_anna, *rs); }).ErrorCode(), kFacadeErrorBase + 244);

    std::unique_ptr<DataSet> row = m_facade->GetDataRow(m_anna, AddNoteId("moved"));
    row->Edit();
    // A saved row cannot move to another journal type. The answer is the protocol violation and
    // not 242, although Norrby may only read m_school.
    row->FieldByName("JournalTypeID").SetAsInteger(m_school);
    row->Post();
    EXPECT_EQ(CallError([&] { m_facade->SaveRecordset(m_anna, *row); }).ErrorCode(), kFacadeProtocolViolation);
    EXPECT_EQ(ListedNotes(m_anna), QStringList{"moved"});
}

TEST_P(DataRowFacadeTest, AnotherUnitsEditIsANewVersionOfTheSameRow)
{
    const int id = AddNoteId("by Norrby");
    EditNote(m_bo, *m_facade->GetDataRow(m_bo, id), "by Söderby");
    const std::unique_ptr<DataSet> newest = m_facade->GetDataRow(m_anna, id);
    EXPECT_EQ(newest->FieldByName("Version").AsInteger(), 2);
    // UnitID and OwnedBy stay those of the first version, while CreatedBy names the author of this
    // version.
    EXPECT_EQ(newest->FieldByName("UnitID").AsInteger(), m_norrby);
    EXPECT_EQ(newest->FieldByName("CreatedBy").AsInteger(), m_boDataId);
    EXPECT_EQ(newest->FieldByName("OwnedBy").AsInteger(), m_annaDataId);
}

TEST_P(DataRowFacadeTest, APrivateRowIsSeenOnlyByItsUnit)
{
    const int id = AddNote(m_anna, "private", m_primary, {}, true)->FieldByName("DataRowID").AsInteger();
    AddNote(m_anna, "open", m_primary);

    EXPECT_EQ(ListedNotes(m_anna), (QStringList{"private", "open"}));
    EXPECT_EQ(ListedNotes(m_bo), QStringList{"open"});
    EXPECT_EQ(NotesOf(*m_facade->GetMiniDataRows(m_bo, kPatient, m_primary, 5)), QStringList{"open"});
    // The lists leave a private row out without a word, while a read by its id is refused with 15.
    EXPECT_EQ(CallError([&] { m_facade->GetDataRow(m_bo, id); }).ErrorCode(), kFacadeErrorBase + 15);
    EXPECT_EQ(CallError([&] { m_facade->GetDataRowVersion(m_bo, id, 1); }).ErrorCode(), kFacadeErrorBase + 15);
}

TEST_P(DataRowFacadeTest, ARowMadePrivateHidesItsOlderVersionsFromOtherUnits)
{
    const int id = AddNoteId("open at first");
    EXPECT_EQ(NotesOf(*m_facade->GetDataRowVersion(m_bo, id, 1)), QStringList{"open at first"});
    std::unique_ptr<DataSet> row = m_facade->GetDataRow(m_anna, id);
    row->Edit();
    row->FieldByName("Private").SetAsBoolean(true);
    row->Post();
    m_facade->SaveRecordset(m_anna, *row);

    // Version 1 was saved as open and Bo could read it a moment ago. The later private version now
    // decides for the whole row, so what one version says about itself is not enough.
    EXPECT_EQ(CallError([&] { m_facade->GetDataRowVersion(m_bo, id, 1); }).ErrorCode(), kFacadeErrorBase + 15);
    EXPECT_EQ(NotesOf(*m_facade->GetDataRowVersion(m_anna, id, 1)), QStringList{"open at first"});
}

TEST_P(DataRowFacadeTest, ARecordsetWithoutTheModulesLayoutIsRefused)
{
    // Patient and journal type are both valid, and Anna may write there, so the refusal comes from
    // the missing fields.
    DataSet rs;
    rs.AddFieldDef({"PatientID", FieldType::Integer});
    rs.AddFieldDef({"JournalTypeID", FieldType::Integer});
    rs.Append();
    rs.FieldByName("PatientID").SetAsInteger(kPatient);
    rs.FieldByName("JournalTypeID").SetAsInteger(m_primary);
    rs.Post();
    EXPECT_EQ(CallError([&] { m_facade->SaveRecordset(m_anna, rs); }).ErrorCode(), kFacadeProtocolViolation);
    EXPECT_TRUE(ListedNotes(m_anna).isEmpty());
}

// The unit's own entry for the journal type (none: no entry) and one access level per access
// type given, each naming the type, with the user as its member.
void SetJournalTypeAccess(Database& database, int unitId, int journalTypeId, std::optional<int> unitLevel,
                          const QList<int>& levelTypes, int userId)
{
    // The levels are cleared for all units and users, so no case inherits those of the one before.
    // A table name cannot be a bound parameter, hence the text put together from this fixed list.
    for (const char* table : {"access_level_users", "access_level_journal_types", "access_levels"})
        SqlQuery(database, QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))).Exec();
    SqlQuery(database, QStringLiteral("DELETE FROM journal_type_access WHERE unit_id = :unit AND journal_type_id = :type"))
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Exec();
    test::CoreRows rows(database);
    // This tests whether a level was given, not its value: 0 writes an entry with level 0, while
    // nullopt leaves the unit without one.
    if (unitLevel)
        rows.SetAccess(unitId, journalTypeId, *unitLevel);
    for (const int accessType : levelTypes)
        rows.AddAccessLevel(QStringLiteral("Level %1").arg(accessType), journalTypeId, accessType, userId);
}

// The unit must have the casebook type; the caller's access levels that name it then give the
// access (the highest of them: 1 read, 2 delegated write, 3 write), and a caller in none keeps
// the unit's own level.
TEST_P(DataRowFacadeTest, TheCallersAccessLevelsGiveTheAccessToTheUnitsCasebookTypes)
{
    struct Case {
        const char* what;
        std::optional<int> unitLevel;
        QList<int> levelTypes;
        // The levels go to Bo, so Anna is in none and keeps her unit's level.
        bool levelsOfAnotherUser;
        int read; // the server codes of reading, writing and signing
        int write;
        int sign;
    };
    constexpr int ok = test::kNoFacadeError;
    // In the third case the unit allows all, but a Read level lowers Anna to reading: 242 and 243.
    // In the fifth, Write raises her above a unit that only reads. With {1, 2} the 2 wins, so she
    // writes but cannot sign. In the last two the unit lacks the type and a level does not help;
    // signing then answers 15, not 243.
    const Case cases[] = {
        {"no level: the unit's full access", 3, {}, false, ok, ok, ok},
        {"no level: the unit's read", 1, {}, false, ok, 242, 243},
        {"Read in a unit with full access", 3, {1}, false, ok, 242, 243},
        {"Delegated write: writes, does not sign", 3, {2}, false, ok, ok, 243},
        {"Write in a unit that reads", 1, {3}, false, ok, ok, ok},
        {"the highest of two levels", 3, {1, 2}, false, ok, ok, 243},
        {"another user's Read", 3, {1}, true, ok, ok, ok},
        {"Write where the unit has no entry", std::nullopt, {3}, false, 15, 242, 15},
        {"Write where the unit's entry is 0", 0, {3}, false, 15, 242, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Full access first, so that there is a note to sign even in the cases where Anna may not
        // write.
        SetJournalTypeAccess(Db(), m_norrby, m_primary, 3, {}, m_annaUserId);
        const int toSign = AddNoteId("written with full access");
        SetJournalTypeAccess(Db(), m_norrby, m_primary, c.unitLevel, c.levelTypes,
                             c.levelsOfAnotherUser ? m_boUserId : m_annaUserId);
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { m_facade->GetDataRows(m_anna, kPatient, m_primary); }), c.read);
        // This adds a separate row, so toSign is still at version 1, unsigned, when the signing is
        // tried.
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { AddNote(m_anna, "a new note", m_primary); }), c.write);
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { m_facade->SignDataRow(m_anna, toSign, 1); }), c.sign);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DataRowFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
