/*
 * Calls the note facade as Anna and Bo, users of different units, and checks stamping, visibility,
 * rights, size limits and error codes. Most tests add notes, change them by fetching a data set,
 * editing it and saving its delta, and then compare the result with what the facade or a direct
 * query returns. The clock is set by hand, so creation times can be compared exactly. Every test
 * runs once for each backend.
 */
#include "DataSetField.h"
#include "ManualClock.h"
#include "NoteWorld.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "StoredLimitCases.h"
#include "YellowNoteDemoData.h"
#include "YellowNotes.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace NoteFacade;
using namespace NoteFacade::Fields;

// Raised by the shared rights checks, unlike the note area's own codes, which run from 610 to 613.
constexpr int kReadDenied = 15;
constexpr int kWriteDenied = 242;
constexpr int kNotUnitMember = 244;

class NoteFacadeTest : public test::NoteWorld {
protected:
    // The note's one row, positioned on it.
    FacadeDataSet Note(const FacadeSession& session, int noteId)
    {
        FacadeDataSet note = FacadeProxy::Call(session, GetNote, noteId);
        note->First();
        return note;
    }

    // Reads the note in the same session before saving, so a caller who may not read it fails at
    // that step and the save is never reached. The change receives the data set positioned on the
    // note's row.
    int SaveChanged(const FacadeSession& session, int noteId, const std::function<void(DataSet&)>& change)
    {
        FacadeDataSet note = Note(session, noteId);
        change(*note);
        return FacadeProxy::Call(session, SaveNotes, *note);
    }

    // Stands still until a test advances it, so a stamp can be expected to equal the clock's time.
    test::ManualClock m_clock{QDateTime(QDate(2026, 3, 2), QTime(9, 30))};
};

TEST_P(NoteFacadeTest, ANewNoteIsStampedWithTheSessionsUserAndTheServersTime)
{
    const FacadeDataSet notes = FacadeProxy::Call(Anna(), NewNote);
    notes->Append();
    notes->FieldByName(kPatientID).SetValue(m_marta);
    notes->FieldByName(kUnitID).SetValue(m_norrby);
    // The row claims another writer and an old date; the server has to replace both with Anna and
    // its own time.
    notes->FieldByName(kCreatedBy).SetValue(m_boDataId);
    notes->FieldByName(kCreatedDate).SetValue(QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
    notes->FieldByName(kText).SetAsString(QStringLiteral("Hard of hearing"));
    notes->Post();

    EXPECT_EQ(FacadeProxy::Call(Anna(), SaveNotes, *notes), 1);

    const FacadeDataSet stored = FacadeProxy::Call(Anna(), GetNotes, m_marta, m_primary, m_norrby);
    ASSERT_EQ(stored->RecordCount(), 1);
    stored->First();
    EXPECT_EQ(stored->FieldByName(kCreatedBy).AsInteger(), m_annaDataId);
    EXPECT_EQ(stored->FieldByName(kCreatedDate).AsDateTime(), m_clock.Now());
    EXPECT_TRUE(stored->FieldByName(kJournalTypeID).IsNull());
    EXPECT_EQ(stored->FieldByName(kText).AsString(), QStringLiteral("Hard of hearing"));
}

TEST_P(NoteFacadeTest, TheListAndCountHoldTheUnitsNotesAndThoseOfTheCasebookType)
{
    AddNote(Anna(), {.unitId = m_norrby}, QStringLiteral("Norrby"));
    AddNote(Anna(), {.journalTypeId = m_primary}, QStringLiteral("Primary care"));
    AddNote(Bo(), {.unitId = m_soderby}, QStringLiteral("Söderby"));
    // Same unit but another patient: this note must not turn up in any of the lists below.
    AddNote(Anna(), {.unitId = m_norrby}, QStringLiteral("Karl at Norrby"), m_karl);

    const struct {
        const char* name;
        FacadeSession session;
        int journalTypeId;
        // The clock does not move between the notes, so their creation times are equal and the
        // list falls back on the id, which is the order they were added in.
        QStringList texts;
    } cases[] = {
        {"Anna in primary care", Anna(), m_primary, {QStringLiteral("Norrby"), QStringLiteral("Primary care")}},
        {"Anna in school health", Anna(), m_school, {QStringLiteral("Norrby")}},
        {"Anna without casebook", Anna(), 0, {QStringLiteral("Norrby")}},
        {"Bo in primary care", Bo(), m_primary, {QStringLiteral("Primary care"), QStringLiteral("Söderby")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FacadeDataSet notes = FacadeProxy::Call(c.session, GetNotes, m_marta, c.journalTypeId, c.session.unitId);
        EXPECT_EQ(Texts(*notes), c.texts);
        // List and count share one condition and must agree for each caller.
        EXPECT_EQ(FacadeProxy::Call(c.session, CountNotes, m_marta, c.journalTypeId, c.session.unitId), c.texts.size());
    }
}

TEST_P(NoteFacadeTest, ANoteIsShownToEitherAUnitOrACasebook)
{
    const struct {
        const char* name;
        Scope scope;
        bool both;
    } cases[] = {{"neither", {}, false}, {"both", {.journalTypeId = m_primary, .unitId = m_norrby}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { AddNote(Anna(), c.scope, QStringLiteral("x")); }), kNoteScopeCode);
    }
    const int note = AddNote(Anna(), {.unitId = m_norrby}, QStringLiteral("unit"));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                  // The unit stays set while a journal type is added, so the edited row names both
                  // and is refused like a new one.
                  SaveChanged(Anna(), note, [this](DataSet& row) {
                      row.Edit();
                      row.FieldByName(kJournalTypeID).SetValue(m_primary);
                      row.Post();
                  });
              }),
              kNoteScopeCode);
    // Just the one valid note is stored: neither refused insert left a row behind.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM yellow_notes")).ExecScalar().toInt(), 1);
}

