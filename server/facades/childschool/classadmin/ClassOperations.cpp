/*
 * Answers the requests about classes, their contact persons and their notes by running SQL on the
 * call's database. Reads of stored data either pass RequireClassReadable first or limit the query
 * to the caller's units, while changes to a stored class, its contacts or its notes pass
 * RequireClassAccess. Class and contact changes arrive as delta rows, whose status decides between
 * insert, update and delete. Notes are saved from a delta too, but each save adds a version, and
 * they are deleted by GUID. A class's name is also kept on its attendances, so a save writes both
 * tables.
 */
#include "CallContext.h"
#include "ClassAdminAccess.h"
#include "ClassAdminFacade.h"
#include "ClassAdminOperationGroups.h"
#include "ClassAdminRows.h"
#include "Clock.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

#include <QUuid>

namespace qor {

namespace {

using namespace ClassAdminFacade;
using namespace ClassAdminFacade::Fields;

// Classes

const auto kSelectClasses = QStringLiteral(
    "SELECT c.class_id AS ClassId, c.name AS Name, c.description AS Description, c.address_id AS AddressId, "
    "c.school_year_id AS SchoolYearId, y.name AS SchoolYearName, a.name AS SchoolName FROM school_classes c "
    "LEFT JOIN school_years y ON y.school_year_id = c.school_year_id "
    "LEFT JOIN addresses a ON a.address_id = c.address_id");

// The query filters by id alone, so the right to read rests on the check before it. The left joins
// keep a class that has no school or school year; its SchoolName or SchoolYearName is then empty.
FacadeDataSet Class(CallContext& context, int classId)
{
    RequireClassReadable(context, classId);
    return SelectRows(context, kSelectClasses + QStringLiteral(" WHERE c.class_id = :id"), ClassFields(),
                      {{QStringLiteral("id"), classId}});
}

// The classes of the caller's units; 0 for any school year or school.
FacadeDataSet Classes(CallContext& context, int schoolYearId, int schoolId, bool changedOnly)
{
    // The unit condition is always there, so each later filter can simply be appended with AND.
    // With school year 5 and school 0 the text ends in the unit clause and "AND c.school_year_id =
    // :year", and the bindings are caller and year.
    QString where = QStringLiteral(" WHERE ") + CallerUnitsClause(QStringLiteral("c.unit_id"));
    QVariantHash bindings = {{QStringLiteral("caller"), CallerBinding(context)}};
    if (schoolYearId != 0) {
        where += QStringLiteral(" AND c.school_year_id = :year");
        bindings.insert(QStringLiteral("year"), schoolYearId);
    }
    // Each optional condition is added together with its binding, which keeps the placeholders in
    // the text and the bound names in step.
    if (schoolId != 0) {
        where += QStringLiteral(" AND c.address_id = :school");
        bindings.insert(QStringLiteral("school"), schoolId);
    }
    // EXISTS lists a class once however many of its attendances are marked; a join would repeat it
    // for each marked pupil.
    if (changedOnly)
        where += QStringLiteral(" AND EXISTS (SELECT 1 FROM school_attendance m WHERE m.class_id = c.class_id "
                                "AND m.changed = TRUE)");
    // The id breaks ties, so classes of the same name at different schools or in different years
    // come in a stable order.
    return SelectRows(context, kSelectClasses + where + QStringLiteral(" ORDER BY c.name, c.class_id"), ClassFields(), bindings);
}

// Gives the client the columns to fill in; nothing is stored until SaveClass.
FacadeDataSet NewClassRows(CallContext&)
{
    return NoRowsOf(ClassFields());
}

// Names are unique per school and school year, so 3B may exist again next year or at another
// school. The class being saved is left out of the search: class 12 saved under its own name does
// not collide with itself. The unique index school_classes_by_name holds the same rule, but this
// check answers with kClassExistsCode.
void RequireUniqueClassName(const CallContext& context, const QVariant& classId, const QVariant& schoolYearId,
                            const QVariant& schoolId, const QString& name)
{
    // A new class has no id and is compared with 0. A bound NULL would make "class_id <> :id"
    // unknown for every row, and no duplicate would be found.
    const QVariant other = SqlQuery(context.Db(),
                                    QStringLiteral("SELECT class_id FROM school_classes WHERE school_year_id = :year "
                                                   "AND address_id = :school AND name = :name AND class_id <> :id"))
                               .Bind(QStringLiteral("year"), schoolYearId)
                               .Bind(QStringLiteral("school"), schoolId)
                               .Bind(QStringLiteral("name"), name)
                               .Bind(QStringLiteral("id"), classId.isNull() ? QVariant(0) : classId)
                               .ExecScalar();
    if (!other.isNull())
        throw FacadeError(kClassExistsCode);
}

// A new class is kept by the session's unit; a stored one stays with its unit.
int SaveClassRow(CallContext& context, const FacadeDataSet& delta)
{
    const DeltaReader rows(*delta);
    const DeltaRow& row = rows.Single(QStringLiteral("SaveClass"));
    if (row.status == RowStatus::Deleted)
        throw FacadeProtocolError(QStringLiteral("SaveClass does not delete classes"));
    // Name, school, school year, access and uniqueness are all checked before the first write, so
    // a refused save leaves both tables untouched.
    const QString name = RequiredName(rows.Value(row, kName), kNameSize);
    const QVariant schoolId = rows.Value(row, kAddressId);
    const QVariant schoolYearId = rows.Value(row, kSchoolYearId);
    RequireSchool(context, schoolId);
    RequireSchoolYear(context, schoolYearId);
    // The id comes from the row as it was read, so a ClassId edited in the delta cannot turn the
    // update to another class.
    const QVariant classId = row.status == RowStatus::New ? QVariant() : rows.Original(row, kClassId);
    // Only a stored class can be checked here; a new one has no id yet and is placed under the
    // session's ScopeUnitId by the insert.
    if (row.status == RowStatus::Modified)
        RequireClassAccess(context, classId);
    RequireUniqueClassName(context, classId, schoolYearId, schoolId, name);
    const QString description = rows.Value(row, kDescription).toString();
    if (row.status == RowStatus::New)
        return SqlQuery(context.Db(), QStringLiteral("INSERT INTO school_classes (unit_id, name, description, address_id, "
                                                     "school_year_id) VALUES (:unit, :name, :description, :school, :year) "
                                                     "RETURNING class_id"))
            .Bind(QStringLiteral("unit"), context.ScopeUnitId())
            .Bind(QStringLiteral("name"), name)
            .Bind(QStringLiteral("description"), description)
            .Bind(QStringLiteral("school"), schoolId)
            .Bind(QStringLiteral("year"), schoolYearId)
            .ExecScalar()
            .toInt();
    SqlQuery(context.Db(), QStringLiteral("UPDATE school_classes SET name = :name, description = :description, "
                                          "address_id = :school, school_year_id = :year WHERE class_id = :id"))
        .Bind(QStringLiteral("name"), name)
        .Bind(QStringLiteral("description"), description)
        .Bind(QStringLiteral("school"), schoolId)
        .Bind(QStringLiteral("year"), schoolYearId)
        .Bind(QStringLiteral("id"), classId)
        .Exec();
    // Attendances carry their own copy of the class name. When class 12 is renamed from 3A to 4A,
    // its attendances must follow, or they would still show 3A.
    SqlQuery(context.Db(), QStringLiteral("UPDATE school_attendance SET class_name = :name WHERE class_id = :id"))
        .Bind(QStringLiteral("name"), name)
        .Bind(QStringLiteral("id"), classId)
        .Exec();
    return classId.toInt();
}

// The table name is put into the text because SQL cannot bind an identifier, so pass only names
// fixed in the code, as DeleteClassRows does. The query selects the column it filters on, so a
// found row never gives NULL and a null result means no row.
bool ClassHas(const CallContext& context, const QString& table, const QVariant& classId)
{
    return !SqlQuery(context.Db(), QStringLiteral("SELECT class_id FROM %1 WHERE class_id = :id").arg(table))
                .Bind(QStringLiteral("id"), classId)
                .ExecScalar()
                .isNull();
}

// A class with attendances on any day, contacts or notes stays.
void DeleteClassRows(CallContext& context, const FacadeDataSet& delta)
{
    const DeltaReader rows(*delta);
    for (const DeltaRow& row : RowsToCheck(context, rows)) {
        if (row.status != RowStatus::Deleted)
            throw FacadeProtocolError(QStringLiteral("DeleteClass takes deleted rows only"));
        const QVariant classId = rows.Original(row, kClassId);
        RequireClassAccess(context, classId);
        // Each of these tables holds rows that point to the class by class_id. Looking first lets
        // the caller learn kClassInUseCode instead of meeting a foreign key error from contacts or
        // notes. A new table that refers to classes belongs in this list.
        for (const char* table : {"school_attendance", "class_contacts", "class_notes"})
            if (ClassHas(context, QString::fromLatin1(table), classId))
                throw FacadeError(kClassInUseCode);
        SqlQuery(context.Db(), QStringLiteral("DELETE FROM school_classes WHERE class_id = :id"))
            .Bind(QStringLiteral("id"), classId)
            .Exec();
    }
}

// Contact persons. The first contacts were users: their PersonId is the user id, their name
// and title the user's newest; they are listed, but kept only as they are.

const auto kSelectContacts = QStringLiteral(
    "SELECT c.class_id AS ClassId, COALESCE(c.person_id, c.user_id) AS PersonId, COALESCE(p.name, d.name) AS Name, "
    "COALESCE(p.title, d.title) AS Title, c.description AS Description, c.comment AS Comment FROM class_contacts c "
    "LEFT JOIN address_persons p ON p.person_id = c.person_id "
    "LEFT JOIN user_data d ON d.user_data_id = (SELECT MAX(user_data_id) FROM user_data WHERE user_id = c.user_id)");

FacadeDataSet NewContact(CallContext&)
{
    return NoRowsOf(ClassContactFields());
}

// ORDER BY 3, 2 means the third and second selected columns, Name and then PersonId. Inserting a
// column ahead of them in kSelectContacts would silently change the sort order.
FacadeDataSet Contacts(CallContext& context, int classId)
{
    RequireClassReadable(context, classId);
    return SelectRows(context, kSelectContacts + QStringLiteral(" WHERE c.class_id = :id ORDER BY 3, 2"), ClassContactFields(),
                      {{QStringLiteral("id"), classId}});
}

// Matches person_id only. A contact stored as user 7 is listed by Contacts with PersonId 7, yet
// asking for 7 here finds the register's person 7 or nothing. SaveContacts relies on this to look
// for an existing contact.
FacadeDataSet Contact(CallContext& context, int classId, int personId)
{
    RequireClassReadable(context, classId);
    return SelectRows(context, kSelectContacts + QStringLiteral(" WHERE c.class_id = :id AND c.person_id = :person"),
                      ClassContactFields(), {{QStringLiteral("id"), classId}, {QStringLiteral("person"), personId}});
}

// The person must be registered at the class's school.
void RequireSchoolPerson(const CallContext& context, const QVariant& classId, const QVariant& personId)
{
    RequirePerson(context, personId);
    // The join compares the person's address with the class's. A class without an address matches
    // nobody, since NULL equals nothing, and so ends in kNoSuchPersonCode.
    const QVariant match = SqlQuery(context.Db(),
                                    QStringLiteral("SELECT p.person_id FROM address_persons p JOIN school_classes c "
                                                   "ON c.address_id = p.address_id WHERE p.person_id = :person "
                                                   "AND c.class_id = :class"))
                               .Bind(QStringLiteral("person"), personId)
                               .Bind(QStringLiteral("class"), classId)
                               .ExecScalar();
    if (match.isNull())
        throw FacadeError(kNoSuchPersonCode);
}

// The condition on person_id leaves contacts stored as users alone, because their person_id is
// NULL. The caller must have checked access to the class.
void DeleteContact(const CallContext& context, const QVariant& classId, const QVariant& personId)
{
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM class_contacts WHERE class_id = :class AND person_id = :person"))
        .Bind(QStringLiteral("class"), classId)
        .Bind(QStringLiteral("person"), personId)
        .Exec();
}

// Handles the rows one after another, so a later row sees what earlier ones have written. The
// result is 1 whatever the number of rows.
int SaveContacts(CallContext& context, const FacadeDataSet& delta)
{
    const DeltaReader rows(*delta);
    for (const DeltaRow& row : RowsToCheck(context, rows)) {
        // A New row has no originals and gives its current values here, so one pair of keys serves
        // all three statuses.
        const QVariant classId = rows.Original(row, kClassId);
        const QVariant personId = rows.Original(row, kPersonId);
        RequireClassAccess(context, classId);
        if (row.status == RowStatus::Deleted) {
            DeleteContact(context, classId, personId);
            continue;
        }
        // The class and person identify the contact, and access was checked for the original class
        // only. Changing either would need a deleted and a new row. A New row passes, as both
        // sides read the same values.
        if (rows.Value(row, kClassId) != classId || rows.Value(row, kPersonId) != personId)
            throw FacadeProtocolError(QStringLiteral("A stored contact keeps its class and person"));
        // A long description is cut to kContactDescriptionSize without an error, unlike a note's
        // title, which is refused when too long.
        const QString description = rows.Value(row, kDescription).toString().left(kContactDescriptionSize);
        const QString comment = rows.Value(row, kComment).toString();
        RequireStoredWithinLimits({comment});
        if (row.status == RowStatus::New) {
            RequireSchoolPerson(context, classId, personId);
            // Finds contacts from earlier rows of the same delta as well, so two New rows for one
            // person end in kContactExistsCode at the second.
            if (!Contact(context, classId.toInt(), personId.toInt())->IsEmpty())
                throw FacadeError(kContactExistsCode);
            SqlQuery(context.Db(), QStringLiteral("INSERT INTO class_contacts (class_id, person_id, description, comment) "
                                                  "VALUES (:class, :person, :description, :comment)"))
                .Bind(QStringLiteral("class"), classId)
                .Bind(QStringLiteral("person"), personId)
                .Bind(QStringLiteral("description"), description)
                .Bind(QStringLiteral("comment"), comment)
                .Exec();
        } else {
            SqlQuery(context.Db(), QStringLiteral("UPDATE class_contacts SET description = :description, comment = :comment "
                                                  "WHERE class_id = :class AND person_id = :person"))
                .Bind(QStringLiteral("class"), classId)
                .Bind(QStringLiteral("person"), personId)
                .Bind(QStringLiteral("description"), description)
                .Bind(QStringLiteral("comment"), comment)
                .Exec();
        }
    }
    return 1;
}

// Every row must be a deletion, and access is checked anew for each, since one delta may name
// several classes.
void DeleteContacts(CallContext& context, const FacadeDataSet& delta)
{
    const DeltaReader rows(*delta);
    for (const DeltaRow& row : RowsToCheck(context, rows)) {
        if (row.status != RowStatus::Deleted)
            throw FacadeProtocolError(QStringLiteral("DeleteClassContact takes deleted rows only"));
        const QVariant classId = rows.Original(row, kClassId);
        RequireClassAccess(context, classId);
        DeleteContact(context, classId, rows.Original(row, kPersonId));
    }
}

// The pupils of the class who have the person as mentor during the class's school year.
FacadeDataSet ContactPupils(CallContext& context, int personId, int classId)
{
    RequireClassReadable(context, classId);
    // Two periods overlap when each starts no later than the other ends; a missing end counts as
    // still running. For a school year from day 100 to 300, a mentor from 50 to 100 counts, one
    // from 50 to 99 does not, and one from 300 without an end does. DISTINCT is needed because a
    // pupil may have several attendances in the class or several periods with the same mentor. A
    // class without a school year yields no pupils, as the join finds no year.
    return SelectRows(context,
                      QStringLiteral("SELECT DISTINCT m.patient_id AS PatientID FROM school_pupil_mentors m "
                                     "JOIN school_attendance a ON a.patient_id = m.patient_id "
                                     "JOIN school_classes c ON c.class_id = a.class_id "
                                     "JOIN school_years y ON y.school_year_id = c.school_year_id "
                                     "WHERE a.class_id = :class AND m.person_id = :person "
                                     "AND m.start_date <= y.end_date AND (m.end_date IS NULL OR m.end_date >= y.start_date)"),
                      {FieldDefBuilders::Integer(kPatientID)},
                      {{QStringLiteral("class"), classId}, {QStringLiteral("person"), personId}});
}

// Class notes: each save stores the next version.

const auto kSelectNotes = QStringLiteral(
    "SELECT n.note_id AS NoteId, n.version AS Version, n.class_id AS ClassId, n.title AS Title, n.note AS Note, "
    "n.created AS Created, d.user_data_id AS CreatedBy, d.initial AS Initial FROM class_notes n "
    "LEFT JOIN user_data d ON d.user_data_id = (SELECT MAX(user_data_id) FROM user_data WHERE user_id = n.created_by)");

// The braced text form of the GUID; FacadeProtocolError for another text.
QString NoteKey(const QString& noteId)
{
    // QUuid takes the text with or without braces and in either case, and turns anything
    // unreadable into the null GUID, which is refused. Notes are stored and compared as text, so
    // every id must pass through this one form or the lookup would miss it.
    const QUuid guid(noteId.trimmed());
    if (guid.isNull())
        throw FacadeProtocolError(QStringLiteral("A class note is named by its GUID, not \"%1\"").arg(noteId));
    return guid.toString(QUuid::WithBraces).toUpper();
}

// Any version will do, because SaveNote gives each later version the class of the stored note. The
// result is null for an unknown note.
QVariant NoteClass(const CallContext& context, const QString& noteKey)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT class_id FROM class_notes WHERE note_id = :note"))
        .Bind(QStringLiteral("note"), noteKey)
        .ExecScalar();
}

FacadeDataSet NewNote(CallContext&)
{
    return NoRowsOf(ClassNoteFields());
}

// The caller names only the note, so its class is looked up first and the right to read is judged
// by that class. CreatedBy and Initial come from the author's newest user_data row, not from the
// one valid when the version was written.
FacadeDataSet NoteVersions(CallContext& context, const QString& noteId)
{
    const QString key = NoteKey(noteId);
    RequireClassReadable(context, NoteClass(context, key));
    return SelectRows(context, kSelectNotes + QStringLiteral(" WHERE n.note_id = :note ORDER BY n.version"), ClassNoteFields(),
                      {{QStringLiteral("note"), key}});
}

// A version the note does not have gives a dataset without rows, not an error.
FacadeDataSet Note(CallContext& context, const QString& noteId, int version)
{
    const QString key = NoteKey(noteId);
    RequireClassReadable(context, NoteClass(context, key));
    return SelectRows(context, kSelectNotes + QStringLiteral(" WHERE n.note_id = :note AND n.version = :version"),
                      ClassNoteFields(), {{QStringLiteral("note"), key}, {QStringLiteral("version"), version}});
}

// The newest version of each note of the class, newest first.
FacadeDataSet Notes(CallContext& context, int classId)
{
    RequireClassReadable(context, classId);
    // Of a note with versions 1, 2 and 3 only version 3 is returned. The sort uses that version's
    // own time, so saving an old note again moves it to the top.
    return SelectRows(context,
                      kSelectNotes + QStringLiteral(" WHERE n.class_id = :class AND n.version = (SELECT MAX(version) "
                                                    "FROM class_notes v WHERE v.note_id = n.note_id) "
                                                    "ORDER BY n.created DESC, n.note_id"),
                      ClassNoteFields(), {{QStringLiteral("class"), classId}});
}

// A row without NoteId is a new note; a stored note keeps its class.
int SaveNote(CallContext& context, const FacadeDataSet& delta)
{
    const DeltaReader rows(*delta);
    const DeltaRow& row = rows.Single(QStringLiteral("SaveClassNote"));
    if (row.status == RowStatus::Deleted)
        throw FacadeProtocolError(QStringLiteral("SaveClassNote does not delete notes"));
    const QString givenId = rows.Value(row, kNoteId).toString();
    QString key;
    QVariant classId;
    int version = 1;
    // A blank id starts a note with a fresh GUID, written in the same form as NoteKey gives, at
    // version 1 and in the class the row names. For a stored note the row's ClassId is ignored in
    // favour of the stored class.
    if (givenId.trimmed().isEmpty()) {
        key = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        classId = rows.Value(row, kClassId);
    } else {
        key = NoteKey(givenId);
        classId = NoteClass(context, key);
        if (classId.isNull())
            throw FacadeError(kNoSuchNoteCode);
        // With versions 1 to 3 stored, the next is 4. Two saves that arrive at the same number
        // cannot both be stored, because note_id and version form the primary key.
        version = SqlQuery(context.Db(), QStringLiteral("SELECT MAX(version) FROM class_notes WHERE note_id = :note"))
                      .Bind(QStringLiteral("note"), key)
                      .ExecScalar()
                      .toInt() +
                  1;
    }
    // Must wait until both branches have settled the class, and must precede the insert.
    RequireClassAccess(context, classId);
    const QString title = rows.Value(row, kTitle).toString().trimmed();
    if (title.size() > kNoteTitleSize)
        throw FacadeProtocolError(QStringLiteral("A note's title takes %1 characters").arg(kNoteTitleSize));
    RequireStoredWithinLimits({rows.Value(row, kNote)});
    // Always an insert, so the earlier versions keep their text, author and time.
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO class_notes (note_id, version, class_id, title, note, created, "
                                          "created_by) VALUES (:note, :version, :class, :title, :text, :created, :user)"))
        .Bind(QStringLiteral("note"), key)
        .Bind(QStringLiteral("version"), version)
        .Bind(QStringLiteral("class"), classId)
        .Bind(QStringLiteral("title"), title)
        .Bind(QStringLiteral("text"), rows.Value(row, kNote).toString())
        .Bind(QStringLiteral("created"), Now())
        .Bind(QStringLiteral("user"), context.CurrentSession().userId)
        .Exec();
    // The caller gets the version and not the GUID; for a new note this is 1.
    return version;
}

