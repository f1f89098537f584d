/*
 * Answers the client's calls on pupils' absences: reads them by pupil, class or id, sums them per
 * school year, and saves or deletes them. Reads of whole absences share one select, run by
 * ReadAbsences, which keeps to the session's unit and the imported rows. A save walks the rows of
 * a delta; new and changed rows pass RequireValidAbsence before they are written, and the
 * attendance it returns supplies the pupil. Deletions check the stored absence first. A broken
 * rule ends the call with an exception. RegisterAbsenceFacade ties the functions to their
 * operations.
 */
#include "AbsenceFacadeOperations.h"

#include "AbsenceFacade.h"
#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

#include <QDate>
#include <QVariantHash>

#include <optional>

namespace qor {

namespace {

using namespace AbsenceFacade::Fields;

// The numbers are stored in absence_terms.list, so changing one would cut the existing term rows
// off from their list.
enum class TermList { Causes = 1, Reporters = 2 };

// The highest value allowed, itself included; RequireValidAbsence accepts 0 to 999.
constexpr int kMaxHours = 999;
// Equals the VARCHAR(100) of cause_text and reported_by_text, so TrimmedText refuses a longer text
// before the database sees it. Change both together.
constexpr int kTermTextSize = 100;
constexpr int kNameSize = 50;

// The fields of a whole absence, also the shape in which a client sends one back to be saved.
// ClassAbsenceFields uses other names for year, class and school, which is why the select carries
// each of the three under two aliases.
const QList<FieldDef>& AbsenceFields()
{
    static const QList<FieldDef> fields = {IntegerField(kSchoolAbsenceId),
                                           IntegerField(kSaid),
                                           IntegerField(kPatientId),
                                           DateTimeField(kStartDate),
                                           DateTimeField(kEndDate),
                                           IntegerField(kCause),
                                           TextField(kCauseText, kTermTextSize),
                                           IntegerField(kReportedBy),
                                           TextField(kReportedByText, kTermTextSize),
                                           MemoField(kComment),
                                           IntegerField(kHours),
                                           TextField(kName, 200),
                                           TextField(kCodeNumber, 40),
                                           TextField(kSchoolYear, kNameSize),
                                           TextField(kClass, kNameSize),
                                           TextField(kSchool, kNameSize)};
    return fields;
}

// The narrower shape for the list of a class. It leaves out the attendance and the term ids, so
// these rows do not hold what a save needs.
const QList<FieldDef>& ClassAbsenceFields()
{
    static const QList<FieldDef> fields = {IntegerField(kSchoolAbsenceId),
                                           IntegerField(kPatientId),
                                           TextField(kName, 200),
                                           TextField(kCodeNumber, 40),
                                           DateTimeField(kStartDate),
                                           DateTimeField(kEndDate),
                                           IntegerField(kHours),
                                           TextField(kCauseText, kTermTextSize),
                                           TextField(kReportedByText, kTermTextSize),
                                           MemoField(kComment),
                                           TextField(kSchoolYearName, kNameSize),
                                           TextField(kClassName, kNameSize),
                                           TextField(kSchoolName, kNameSize)};
    return fields;
}

// The absences the session's unit sees: those of its classes' attendances and the imported
// ones. The names of an imported absence are its own. A condition and an order follow.
const auto kSelectAbsences = QStringLiteral(
    "SELECT a.school_absence_id AS SchoolAbsenceId, a.attendance_id AS Said, a.patient_id AS PatientId, "
    "a.start_date AS StartDate, a.end_date AS EndDate, a.cause AS Cause, a.cause_text AS CauseText, "
    "a.reported_by AS ReportedBy, a.reported_by_text AS ReportedByText, a.comment AS Comment, a.hours AS Hours, "
    "p.name AS Name, p.code_number AS CodeNumber, "
    "COALESCE(y.name, a.school_year_name) AS SchoolYear, COALESCE(k.name, a.class_name) AS Class, "
    "COALESCE(s.name, a.school_name) AS School, COALESCE(y.name, a.school_year_name) AS SchoolYearName, "
    "COALESCE(k.name, a.class_name) AS ClassName, COALESCE(s.name, a.school_name) AS SchoolName "
    "FROM school_absences a JOIN patients p ON p.patient_id = a.patient_id "
    "LEFT JOIN school_attendance t ON t.attendance_id = a.attendance_id "
    "LEFT JOIN school_classes k ON k.class_id = t.class_id "
    "LEFT JOIN addresses s ON s.address_id = k.address_id "
    "LEFT JOIN school_years y ON y.school_year_id = k.school_year_id "
    "WHERE (a.attendance_id IS NULL OR k.unit_id = :unit) AND ");

// What read makes of the query of the absences the session's unit sees.
template <typename Read>
auto ReadAbsences(CallContext& context, const QString& conditionAndOrder, const QVariantHash& bindings, Read read)
{
    // The condition is joined to the SQL as text, so it must come from the code, with outside
    // values passed as bindings. The select ends in AND, so the condition cannot be empty; "1 = 0"
    // serves where no row is wanted.
    SqlQuery query(context.Db(), kSelectAbsences + conditionAndOrder);
    // The select itself needs this name, so a caller's bindings must not use "unit" for something
    // else.
    query.Bind(QStringLiteral("unit"), context.ScopeUnitId());
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
    // The query ends with this call, so read must hand back a finished result and not something
    // that still points into the query.
    return read(query);
}

// Capturing the fields by reference is enough, because the lambda runs before this function
// returns.
QCborArray AbsenceRows(CallContext& context, const QList<FieldDef>& fields, const QString& conditionAndOrder,
                       const QVariantHash& bindings)
{
    return ReadAbsences(context, conditionAndOrder, bindings, [&fields](SqlQuery& query) { return RowsResult(query, fields); });
}

// Membership of the unit that keeps the class; nothing for a class that does not exist.
void RequireClassKeeperMember(const CallContext& context, int classId)
{
    // The result is null when there is no such class. The check then passes quietly, and the
    // caller's own query finds no rows for that class.
    const QVariant unitId = SqlQuery(context.Db(), QStringLiteral("SELECT unit_id FROM school_classes WHERE class_id = :id"))
                                .Bind(QStringLiteral("id"), classId)
                                .ExecScalar();
    if (!unitId.isNull())
        RequireUnitMember(context, unitId.toInt());
}

// An attendance with what a save checks against; its class's unit has been checked.
struct Attendance {
    // Written to the absence in place of the pupil id the client sends, so an absence cannot name
    // another pupil than its attendance does.
    int patientId = 0;
    QDate starts;
    QDate ends; // null: open
};

// Finds the attendance and checks the membership of its class's unit in one step. Reads and saves
// by attendance id start here, as the id comes from the client.
Attendance RequireAttendance(const CallContext& context, int said)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT t.patient_id, k.unit_id, t.start_date, t.end_date "
                                                "FROM school_attendance t JOIN school_classes k ON k.class_id = t.class_id "
                                                "WHERE t.attendance_id = :id"));
    query.Bind(QStringLiteral("id"), said).Exec();
    // The inner join means an attendance whose class is gone counts as missing too.
    if (!query.Next())
        throw FacadeError(kAbsenceAttendanceMissingCode);
    // Stands before the return, so the caller gets no dates or pupil of an attendance whose unit
    // was refused.
    RequireUnitMember(context, query.Value(1).toInt());
    const QVariant ends = query.Value(3);
    // The columns hold milliseconds; only the day is kept, so the checks compare whole days
    // whatever the time stored.
    return {query.Value(0).toInt(), FromWallClockMs(query.Value(2).toLongLong()).date(),
            ends.isNull() ? QDate() : FromWallClockMs(ends.toLongLong()).date()};
}

