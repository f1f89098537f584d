/*
 * Serves the school activities, the notes of time spent on them, a summary for a unit, and the
 * lists of activity types and import programs. Rights follow the unit stored with an activity: a
 * read or save of a single activity looks that unit up and requires the caller to be a member, and
 * a note is checked through its activity. Lists are limited to the caller's units in the SQL or
 * checked against the unit asked for. The two saves go through the delta row by row, checking a
 * row before they write it.
 */
#include "AdminSchoolImportPluginFacade.h"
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
#include "Rights.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

namespace qor {

namespace {

using namespace ClassAdminFacade;
using namespace ClassAdminFacade::Fields;
using namespace FieldDefBuilders;

// ActivitySummary writes the same 60 out in its SQL, so the two have to agree.
constexpr int kMinutesPerHour = 60;

// Activities are kept by the unit of the session that added them.

const auto kSelectActivities = QStringLiteral(
    "SELECT school_note_heading_id AS SchoolNoteHeadingID, school_id AS SchoolID, school_year_id AS SchoolYearID, "
    "heading AS Heading, heading_type AS HeadingType, finished AS Finished FROM school_activities");

// Null when the activity is not stored, which both callers tell apart from a unit before they
// convert it with toInt.
QVariant ActivityUnit(const CallContext& context, const QVariant& activityId)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT unit_id FROM school_activities WHERE school_note_heading_id = :id"))
        .Bind(QStringLiteral("id"), activityId)
        .ExecScalar();
}

// kNoSuchNoteCode for an activity that is not stored, 244 unless the caller is of its unit.
void RequireActivityAccess(const CallContext& context, const QVariant& activityId)
{
    // An id that the delta does not carry is invalid and counts as an activity that is not stored,
    // without a query. The null test has to come before toInt, which would turn null into unit 0.
    const QVariant unitId = activityId.isValid() ? ActivityUnit(context, activityId) : QVariant();
    if (unitId.isNull())
        throw FacadeError(kNoSuchNoteCode);
    RequireUnitMember(context, unitId.toInt());
}

// The reading counterpart of RequireActivityAccess: an unknown activity is no error here, so the
// select that follows simply gives an empty set. As there is no unit to check against in that
// case, the context is told that the rights have been considered.
void RequireActivityReadable(const CallContext& context, const QVariant& activityId)
{
    const QVariant unitId = ActivityUnit(context, activityId);
    if (unitId.isNull())
        context.NoteRightsChecked(); // no such activity: nothing to show
    else
        RequireUnitMember(context, unitId.toInt());
}

FacadeDataSet Activity(CallContext& context, int activityId)
{
    RequireActivityReadable(context, activityId);
    return SelectRows(context, kSelectActivities + QStringLiteral(" WHERE school_note_heading_id = :id"), ActivityFields(),
                      {{QStringLiteral("id"), activityId}});
}

FacadeDataSet Activities(CallContext& context, int schoolId, int schoolYearId)
{
    // Activities of other units are filtered out, not refused, so a school shared by several units
    // shows each caller a list of their own. The caller parameter belongs to the text that
    // CallerUnitsClause adds. The id as second sort key gives activities with the same heading a
    // fixed order.
    return SelectRows(context,
                      kSelectActivities + QStringLiteral(" WHERE school_id = :school AND school_year_id = :year AND ") +
                          CallerUnitsClause(QStringLiteral("unit_id")) +
                          QStringLiteral(" ORDER BY heading, school_note_heading_id"),
                      ActivityFields(),
                      {{QStringLiteral("school"), schoolId},
                       {QStringLiteral("year"), schoolYearId},
                       {QStringLiteral("caller"), CallerBinding(context)}});
}

// Gives the client the fields of an activity without any rows, to be filled in and sent back to
// SaveActivity.
FacadeDataSet NewActivityRows(CallContext&)
{
    return NoRowsOf(ActivityFields());
}

// The type is optional, so null or a field left out passes. Any other value has to be listed in
// school_activity_types; being a term in general is not enough.
void RequireActivityType(const CallContext& context, const QVariant& termId)
{
    if (termId.isNull() || !termId.isValid())
        return;
    const QVariant found = SqlQuery(context.Db(), QStringLiteral("SELECT term_id FROM school_activity_types WHERE term_id = :id"))
                               .Bind(QStringLiteral("id"), termId)
                               .ExecScalar();
    if (found.isNull())
        throw FacadeError(kNoSuchActivityTypeCode);
}

void DeleteActivity(const CallContext& context, const QVariant& activityId)
{
    // The notes go first, while the activity they point to still exists. A table name cannot be
    // bound as a parameter, so it is put into the text from this fixed list, while the id is
    // bound.
    for (const char* table : {"school_notes", "school_activities"})
        SqlQuery(context.Db(),
                 QStringLiteral("DELETE FROM %1 WHERE school_note_heading_id = :id").arg(QString::fromLatin1(table)))
            .Bind(QStringLiteral("id"), activityId)
            .Exec();
}

// New activities go to the session's unit; a stored one keeps its school and school year, and a
// deleted one takes its notes along.
int SaveActivities(CallContext& context, const FacadeDataSet& delta)
{
    const DeltaReader rows(*delta);
    for (const DeltaRow& row : RowsToCheck(context, rows)) {
        // A stored activity is found by its original id, not by the value now in the row, so an id
        // changed by the client cannot steer the check to another activity.
        if (row.status != RowStatus::New) {
            const QVariant activityId = rows.Original(row, kSchoolNoteHeadingID);
            RequireActivityAccess(context, activityId);
            // Handled before the checks on heading and type, because a row that is going away does
            // not need valid contents.
            if (row.status == RowStatus::Deleted) {
                DeleteActivity(context, activityId);
                continue;
            }
        }
        // From here on the row is new or changed. What RequiredName returns is what gets written,
        // not the field as it came.
        const QString heading = RequiredName(rows.Value(row, kHeading), kHeadingSize);
        const QVariant type = rows.Value(row, kHeadingType);
        RequireActivityType(context, type);
        // School and school year are checked for new rows only, since the update below does not
        // write them.
        if (row.status == RowStatus::New) {
            RequireSchool(context, rows.Value(row, kSchoolID));
            RequireSchoolYear(context, rows.Value(row, kSchoolYearID));
            // The unit is taken from the session and not from the delta, so the client has no say
            // in which unit owns the activity. Later checks rest on this column.
            SqlQuery(context.Db(), QStringLiteral("INSERT INTO school_activities (unit_id, school_id, school_year_id, "
                                                  "heading, heading_type, finished) "
                                                  "VALUES (:unit, :school, :year, :heading, :type, :finished)"))
                .Bind(QStringLiteral("unit"), context.ScopeUnitId())
                .Bind(QStringLiteral("school"), rows.Value(row, kSchoolID))
                .Bind(QStringLiteral("year"), rows.Value(row, kSchoolYearID))
                .Bind(QStringLiteral("heading"), heading)
                .Bind(QStringLiteral("type"), type)
                .Bind(QStringLiteral("finished"), rows.Value(row, kFinished))
                .Exec();
        } else {
            // Writes to the original id, the same one that RequireActivityAccess was given above.
            SqlQuery(context.Db(), QStringLiteral("UPDATE school_activities SET heading = :heading, heading_type = :type, "
                                                  "finished = :finished WHERE school_note_heading_id = :id"))
                .Bind(QStringLiteral("heading"), heading)
                .Bind(QStringLiteral("type"), type)
                .Bind(QStringLiteral("finished"), rows.Value(row, kFinished))
                .Bind(QStringLiteral("id"), rows.Original(row, kSchoolNoteHeadingID))
                .Exec();
        }
    }
    // Not a count of rows: the result is 1 whenever the loop runs to its end, and a refusal leaves
    // the function as an error.
    return 1;
}

// School notes: the time spent on an activity.

const auto kSelectSchoolNotes = QStringLiteral(
    "SELECT n.school_note_id AS SchoolNoteID, n.school_note_heading_id AS SchoolNoteHeadingID, n.note AS Note, "
    "n.created_date AS CreatedDate, n.hours AS Hours, n.minutes AS Minutes, "
    "(SELECT MAX(user_data_id) FROM user_data WHERE user_id = n.created_by) AS CreatedBy FROM school_notes n");

// Null when the note is not stored. SchoolNote lets that pass as nothing to show, while
// SaveSchoolNotes refuses it.
QVariant NoteActivity(const CallContext& context, const QVariant& noteId)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT school_note_heading_id FROM school_notes WHERE school_note_id = :id"))
        .Bind(QStringLiteral("id"), noteId)
        .ExecScalar();
}

