/*
 * Stores yellow notes and serves them to the users of one unit or to those with access to one
 * journal type. Reads check access and turn a query into a data set; a save walks the delta rows
 * and sends each to insert, update or delete. The scope, a unit or a journal type, decides which
 * rights apply, so it is worked out before a note is served or changed. For an existing note it
 * comes from the table, not from the caller.
 */
#include "YellowNotes.h"

#include "CallContext.h"
#include "Clock.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "NoteFacade.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

#include <optional>

namespace qor {

namespace {

using namespace NoteFacade;
using namespace NoteFacade::Fields;

// The aliases are the field names of the data set. The text ends in a space because callers append
// their WHERE clause directly.
const QString kNoteColumns = QStringLiteral(
    "note_id AS NoteID, patient_id AS PatientID, journal_type_id AS JournalTypeID, unit_id AS UnitID, "
    "created_by AS CreatedBy, created_date AS CreatedDate, note_text AS Text FROM yellow_notes ");
// The patient's unit notes of :unit and casebook notes of :type.
const QString kVisibleNotes = QStringLiteral("WHERE patient_id = :patient AND ((unit_id = :unit AND journal_type_id IS NULL) "
                                             "OR (journal_type_id = :type AND unit_id IS NULL))");

// Where a note is shown: exactly one of the two is above 0.
struct NoteScope {
    int journalTypeId = 0;
    int unitId = 0;
};

// Null, 0 and negative ids all count as not set. The two comparisons are equal when both ids or
// neither are set, so (5, null) passes while (5, 7) and (null, null) throw. Stored rows pass
// through here too, not just incoming ones.
NoteScope ScopeOf(const QVariant& journalTypeId, const QVariant& unitId)
{
    const NoteScope scope{journalTypeId.isNull() ? 0 : journalTypeId.toInt(), unitId.isNull() ? 0 : unitId.toInt()};
    if ((scope.journalTypeId > 0) == (scope.unitId > 0))
        throw FacadeError(kNoteScopeCode);
    return scope;
}

// For a unit note, membership is enough to read and to write; the needed access matters for
// casebook notes alone.
void RequireScopeAccess(const CallContext& context, const NoteScope& scope, JournalAccess need)
{
    if (scope.unitId > 0)
        RequireUnitMember(context, scope.unitId);
    else
        RequireJournalTypeAccess(context, scope.journalTypeId, need);
}

// The caller asks for the notes of their unit, and of a journal type they may read.
void RequireListAccess(const CallContext& context, int journalTypeId, int unitId)
{
    // The unit is checked even when a journal type is given, since the list always includes that
    // unit's notes. A type of 0 means no casebook: its check is skipped, and the type branch of
    // the query then matches nothing, because notes are saved with a type above 0 or NULL.
    RequireUnitMember(context, unitId);
    if (journalTypeId > 0)
        RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
}

// Shared by the list and the count, so both fill the same condition in the same way. Returns the
// query for chaining.
SqlQuery& BindVisible(SqlQuery& query, int patientId, int journalTypeId, int unitId)
{
    return query.Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("unit"), unitId);
}

struct StoredNote {
    int patientId = 0;
    NoteScope scope;
};

// Gives nothing for an unknown id, and also for a null one, since an SQL comparison with NULL
// matches no row.
std::optional<StoredNote> FindNote(Database& database, const QVariant& noteId)
{
    SqlQuery query(database, QStringLiteral("SELECT patient_id, journal_type_id, unit_id FROM yellow_notes WHERE note_id = :id"));
    query.Bind(QStringLiteral("id"), noteId).Exec();
    if (!query.Next())
        return std::nullopt;
    return StoredNote{query.Value(0).toInt(), ScopeOf(query.Value(1), query.Value(2))};
}

// Carries the field definitions but no row; the caller appends its notes and passes the set to the
// save. The database is not touched.
FacadeDataSet EmptyNote(CallContext&)
{
    auto notes = std::make_unique<DataSet>();
    for (const FieldDef& def : NoteFields())
        notes->AddFieldDef(def);
    return notes;
}

FacadeDataSet ReadNote(CallContext& context, int noteId)
{
    // The scope has to be fetched first, because the rights to check depend on it. A missing note
    // gives an empty data set here, whereas changing or deleting one throws.
    if (const std::optional<StoredNote> stored = FindNote(context.Db(), noteId))
        RequireScopeAccess(context, stored->scope, JournalAccess::Read);
    else
        context.NoteRightsChecked(); // no such note: nothing is served
    SqlQuery query(context.Db(), QStringLiteral("SELECT ") + kNoteColumns + QStringLiteral("WHERE note_id = :id"));
    query.Bind(QStringLiteral("id"), noteId);
    return ExecToDataSet(query, NoteFields());
}

FacadeDataSet ReadNotes(CallContext& context, int patientId, int journalTypeId, int unitId)
{
    RequireListAccess(context, journalTypeId, unitId);
    // The id as second sort key keeps notes with the same creation time in a fixed order.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT ") + kNoteColumns + kVisibleNotes + QStringLiteral(" ORDER BY created_date, note_id"));
    return ExecToDataSet(BindVisible(query, patientId, journalTypeId, unitId), NoteFields());
}

int CountVisibleNotes(CallContext& context, int patientId, int journalTypeId, int unitId)
{
    RequireListAccess(context, journalTypeId, unitId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT COUNT(*) FROM yellow_notes ") + kVisibleNotes);
    return BindVisible(query, patientId, journalTypeId, unitId).ExecScalar().toInt();
}

// One row of a save, its values by field name.
class NoteChange {
public:
    NoteChange(const DataSet& delta, const DeltaRow& row) : m_delta(delta), m_row(row) {}

    // Value is the field as the caller now has it, Original as it was before the edit. Updates and
    // deletes find their note by the original id, so a changed NoteID in the row cannot redirect
    // them to another note.
    QVariant Value(const QString& field) const { return m_row.values.value(Index(field)); }
    QVariant Original(const QString& field) const { return m_row.originals.value(Index(field)); }
    NoteScope Scope() const { return ScopeOf(Value(kJournalTypeID), Value(kUnitID)); }

private:
    int Index(const QString& field) const { return m_delta.FieldByName(field).Index(); }

    // Both members are references: the object must not outlive the data set or the row, so the
    // save makes a new one for each row.
    const DataSet& m_delta;
    const DeltaRow& m_row;
};

// Binds what an insert and an update have in common. An id of 0 becomes NULL, as the table's CHECK
// and foreign keys require: scope {5, 0} is stored as type 5 and unit NULL. Writer and creation
// date are left out, so an update cannot alter them.
SqlQuery& BindContent(SqlQuery& query, const NoteScope& scope, const NoteChange& change)
{
    return query.Bind(QStringLiteral("type"), scope.journalTypeId > 0 ? QVariant(scope.journalTypeId) : QVariant())
        .Bind(QStringLiteral("unit"), scope.unitId > 0 ? QVariant(scope.unitId) : QVariant())
        .Bind(QStringLiteral("text"), change.Value(kText).toString());
}

void InsertNote(CallContext& context, const NoteChange& change)
{
    const NoteScope scope = change.Scope();
    RequireScopeAccess(context, scope, JournalAccess::Write);
    const QVariant patientId = change.Value(kPatientID);
    // Looked up beforehand so that the caller gets the note area's own error code instead of a
    // foreign key failure from the database.
    if (SqlQuery(context.Db(), QStringLiteral("SELECT patient_id FROM patients WHERE patient_id = :id"))
            .Bind(QStringLiteral("id"), patientId)
            .ExecScalar()
            .isNull())
        throw FacadeError(kNotePatientNotFoundCode);
    SqlQuery insert(context.Db(), QStringLiteral("INSERT INTO yellow_notes (patient_id, journal_type_id, unit_id, "
                                                 "created_by, created_date, note_text) "
                                                 "VALUES (:patient, :type, :unit, :by, :date, :text)"));
    BindContent(insert, scope, change)
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("by"), context.CurrentSession().userDataId)
        .Bind(QStringLiteral("date"), Now())
        .Exec();
}

// The stored note the change names, which the caller may write.
StoredNote WritableNote(CallContext& context, const QVariant& noteId)
{
    const std::optional<StoredNote> stored = FindNote(context.Db(), noteId);
    if (!stored)
        throw FacadeError(kNoteNotFoundCode);
    // Checked against the scope in the table, as the one in the row could have been set to
    // anything by the caller.
    RequireScopeAccess(context, stored->scope, JournalAccess::Write);
    return *stored;
}

// Needs write access twice: to the scope the note has now and to the one it gets. Moving a note
// from a unit to a journal type thus takes membership of the unit and write access to the type.
void UpdateNote(CallContext& context, const NoteChange& change)
{
    const QVariant noteId = change.Original(kNoteID);
    const StoredNote stored = WritableNote(context, noteId);
    if (change.Value(kPatientID).toInt() != stored.patientId)
        throw FacadeError(kNoteKeepsPatientCode);
    const NoteScope scope = change.Scope();
    RequireScopeAccess(context, scope, JournalAccess::Write);
    SqlQuery update(context.Db(), QStringLiteral("UPDATE yellow_notes SET journal_type_id = :type, unit_id = :unit, "
                                                 "note_text = :text WHERE note_id = :id"));
    BindContent(update, scope, change).Bind(QStringLiteral("id"), noteId).Exec();
}

void DeleteNote(CallContext& context, const NoteChange& change)
{
    const QVariant noteId = change.Original(kNoteID);
    // Called for its checks alone: it throws if the note is gone or the caller may not write it.
    WritableNote(context, noteId);
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM yellow_notes WHERE note_id = :id"))
        .Bind(QStringLiteral("id"), noteId)
        .Exec();
}

int StoreNotes(CallContext& context, const FacadeDataSet& notes)
{
    // Runs over the whole delta before the loop, so one overlong text stops the save before any
    // row is written.
    RequireDeltaWithinLimit(*notes, kText, kMemoTextLimit);
    int stored = 0;
    for (const DeltaRow& row : notes->DeltaRows()) {
        const NoteChange change(*notes, row);
        switch (row.status) {
        case RowStatus::New:
            InsertNote(context, change);
            break;
        case RowStatus::Modified:
            UpdateNote(context, change);
            break;
        case RowStatus::Deleted:
            DeleteNote(context, change);
            break;
        case RowStatus::Unchanged:
            // Goes straight to the next row, past the counter, so the result counts just the rows
            // that were inserted, updated or deleted.
            continue;
        }
        ++stored;
    }
    context.NoteRightsChecked(); // each row's scope was checked above; an empty delta writes nothing
    return stored;
}

} // namespace