// Both ends belong to the attendance. One from 19 August to 13 June contains 13 June but not 14
// June; one with a null end contains every day from its start on.
bool Contains(const Attendance& attendance, const QDate& day)
{
    return day >= attendance.starts && (attendance.ends.isNull() || day <= attendance.ends);
}

// The values of one delta row by field name, in their public form.
class AbsenceDeltaRow {
public:
    // Keeps references only, so the delta and its row must outlive this object. The loops below
    // build it afresh for each row.
    AbsenceDeltaRow(const DataSet& delta, const DeltaRow& row) : m_delta(delta), m_row(row) {}

    RowStatus Status() const { return m_row.status; }
    QVariant Value(const QString& field) const { return Public(m_row.values, field); }
    QVariant Original(const QString& field) const { return Public(m_row.originals, field); }
    // A changed or deleted row is found by its original id, so an id edited by the client cannot
    // steer the write to another absence.
    int Id() const { return (Status() == RowStatus::New ? Value(kSchoolAbsenceId) : Original(kSchoolAbsenceId)).toInt(); }
    // A null field gives a null QDate, which the checks read as "not entered"; otherwise the time
    // of day is dropped.
    QDate Day(const QString& field) const
    {
        const QVariant value = Value(field);
        return value.isNull() ? QDate() : value.toDateTime().date();
    }

private:
    QVariant Public(const QList<QVariant>& values, const QString& field) const
    {
        const Field& column = m_delta.FieldByName(field);
        // One side of a row may have no values, and indexing the empty list would be out of range.
        // Testing it first makes such a field null.
        return values.isEmpty() ? QVariant() : ToPublic(column.DataType(), values[column.Index()]);
    }