FacadeDataSet SchoolNotes(CallContext& context, int activityId)
{
    RequireActivityReadable(context, activityId);
    // Newest first; notes with the same date are ordered by id, the latest added on top.
    return SelectRows(context,
                      kSelectSchoolNotes + QStringLiteral(" WHERE n.school_note_heading_id = :id "
                                                          "ORDER BY n.created_date DESC, n.school_note_id DESC"),
                      SchoolNoteFields(), {{QStringLiteral("id"), activityId}});
}

FacadeDataSet SchoolNote(CallContext& context, int noteId)
{
    // An unknown note has a null activity, which in turn has no unit, so the check lets the call
    // through and the select gives an empty set.
    RequireActivityReadable(context, NoteActivity(context, noteId));
    return SelectRows(context, kSelectSchoolNotes + QStringLiteral(" WHERE n.school_note_id = :id"), SchoolNoteFields(),
                      {{QStringLiteral("id"), noteId}});
}

FacadeDataSet NewSchoolNoteRows(CallContext&)
{
    return NoRowsOf(SchoolNoteFields());
}

void RequireTimeInRange(const QVariant& hours, const QVariant& minutes)
{
    // Minutes run from 0 to 59, while hours have no upper limit here: 1 hour 59 minutes passes,
    // but 0 hours 60 minutes is refused and has to be entered as 1 hour. Null counts as 0.
    if (hours.toInt() < 0 || minutes.toInt() < 0 || minutes.toInt() >= kMinutesPerHour)
        throw FacadeError(kTimeOutOfRangeCode);
}