// The CHECK repeats the rule of ScopeOf in the database: exactly one of the two scope columns is
// NULL. The tables for patients, journal types and units are referenced, so their migrations have
// to run earlier.
QList<Migration> NoteMigrations()
{
    return {{QString(kNoteSchemaArea),
             1,
             QStringLiteral("yellow notes"),
             {QStringLiteral("CREATE TABLE yellow_notes (note_id {id}, "
                             "patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
                             "journal_type_id INTEGER REFERENCES journal_types (journal_type_id), "
                             "unit_id INTEGER REFERENCES units (unit_id), created_by INTEGER NOT NULL, "
                             "created_date BIGINT NOT NULL, note_text TEXT NOT NULL, "
                             "CHECK ((journal_type_id IS NULL) <> (unit_id IS NULL)))"),
              QStringLiteral("CREATE INDEX yellow_notes_by_patient ON yellow_notes (patient_id)")},
             {}}};
}

void RegisterNoteFacade(Dispatcher& dispatcher)
{
    // Open to any user because the empty set holds no stored data; the other methods read or write
    // notes and ask for more.
    dispatcher.Register(NoteFacade::NewNote, FacadeCaller::AnyUser, EmptyNote);
    dispatcher.Register(NoteFacade::GetNote, FacadeCaller::UnitData, ReadNote);
    dispatcher.Register(NoteFacade::GetNotes, FacadeCaller::UnitData, ReadNotes);
    dispatcher.Register(NoteFacade::SaveNotes, FacadeCaller::UnitData, StoreNotes);
    dispatcher.Register(NoteFacade::CountNotes, FacadeCaller::UnitData, CountVisibleNotes);
}

} // namespace qor