    const DataSet& m_delta;
    const DeltaRow& m_row;
};

// The stored absence a changed or deleted row names, which the session's unit must see and
// which must belong to an attendance.
void RequireStoredOwnAbsence(CallContext& context, int absenceId)
{
    // The attendance is read from the table and not from the delta, so a client cannot pass the
    // check by naming an attendance of its own.
    SqlQuery query(context.Db(), QStringLiteral("SELECT a.attendance_id FROM school_absences a WHERE a.school_absence_id = :id"));
    query.Bind(QStringLiteral("id"), absenceId).Exec();
    if (!query.Next())
        throw FacadeError(kAbsenceMissingCode);
    // A null attendance marks an imported absence, which can be read but neither changed nor
    // deleted.
    if (query.Value(0).isNull())
        throw FacadeError(kAbsenceImportedCode);
    // Called for its checks alone: the attendance must exist and its unit must admit the user.
    RequireAttendance(context, query.Value(0).toInt());
}

// Checks the pair of list and term, so a term known only as a reporter is refused as a cause.
void RequireListedTerm(CallContext& context, TermList list, const QVariant& termId)
{
    // Cause and reporter are both optional; an absence may carry just their texts.
    if (termId.isNull())
        return;
    const QVariant found = SqlQuery(context.Db(), QStringLiteral("SELECT term_id FROM absence_terms "
                                                                 "WHERE list = :list AND term_id = :term"))
                               .Bind(QStringLiteral("list"), int(list))
                               .Bind(QStringLiteral("term"), termId.toInt())
                               .ExecScalar();
    if (found.isNull())
        throw FacadeError(kAbsenceTermNotListedCode);
}

// Looks for another absence of the same attendance that starts on the same day, at whatever time.
// With one stored at 08:30 on 10 March, a new one at 00:00 that day is refused, since the range
// runs from 10 March 00:00 up to, not including, 11 March 00:00. The same day in another
// attendance is no clash.
void RequireStartOnce(CallContext& context, int said, const QDate& starts, int ownId)
{
    const QVariant other = SqlQuery(context.Db(), QStringLiteral("SELECT school_absence_id FROM school_absences "
                                                                 "WHERE attendance_id = :said AND start_date >= :day "
                                                                 "AND start_date < :next AND school_absence_id <> :own"))
                               .Bind(QStringLiteral("said"), said)
                               .Bind(QStringLiteral("day"), starts.startOfDay())
                               .Bind(QStringLiteral("next"), starts.addDays(1).startOfDay())
                               .Bind(QStringLiteral("own"), ownId)
                               .ExecScalar();
    if (!other.isNull())
        throw FacadeError(kAbsenceDuplicateStartCode);
}