// A new note is the caller's, dated now unless it brings its date; a stored note keeps its activity.
int SaveSchoolNotes(CallContext& context, const FacadeDataSet& delta)
{
    const DeltaReader rows(*delta);
    for (const DeltaRow& row : RowsToCheck(context, rows)) {
        // A new note names its activity in the delta. For a stored note this value is replaced by
        // the activity in the database, so the rights are checked where the note really belongs,
        // whatever the delta says.
        QVariant activityId = rows.Value(row, kSchoolNoteHeadingID);
        if (row.status != RowStatus::New) {
            activityId = NoteActivity(context, rows.Original(row, kSchoolNoteID));
            if (activityId.isNull())
                throw FacadeError(kNoSuchNoteCode);
        }
        // Stands before the delete branch so that deleting a note needs the same right as writing
        // one.
        RequireActivityAccess(context, activityId);
        if (row.status == RowStatus::Deleted) {
            SqlQuery(context.Db(), QStringLiteral("DELETE FROM school_notes WHERE school_note_id = :id"))
                .Bind(QStringLiteral("id"), rows.Original(row, kSchoolNoteID))
                .Exec();
            continue;
        }
        // Missing hours or minutes pass the range check as 0 and are stored as 0 through toInt.
        // That keeps null out of the sums in ActivitySummary, where hours * 60 plus a null would
        // lose the time of the whole note.
        const QVariant hours = rows.Value(row, kHours);
        const QVariant minutes = rows.Value(row, kMinutes);
        RequireTimeInRange(hours, minutes);
        RequireStoredWithinLimits({rows.Value(row, kNote)});
        // Invalid when the delta brings no date; each branch below then has its own fallback, the
        // current time for a new note and the former date for a changed one.
        const QVariant created = rows.Value(row, kCreatedDate);
        if (row.status == RowStatus::New) {
            // created_by holds the user id, which ActivitySummary compares with the caller. The
            // reading select shows something else as CreatedBy: the highest user_data_id of that
            // user.
            SqlQuery(context.Db(), QStringLiteral("INSERT INTO school_notes (school_note_heading_id, note, created_date, "
                                                  "created_by, hours, minutes) "
                                                  "VALUES (:activity, :note, :created, :user, :hours, :minutes)"))
                .Bind(QStringLiteral("activity"), activityId)
                .Bind(QStringLiteral("note"), rows.Value(row, kNote).toString())
                .Bind(QStringLiteral("created"), created.isValid() ? created : QVariant(Now()))
                .Bind(QStringLiteral("user"), context.CurrentSession().userId)
                .Bind(QStringLiteral("hours"), hours.toInt())
                .Bind(QStringLiteral("minutes"), minutes.toInt())
                .Exec();
        } else {
            // created_by is left out, so a note stays with the user who wrote it, and in that
            // user's share of the summary, even when another member of the unit changes it.
            SqlQuery(context.Db(), QStringLiteral("UPDATE school_notes SET note = :note, created_date = :created, "
                                                  "hours = :hours, minutes = :minutes WHERE school_note_id = :id"))
                .Bind(QStringLiteral("note"), rows.Value(row, kNote).toString())
                .Bind(QStringLiteral("created"), created.isValid() ? created : rows.Original(row, kCreatedDate))
                .Bind(QStringLiteral("hours"), hours.toInt())
                .Bind(QStringLiteral("minutes"), minutes.toInt())
                .Bind(QStringLiteral("id"), rows.Original(row, kSchoolNoteID))
                .Exec();
        }
    }
    return 1;
}