TEST_P(NoteFacadeTest, EveryCallChecksTheCallersRightsToTheNotesScope)
{
    const int unitNote = AddNote(Anna(), {.unitId = m_norrby}, QStringLiteral("unit"));
    const int casebookNote = AddNote(Anna(), {.journalTypeId = m_primary}, QStringLiteral("casebook"));
    // Builds the call without running it, so that the loop below can run it and catch its error.
    // The id is captured by value because the returned function outlives this call.
    const auto deleteNote = [this](int noteId) {
        return [this, noteId] { SaveChanged(Bo(), noteId, [](DataSet& row) { row.Delete(); }); };
    };
    const struct {
        const char* name;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"list of another unit", [&] { FacadeProxy::Call(Bo(), GetNotes, m_marta, m_primary, m_norrby); }, kNotUnitMember},
        {"count of another unit", [&] { FacadeProxy::Call(Bo(), CountNotes, m_marta, 0, m_norrby); }, kNotUnitMember},
        {"list of an unreadable type", [&] { FacadeProxy::Call(Bo(), GetNotes, m_marta, m_school, m_soderby); }, kReadDenied},
        {"another unit's note", [&] { FacadeProxy::Call(Bo(), GetNote, unitNote); }, kNotUnitMember},
        {"casebook note of a read-only type", [&] { AddNote(Bo(), {.journalTypeId = m_primary}, QStringLiteral("x")); },
         kWriteDenied},
        {"note for another unit", [&] { AddNote(Bo(), {.unitId = m_norrby}, QStringLiteral("x")); }, kNotUnitMember},
        {"deleting another unit's note", deleteNote(unitNote), kNotUnitMember},
        {"deleting a note of a read-only type", deleteNote(casebookNote), kWriteDenied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(test::FacadeErrorCodeOf(c.call), c.code);
    }
    // Both notes survived the refused calls, and Bo can still read the casebook note: what he
    // lacks for that type is write access.
    EXPECT_EQ(FacadeProxy::Call(Anna(), CountNotes, m_marta, m_primary, m_norrby), 2);
    EXPECT_EQ(Note(Bo(), casebookNote)->FieldByName(kText).AsString(), QStringLiteral("casebook"));
}