// Checks a new or changed row; the attendance it belongs to.
Attendance RequireValidAbsence(CallContext& context, const AbsenceDeltaRow& row)
{
    // A changed row is checked twice: here for the attendance it is stored under, below for the
    // one it now names. Without this step an absence could be pulled out of a class the user has
    // no right to.
    if (row.Status() == RowStatus::Modified)
        RequireStoredOwnAbsence(context, row.Id());
    const int said = row.Value(kSaid).toInt();
    // A null or missing attendance becomes 0 in toInt, so it is refused here without a query.
    if (said <= 0)
        throw FacadeError(kAbsenceAttendanceMissingCode);
    const Attendance attendance = RequireAttendance(context, said);
    const QDate starts = row.Day(kStartDate);
    const QDate ends = row.Day(kEndDate);
    if (starts.isNull())
        throw FacadeError(kAbsenceStartMissingCode);
    // Days are compared, so an absence may start and end on the same day. A null end means the
    // absence is still open.
    if (!ends.isNull() && starts > ends)
        throw FacadeError(kAbsenceDatesReversedCode);
    // Start and end have codes of their own, and the start is tried first: if both lie outside,
    // the user hears of the start.
    if (!Contains(attendance, starts))
        throw FacadeError(kAbsenceStartOutsideAttendanceCode);
    if (!ends.isNull() && !Contains(attendance, ends))
        throw FacadeError(kAbsenceEndOutsideAttendanceCode);
    const QVariant hours = row.Value(kHours);
    // Null means no hours were entered and is accepted; 0 is a real entry and is kept apart from
    // it.
    if (!hours.isNull() && (hours.toInt() < 0 || hours.toInt() > kMaxHours))
        throw FacadeError(kAbsenceHoursRangeCode);
    RequireListedTerm(context, TermList::Causes, row.Value(kCause));
    RequireListedTerm(context, TermList::Reporters, row.Value(kReportedBy));
    // A new row has no stored row to leave out and passes 0. A changed row passes its own id, or
    // it would clash with itself whenever its start day stays the same.
    RequireStartOnce(context, said, starts, row.Status() == RowStatus::New ? 0 : row.Id());
    return attendance;
}

// Trims first and measures after, so spaces around a text of 100 characters do not get it refused.
// A size of 0 means no limit here.
QString TrimmedText(const AbsenceDeltaRow& row, const QString& field, int size)
{
    const QString text = row.Value(field).toString().trimmed();
    if (size > 0 && text.size() > size)
        throw FacadeProtocolError(QStringLiteral("%1 is longer than %2 characters").arg(field).arg(size));
    return text;
}

// Binds the values a row writes; the pupil is the attendance's.
SqlQuery& BindWritten(SqlQuery& query, const AbsenceDeltaRow& row, const Attendance& attendance)
{
    // The comment has no field size of its own, so it is held to the general limits, before the
    // row's values are bound.
    RequireStoredWithinLimits({TrimmedText(row, kComment, 0)});
    // The names match the placeholders of both the insert and the update. The same query is
    // returned so the caller can go on binding; the update still has to add "id".
    return query.Bind(QStringLiteral("said"), row.Value(kSaid).toInt())
        .Bind(QStringLiteral("patient"), attendance.patientId)
        .Bind(QStringLiteral("starts"), row.Value(kStartDate))
        .Bind(QStringLiteral("ends"), row.Value(kEndDate))
        .Bind(QStringLiteral("cause"), row.Value(kCause))
        .Bind(QStringLiteral("causetext"), TrimmedText(row, kCauseText, kTermTextSize))
        .Bind(QStringLiteral("reporter"), row.Value(kReportedBy))
        .Bind(QStringLiteral("reportertext"), TrimmedText(row, kReportedByText, kTermTextSize))
        .Bind(QStringLiteral("comment"), TrimmedText(row, kComment, 0))
        .Bind(QStringLiteral("hours"), row.Value(kHours));
}

// RETURNING hands back the new id from the insert itself, so no second query has to find the row.
// The year, class and school names keep their defaults, as those come from the attendance.
int InsertAbsence(CallContext& context, const AbsenceDeltaRow& row, const Attendance& attendance)
{
    SqlQuery query(context.Db(),
                   QStringLiteral("INSERT INTO school_absences (attendance_id, patient_id, start_date, end_date, cause, "
                                  "cause_text, reported_by, reported_by_text, comment, hours) VALUES (:said, :patient, "
                                  ":starts, :ends, :cause, :causetext, :reporter, :reportertext, :comment, :hours) "
                                  "RETURNING school_absence_id"));
    return BindWritten(query, row, attendance).ExecScalar().toInt();
}