FacadeDataSet ActivityTypes(CallContext& context)
{
    // Only types with a matching term are listed, in the order set by sort_order. These ids come
    // from the same table that RequireActivityType checks against when an activity is saved.
    return SelectRows(context,
                      QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName FROM school_activity_types s "
                                     "JOIN terms t ON t.term_id = s.term_id ORDER BY s.sort_order, t.term_id"),
                      {Integer(kTermID), Text(kTermName, 200)});
}

// The open activities of the unit by school: their notes and time, and the caller's share
// (Red: the caller's notes).
FacadeDataSet ActivitySummary(CallContext& context, int unitId)
{
    // The unit comes from the client, so membership is checked before anything is read for it.
    RequireUnitMember(context, unitId);
    // The left join keeps activities without notes: COUNT of the note id gives 0 for them, and
    // COALESCE turns their null sums into 0. Grouping by the activity's id keeps two activities
    // with the same school and heading on separate rows. A set finished date leaves the activity
    // out.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT s.name AS School, h.heading AS Heading, COUNT(n.school_note_id) AS Notes, "
                                  "COALESCE(SUM(n.hours * 60 + n.minutes), 0) AS Spent, "
                                  "COALESCE(SUM(CASE WHEN n.created_by = :caller THEN 1 ELSE 0 END), 0) AS MyNotes, "
                                  "COALESCE(SUM(CASE WHEN n.created_by = :caller THEN n.hours * 60 + n.minutes "
                                  "ELSE 0 END), 0) AS MySpent "
                                  "FROM school_activities h JOIN addresses s ON s.address_id = h.school_id "
                                  "LEFT JOIN school_notes n ON n.school_note_heading_id = h.school_note_heading_id "
                                  "WHERE h.unit_id = :unit AND h.finished IS NULL "
                                  "GROUP BY h.school_note_heading_id, s.name, h.heading ORDER BY s.name, h.heading"));
    query.Bind(QStringLiteral("unit"), unitId).Bind(QStringLiteral("caller"), CallerBinding(context)).Exec();
    // The rows are built by hand because the fields the client gets differ from the columns of the
    // query: each sum of minutes becomes a field for hours and one for minutes.
    auto rows = NoRowsOf({Text(kSchool, 200), Text(kHeading, kHeadingSize), Integer(QStringLiteral("Red")),
                          Integer(QStringLiteral("NrOfNotes")), Integer(QStringLiteral("NrOfHours")),
                          Integer(QStringLiteral("NrOfMinutes")), Integer(QStringLiteral("NrOfHoursByMe")),
                          Integer(QStringLiteral("NrOfMinutesByMe"))});
    while (query.Next()) {
        // The time is summed in minutes and split only at the end, since separate sums could give
        // 60 minutes or more. Notes of 1 hour 50 and 0 hours 30 make 110 + 30 = 140, which becomes
        // 2 hours (140 / 60) and 20 minutes (140 % 60).
        const qint64 spent = query.Value(QStringLiteral("Spent")).toLongLong();
        const qint64 mine = query.Value(QStringLiteral("MySpent")).toLongLong();
        rows->Append();
        rows->FieldByName(kSchool).SetAsString(query.Value(QStringLiteral("School")).toString());
        rows->FieldByName(kHeading).SetAsString(query.Value(QStringLiteral("Heading")).toString());
        rows->FieldByName(QStringLiteral("Red")).SetAsInteger(query.Value(QStringLiteral("MyNotes")).toInt());
        rows->FieldByName(QStringLiteral("NrOfNotes")).SetAsInteger(query.Value(QStringLiteral("Notes")).toInt());
        rows->FieldByName(QStringLiteral("NrOfHours")).SetAsInteger(int(spent / kMinutesPerHour));
        rows->FieldByName(QStringLiteral("NrOfMinutes")).SetAsInteger(int(spent % kMinutesPerHour));
        rows->FieldByName(QStringLiteral("NrOfHoursByMe")).SetAsInteger(int(mine / kMinutesPerHour));
        rows->FieldByName(QStringLiteral("NrOfMinutesByMe")).SetAsInteger(int(mine % kMinutesPerHour));
        rows->Post();
    }
    // The rows were added with Append and Post, which marks them as new; accepting the changes
    // hands them over as plain data with no pending delta.
    rows->AcceptChanges();
    return rows;
}