// Removes all versions of the note at once. The class must be read before the delete, since it
// decides who may do this and is stored only on the note's rows.
void DeleteNote(CallContext& context, const QString& noteId)
{
    const QString key = NoteKey(noteId);
    const QVariant classId = NoteClass(context, key);
    if (classId.isNull())
        throw FacadeError(kNoSuchNoteCode);
    RequireClassAccess(context, classId);
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM class_notes WHERE note_id = :note"))
        .Bind(QStringLiteral("note"), key)
        .Exec();
}

} // namespace

// Ties each operation to the function that answers it. Whatever reads or changes stored rows asks
// for FacadeCaller::UnitData; the three New operations are open to AnyUser because they return
// columns without rows. The handlers add their own check per class, so a new handler that takes a
// class or note id needs one too.
void RegisterClassOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(GetClass, FacadeCaller::UnitData, Class);
    dispatcher.Register(GetClasses, FacadeCaller::UnitData, Classes);
    dispatcher.Register(NewClass, FacadeCaller::AnyUser, NewClassRows);
    dispatcher.Register(SaveClass, FacadeCaller::UnitData, SaveClassRow);
    dispatcher.Register(DeleteClass, FacadeCaller::UnitData, DeleteClassRows);
    dispatcher.Register(NewClassContact, FacadeCaller::AnyUser, NewContact);
    dispatcher.Register(GetClassContacts, FacadeCaller::UnitData, Contacts);
    dispatcher.Register(GetClassContact, FacadeCaller::UnitData, Contact);
    dispatcher.Register(SaveClassContact, FacadeCaller::UnitData, SaveContacts);
    dispatcher.Register(DeleteClassContact, FacadeCaller::UnitData, DeleteContacts);
    dispatcher.Register(GetContactPupils, FacadeCaller::UnitData, ContactPupils);
    dispatcher.Register(NewClassNote, FacadeCaller::AnyUser, NewNote);
    dispatcher.Register(GetClassNoteVersions, FacadeCaller::UnitData, NoteVersions);
    dispatcher.Register(GetClassNote, FacadeCaller::UnitData, Note);
    dispatcher.Register(GetClassNotes, FacadeCaller::UnitData, Notes);
    dispatcher.Register(SaveClassNote, FacadeCaller::UnitData, SaveNote);
    dispatcher.Register(DeleteClassNote, FacadeCaller::UnitData, DeleteNote);
}

} // namespace qor