TEST_P(NoteFacadeTest, AnEditChangesTextAndScopeButKeepsPatientAndWriter)
{
    const int note = AddNote(Anna(), {.journalTypeId = m_primary}, QStringLiteral("first"));
    // One hour passes before the edit, so a creation date stamped anew would differ from the
    // stored one.
    m_clock.AdvanceMSecs(3600 * 1000);

    SaveChanged(Anna(), note, [this](DataSet& row) {
        row.Edit();
        row.FieldByName(kText).SetAsString(QStringLiteral("second"));
        // Clearing the type and setting the unit in the same edit leaves exactly one of them set,
        // which makes it a valid move from casebook to unit.
        row.FieldByName(kJournalTypeID).SetValue(QVariant());
        row.FieldByName(kUnitID).SetValue(m_norrby);
        // An update does not bind this field, so Anna remains the writer.
        row.FieldByName(kCreatedBy).SetValue(m_boDataId);
        row.Post();
    });

    const FacadeDataSet stored = Note(Anna(), note);
    EXPECT_EQ(stored->FieldByName(kText).AsString(), QStringLiteral("second"));
    EXPECT_EQ(stored->FieldByName(kUnitID).AsInteger(), m_norrby);
    EXPECT_TRUE(stored->FieldByName(kJournalTypeID).IsNull());
    EXPECT_EQ(stored->FieldByName(kCreatedBy).AsInteger(), m_annaDataId);
    // The note was created at 9:30 and the clock now shows 10:30; going back 3600 seconds gives
    // the original time.
    EXPECT_EQ(stored->FieldByName(kCreatedDate).AsDateTime(), m_clock.Now().addSecs(-3600));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                  SaveChanged(Anna(), note, [this](DataSet& row) {
                      row.Edit();
                      row.FieldByName(kPatientID).SetValue(m_karl);
                      row.Post();
                  });
              }),
              kNoteKeepsPatientCode);
}

// A note's text is stored up to 1 MiB, a new note's and an edited one's; beyond that the save is
// refused and stores nothing.
TEST_P(NoteFacadeTest, TextsAreStoredUpToTheirLimit)
{
    const int note = AddNote(Anna(), {.journalTypeId = m_primary}, QStringLiteral("first"));
    // Sums up the table as number of notes and total text length: the single note "first" gives
    // 1/5. A new note changes both numbers, an edit to another length just the second.
    const auto stored = [this] {
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) || '/' || SUM(LENGTH(note_text)) FROM yellow_notes"))
            .ExecScalar()
            .toString();
    };
    test::ExpectStoredUpToLimit(
        kMemoTextLimit,
        {{"a new note", [&](qsizetype size) { AddNote(Anna(), {.journalTypeId = m_primary}, QString(size, QLatin1Char('n'))); }},
         {"an edited note",
          [&](qsizetype size) {
              SaveChanged(Anna(), note, [size](DataSet& row) {
                  row.Edit();
                  row.FieldByName(kText).SetAsString(QString(size, QLatin1Char('e')));
                  row.Post();
              });
          }}},
        stored);
}

TEST_P(NoteFacadeTest, DeletedNotesAreGoneAndAMissingOneIsReported)
{
    const int first = AddNote(Anna(), {.unitId = m_norrby}, QStringLiteral("first"));
    AddNote(Anna(), {.unitId = m_norrby}, QStringLiteral("second"));
    FacadeDataSet notes = FacadeProxy::Call(Anna(), GetNotes, m_marta, 0, m_norrby);
    notes->First();
    // Deleting the first row moves the cursor to the next one, so the second call removes the
    // other note; the save then reports two rows.
    notes->Delete();
    notes->Delete();

    EXPECT_EQ(FacadeProxy::Call(Anna(), SaveNotes, *notes), 2);

    EXPECT_EQ(FacadeProxy::Call(Anna(), CountNotes, m_marta, 0, m_norrby), 0);
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetNote, first)->RecordCount(), 0);
    // The data set still carries both deletions after the save. Sent again, the first of them
    // names a note that is gone, and that is an error, while reading a missing note just gives no
    // rows.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SaveNotes, *notes); }), kNoteNotFoundCode);
}

TEST_P(NoteFacadeTest, ANoteNeedsAnExistingPatient)
{
    // The scope is Anna's own unit, so the rights check passes and the patient lookup is reached;
    // no patient has an id that far above Karl's.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { AddNote(Anna(), {.unitId = m_norrby}, QStringLiteral("x"), m_karl + 100); }),
              kNotePatientNotFoundCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, NoteFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