// A program works with the ticket of the session that starts it, so it can do what that user can.
FacadeDataSet ImportPrograms(CallContext& context)
{
    return SelectRows(
        context,
        QStringLiteral("SELECT description AS Description, exe AS EXE, signature AS Signature FROM school_import_programs "
                       "ORDER BY description, program_id"),
        {Text(QStringLiteral("Description"), 100), Bytes(QStringLiteral("EXE")), Bytes(QStringLiteral("Signature"))});
}

} // namespace

void RegisterActivityOperations(Dispatcher& dispatcher)
{
    // AnyUser is given to the operations that show no unit's data: the empty layouts, the activity
    // types and the import programs. The UnitData handlers see to the unit themselves, with a
    // membership check or a condition in the SQL, and a new one here has to do the same.
    dispatcher.Register(GetActivity, FacadeCaller::UnitData, Activity);
    dispatcher.Register(GetActivities, FacadeCaller::UnitData, Activities);
    dispatcher.Register(NewActivity, FacadeCaller::AnyUser, NewActivityRows);
    dispatcher.Register(SaveActivity, FacadeCaller::UnitData, SaveActivities);
    dispatcher.Register(GetSchoolNotes, FacadeCaller::UnitData, SchoolNotes);
    dispatcher.Register(GetSchoolNote, FacadeCaller::UnitData, SchoolNote);
    dispatcher.Register(NewSchoolNote, FacadeCaller::AnyUser, NewSchoolNoteRows);
    dispatcher.Register(SaveSchoolNote, FacadeCaller::UnitData, SaveSchoolNotes);
    dispatcher.Register(GetActivityTypes, FacadeCaller::AnyUser, ActivityTypes);
    dispatcher.Register(GetActivitySummary, FacadeCaller::UnitData, ActivitySummary);
    dispatcher.Register(AdminSchoolImportPluginFacade::GetImportPrograms, FacadeCaller::AnyUser, ImportPrograms);
}

} // namespace qor