// Attendance and pupil are written along with the rest, so moving an absence to another attendance
// also gives it that attendance's pupil.
void UpdateAbsence(CallContext& context, const AbsenceDeltaRow& row, const Attendance& attendance)
{
    SqlQuery query(context.Db(),
                   QStringLiteral("UPDATE school_absences SET attendance_id = :said, patient_id = :patient, "
                                  "start_date = :starts, end_date = :ends, cause = :cause, cause_text = :causetext, "
                                  "reported_by = :reporter, reported_by_text = :reportertext, comment = :comment, "
                                  "hours = :hours WHERE school_absence_id = :id"));
    BindWritten(query, row, attendance).Bind(QStringLiteral("id"), row.Id()).Exec();
}

void RemoveAbsence(CallContext& context, int absenceId)
{
    // Has to come before the delete, which looks at nothing but the id. It also turns an id that
    // is already gone into an error instead of a delete without effect.
    RequireStoredOwnAbsence(context, absenceId);
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM school_absences WHERE school_absence_id = :id"))
        .Bind(QStringLiteral("id"), absenceId)
        .Exec();
}

// A delta without rows touches no absence, so no right is missing for it.
void NoteEmptyDeltaChecked(const CallContext& context, const DataSet& delta)
{
    if (delta.DeltaRows().isEmpty())
        context.NoteRightsChecked();
}

// The id of the last row written; 0 when the delta wrote none.
int SaveAbsence(CallContext& context, const FacadeDataSet& delta)
{
    NoteEmptyDeltaChecked(context, *delta);
    int written = 0;
    // Rows are checked and written one by one in the order of the delta, so each check sees what
    // earlier rows did. Deleting the absence of 10 March and then adding one for 10 March passes;
    // in the opposite order the new row would meet the old one and be refused.
    for (const DeltaRow& deltaRow : delta->DeltaRows()) {
        const AbsenceDeltaRow row(*delta, deltaRow);
        if (row.Status() == RowStatus::Deleted) {
            // Leaves the result alone: a new row stored as 41 followed by a deletion still returns
            // 41.
            RemoveAbsence(context, row.Id());
            continue;
        }
        const Attendance attendance = RequireValidAbsence(context, row);
        if (row.Status() == RowStatus::New) {
            written = InsertAbsence(context, row, attendance);
        } else {
            UpdateAbsence(context, row, attendance);
            // An update yields no id of its own, so the id that addressed the row is returned.
            written = row.Id();
        }
    }
    return written;
}

void DeleteAbsence(CallContext& context, const FacadeDataSet& delta)
{
    NoteEmptyDeltaChecked(context, *delta);
    for (const DeltaRow& deltaRow : delta->DeltaRows()) {
        const AbsenceDeltaRow row(*delta, deltaRow);
        // New and changed rows in the delta are passed over; saving them is SaveAbsence's work.
        if (row.Status() == RowStatus::Deleted)
            RemoveAbsence(context, row.Id());
    }
}

// The condition matches no row, so the client gets an empty data set with all the fields, ready to
// append an absence to and send to SaveAbsence.
QCborArray NewAbsence(CallContext& context)
{
    return AbsenceRows(context, AbsenceFields(), QStringLiteral("1 = 0"), {});
}

// An absence of another unit fails the select's unit condition and gives an empty result, the same
// as an id that does not exist.
QCborArray GetAbsence(CallContext& context, int absenceId)
{
    return AbsenceRows(context, AbsenceFields(), QStringLiteral("a.school_absence_id = :id"),
                       {{QStringLiteral("id"), absenceId}});
}

// Newest first, over all the pupil's attendances in the unit's classes and the imported absences.
// The id settles the order of absences with the same start.
QCborArray GetPatientAbsences(CallContext& context, int patientId)
{
    return AbsenceRows(context, AbsenceFields(),
                       QStringLiteral("a.patient_id = :patient ORDER BY a.start_date DESC, a.school_absence_id DESC"),
                       {{QStringLiteral("patient"), patientId}});
}

// The same rows in the same order as GetPatientAbsences, cut down to the dates and the cause text.
QCborArray GetPatientAbsenceList(CallContext& context, int patientId)
{
    return AbsenceRows(context, {DateTimeField(kStartDate), DateTimeField(kEndDate), TextField(kCauseText, kTermTextSize)},
                       QStringLiteral("a.patient_id = :patient ORDER BY a.start_date DESC, a.school_absence_id DESC"),
                       {{QStringLiteral("patient"), patientId}});
}

// Bounds a day as "from day, before next": 10 March gives 10 March 00:00 and 11 March 00:00.
// Taking the start of the next date, not adding 24 hours, stays right on days when the clocks
// change.
QVariantHash DayBindings(const QDate& day)
{
    return {{QStringLiteral("day"), day.startOfDay()}, {QStringLiteral("next"), day.addDays(1).startOfDay()}};
}

// The absences of the attendances in the class that run on the day, by pupil and start.
QCborArray GetClassAbsences(CallContext& context, int classId, const QDate& day)
{
    // Gives a user outside the class's unit an error; the select alone would merely return no
    // rows, as if nobody had been absent.
    RequireClassKeeperMember(context, classId);
    QVariantHash bindings = DayBindings(day);
    bindings.insert(QStringLiteral("class"), classId);
    // The day picks the attendances, not the absences: a pupil in the class on that day is listed
    // with all absences of that attendance, earlier and later ones too. Imported absences drop
    // out, having no attendance and so no class.
    return AbsenceRows(context, ClassAbsenceFields(),
                       QStringLiteral("t.class_id = :class AND t.start_date < :next "
                                      "AND (t.end_date IS NULL OR t.end_date >= :day) "
                                      "ORDER BY p.name, a.start_date, a.school_absence_id"),
                       bindings);
}

// The classes the session's unit keeps at the school in the school year of the day, by name.
QCborArray GetSchoolAbsenceClasses(CallContext& context, int schoolId, const QDate& day)
{
    // Does not go through the shared select, so it needs the unit condition itself. A year counts
    // if it starts before the next day and ends on the day or later, so its first and last days
    // are both included.
    SqlQuery query(context.Db(), QStringLiteral("SELECT k.class_id AS ClassId, k.name AS ClassName FROM school_classes k "
                                                "JOIN school_years y ON y.school_year_id = k.school_year_id "
                                                "WHERE k.address_id = :school AND k.unit_id = :unit AND y.start_date < :next "
                                                "AND y.end_date >= :day ORDER BY k.name, k.class_id"));
    const QVariantHash bindings = DayBindings(day);
    query.Bind(QStringLiteral("school"), schoolId)
        .Bind(QStringLiteral("unit"), context.ScopeUnitId())
        .Bind(QStringLiteral("day"), bindings.value(QStringLiteral("day")))
        .Bind(QStringLiteral("next"), bindings.value(QStringLiteral("next")));
    return RowsResult(query, {IntegerField(kClassId), TextField(kClassName, kNameSize)});
}

// The days of an absence, the first and last included; an open one runs until today, and one
// that has not begun counts its first day.
int AbsenceDays(const QDate& starts, const QDate& ends)
{
    // For an open absence, max keeps the last day from falling before the first when the start is
    // still to come.
    const QDate last = ends.isNull() ? std::max(starts, Today()) : ends;
    // daysTo counts steps between days, hence the one added: 10 to 12 March is 2 steps and 3 days.
    // An open absence that starts tomorrow gives 0 steps and 1 day.
    return int(starts.daysTo(last)) + 1;
}

// One row per school year, in the order of the year's first absence.
FacadeDataSet GetSchoolYearTotals(CallContext& context, int patientId)
{
    // Read oldest first, unlike the lists above, because a year's row is appended when its first
    // absence turns up.
    const FacadeDataSet absences = ReadAbsences(
        context, QStringLiteral("a.patient_id = :patient ORDER BY a.start_date, a.school_absence_id"),
        {{QStringLiteral("patient"), patientId}}, [](SqlQuery& query) { return ExecToDataSet(query, AbsenceFields()); });
    auto totals = std::make_unique<DataSet>();
    totals->AddFieldDef(TextField(kName, kNameSize));
    totals->AddFieldDef(IntegerField(kCount));
    totals->AddFieldDef(IntegerField(kHours));
    for (absences->First(); !absences->Eof(); absences->Next()) {
        const QString year = absences->FieldByName(kSchoolYear).AsString();
        // Locate makes the year's row current if there is one, so Edit then works on that row.
        // Otherwise a row is appended with its count at 0, ready to be added to.
        if (!totals->Locate(kName, year)) {
            totals->Append();
            totals->FieldByName(kName).SetAsString(year);
            totals->FieldByName(kCount).SetAsInteger(0);
        } else {
            totals->Edit();
        }
        const QDate starts = absences->FieldByName(kStartDate).AsDateTime().date();
        const Field& ends = absences->FieldByName(kEndDate);
        Field& count = totals->FieldByName(kCount);
        // The count is of days absent, not of absences: one of 3 days and one of 1 day in the same
        // year make 4.
        count.SetAsInteger(count.AsInteger() + AbsenceDays(starts, ends.IsNull() ? QDate() : ends.AsDateTime().date()));
        // An absence without hours leaves the sum untouched, so a year in which none has hours
        // never gets a value written here.
        if (const Field& hours = absences->FieldByName(kHours); !hours.IsNull()) {
            Field& sum = totals->FieldByName(kHours);
            sum.SetAsInteger(sum.AsInteger() + hours.AsInteger());
        }
        totals->Post();
    }
    totals->First();
    return totals;
}

QCborArray GetAbsencesByStartDate(CallContext& context, int said, const QDate& starts)
{
    // The query below looks only at the attendance id, so this call is what keeps other units'
    // absences out.
    RequireAttendance(context, said);
    // Uses the same day range as RequireStartOnce, so a client can find out before saving which
    // absences already start on that day.
    SqlQuery query(context.Db(), QStringLiteral("SELECT school_absence_id AS SchoolAbsenceId, start_date AS StartDate "
                                                "FROM school_absences WHERE attendance_id = :said AND start_date >= :day "
                                                "AND start_date < :next ORDER BY school_absence_id"));
    const QVariantHash bindings = DayBindings(starts);
    query.Bind(QStringLiteral("said"), said)
        .Bind(QStringLiteral("day"), bindings.value(QStringLiteral("day")))
        .Bind(QStringLiteral("next"), bindings.value(QStringLiteral("next")));
    return RowsResult(query, {IntegerField(kSchoolAbsenceId), DateTimeField(kStartDate)});
}

// absence_terms decides which terms belong to the list and in what order; the names come from
// terms, so a renamed term shows its new name here.
QCborArray Terms(CallContext& context, TermList list)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName FROM absence_terms l "
                                                "JOIN terms t ON t.term_id = l.term_id WHERE l.list = :list "
                                                "ORDER BY l.sort_order, t.term_id"));
    query.Bind(QStringLiteral("list"), int(list));
    return RowsResult(query, {IntegerField(kTermId), TextField(kTermName, 200)});
}

} // namespace

void RegisterAbsenceFacade(Dispatcher& dispatcher)
{
    namespace facade = AbsenceFacade;
    // The qualified name is the operation the client calls; the plain one is the function above.
    // The two do not clash because only the Fields namespace was opened.
    dispatcher.Register(facade::GetClassAbsences, FacadeCaller::UnitData, GetClassAbsences);
    dispatcher.Register(facade::NewAbsence, FacadeCaller::UnitData, NewAbsence);
    dispatcher.Register(facade::GetAbsencesByStartDate, FacadeCaller::UnitData, GetAbsencesByStartDate);
    dispatcher.Register(facade::GetPatientAbsences, FacadeCaller::UnitData, GetPatientAbsences);
    dispatcher.Register(facade::SaveAbsence, FacadeCaller::UnitData, SaveAbsence);
    dispatcher.Register(facade::DeleteAbsence, FacadeCaller::UnitData, DeleteAbsence);
    // Both term operations share Terms, so a lambda fixes the list. Terms does not ask for the
    // session's unit, unlike the reads of absences.
    dispatcher.Register(facade::GetCauseTerms, FacadeCaller::AnyUser,
                        [](CallContext& context) { return Terms(context, TermList::Causes); });
    dispatcher.Register(facade::GetReportedByTerms, FacadeCaller::AnyUser,
                        [](CallContext& context) { return Terms(context, TermList::Reporters); });
    dispatcher.Register(facade::GetSchoolAbsenceClasses, FacadeCaller::UnitData, GetSchoolAbsenceClasses);
    dispatcher.Register(facade::GetPatientAbsenceList, FacadeCaller::UnitData, GetPatientAbsenceList);
    dispatcher.Register(facade::GetSchoolYearTotals, FacadeCaller::UnitData, GetSchoolYearTotals);
    dispatcher.Register(facade::GetAbsence, FacadeCaller::UnitData, GetAbsence);
}

} // namespace qor
