#include "CallContext.h"
#include "ClassAdminAccess.h"
#include "ClassAdminFacade.h"
#include "ClassAdminOperationGroups.h"
#include "ClassAdminRows.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "SqlQuery.h"
#include "StoreError.h"

namespace qor {

namespace {

using namespace ClassAdminFacade;
using namespace ClassAdminFacade::Fields;
using namespace FieldDefBuilders;

// The bindings :dayStart and :dayEnd of the day.
QVariantHash DayBindings(const QDate& day)
{
    return {{QStringLiteral("dayStart"), day.startOfDay()}, {QStringLiteral("dayEnd"), day.endOfDay()}};
}

const auto kOnTheDay = QStringLiteral(" AND a.start_date <= :dayEnd AND a.end_date >= :dayStart");

// Attendances, with the class, school year and school, and the pupil and his address.

const auto kSelectAttendances = QStringLiteral(
    "SELECT a.attendance_id AS SAID, a.patient_id AS PatientId, a.class_id AS ClassId, a.start_date AS StartDate, "
    "a.end_date AS EndDate, a.grade AS Grade, c.name AS Name, s.name AS AddressName, y.name AS SchoolYearName, "
    "p.name AS PatientName, p.code_number AS CodeNumber, p.code_number_type AS CodeNumberType, p.sex AS Sex, "
    "p.birth_date AS BirthDate, s.name AS SchoolName, c.name AS ClassName, p.address1 AS Address1, "
    "p.zip_code AS ZipCode, p.city AS City FROM school_attendance a "
    "JOIN school_classes c ON c.class_id = a.class_id JOIN patients p ON p.patient_id = a.patient_id "
    "LEFT JOIN school_years y ON y.school_year_id = c.school_year_id "
    "LEFT JOIN addresses s ON s.address_id = c.address_id");

// The patient's attendances in classes of the caller's units; 0 for every school year.
FacadeDataSet PupilAttendances(CallContext& context, int patientId, int schoolYearId)
{
    QVariantHash bindings = {{QStringLiteral("patient"), patientId}, {QStringLiteral("caller"), CallerBinding(context)}};
    QString where = QStringLiteral(" WHERE a.patient_id = :patient AND ") + CallerUnitsClause(QStringLiteral("c.unit_id"));
    if (schoolYearId != 0) {
        where += QStringLiteral(" AND c.school_year_id = :year");
        bindings.insert(QStringLiteral("year"), schoolYearId);
    }
    return SelectRows(context, kSelectAttendances + where + QStringLiteral(" ORDER BY a.start_date, a.attendance_id"),
                      AttendanceFields(), bindings);
}

const auto kSelectClassPupils = QStringLiteral(
    "SELECT a.attendance_id AS SAID, a.patient_id AS PatientId, a.class_id AS ClassId, a.start_date AS StartDate, "
    "a.end_date AS EndDate, a.grade AS Grade, p.name AS Name, p.sex AS Sex, p.code_number AS CodeNumber, "
    "p.code_number_type AS CodeNumberType, p.birth_date AS BirthDate FROM school_attendance a "
    "JOIN patients p ON p.patient_id = a.patient_id");

// The pupils attending on the day; every pupil the class had for no day.
FacadeDataSet ClassPupils(CallContext& context, int classId, const QDateTime& date, bool changedOnly)
{
    RequireClassReadable(context, classId);
    QVariantHash bindings = {{QStringLiteral("class"), classId}};
    QString where = QStringLiteral(" WHERE a.class_id = :class");
    if (date.isValid()) {
        where += kOnTheDay;
        bindings.insert(DayBindings(date.date()));
    }
    if (changedOnly)
        where += QStringLiteral(" AND a.changed = TRUE");
    return SelectRows(context, kSelectClassPupils + where + QStringLiteral(" ORDER BY p.name, a.attendance_id"),
                      ClassPupilFields(), bindings);
}

QVariant AttendanceClass(const CallContext& context, const QVariant& said)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT class_id FROM school_attendance WHERE attendance_id = :id"))
        .Bind(QStringLiteral("id"), said)
        .ExecScalar();
}

FacadeDataSet Attendance(CallContext& context, int said)
{
    RequireClassReadable(context, AttendanceClass(context, said));
    return SelectRows(context, kSelectAttendances + QStringLiteral(" WHERE a.attendance_id = :id"), AttendanceFields(),
                      {{QStringLiteral("id"), said}});
}

FacadeDataSet NewAttendance(CallContext&)
{
    return NoRowsOf(AttendanceFields());
}

void InsertAttendance(const CallContext& context, const DeltaReader& rows, const DeltaRow& row)
{
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO school_attendance (patient_id, class_id, class_name, start_date, "
                                          "end_date, grade) SELECT :patient, class_id, name, :starts, :ends, :grade "
                                          "FROM school_classes WHERE class_id = :class"))
        .Bind(QStringLiteral("patient"), rows.Value(row, kPatientId))
        .Bind(QStringLiteral("class"), rows.Value(row, kClassId))
        .Bind(QStringLiteral("starts"), rows.Value(row, kStartDate))
        .Bind(QStringLiteral("ends"), rows.Value(row, kEndDate))
        .Bind(QStringLiteral("grade"), rows.Value(row, kGrade).toString().trimmed())
        .Exec();
}

// A changed attendance may move to another class; it keeps its pupil.
void UpdateAttendance(const CallContext& context, const DeltaReader& rows, const DeltaRow& row)
{
    SqlQuery(context.Db(), QStringLiteral("UPDATE school_attendance SET class_id = :class, "
                                          "class_name = (SELECT name FROM school_classes WHERE class_id = :class), "
                                          "start_date = :starts, end_date = :ends, grade = :grade WHERE attendance_id = :id"))
        .Bind(QStringLiteral("class"), rows.Value(row, kClassId))
        .Bind(QStringLiteral("starts"), rows.Value(row, kStartDate))
        .Bind(QStringLiteral("ends"), rows.Value(row, kEndDate))
        .Bind(QStringLiteral("grade"), rows.Value(row, kGrade).toString().trimmed())
        .Bind(QStringLiteral("id"), rows.Original(row, kSAID))
        .Exec();
}

void DeleteAttendance(const CallContext& context, const QVariant& said)
{
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM school_attendance WHERE attendance_id = :id"))
        .Bind(QStringLiteral("id"), said)
        .Exec();
}

void CheckAttendance(const CallContext& context, const DeltaReader& rows, const DeltaRow& row)
{
    RequireClassAccess(context, rows.Value(row, kClassId));
    RequirePupil(context, rows.Value(row, kPatientId));
    const QVariant starts = rows.Value(row, kStartDate);
    const QVariant ends = rows.Value(row, kEndDate);
    if (!starts.isValid() || !ends.isValid())
        throw FacadeProtocolError(QStringLiteral("An attendance runs from its StartDate to its EndDate"));
    RequireOrderedPeriod(starts, ends);
    if (rows.Value(row, kGrade).toString().trimmed().size() > kGradeSize)
        throw FacadeProtocolError(QStringLiteral("A grade takes %1 characters").arg(kGradeSize));
}

// Inserted, changed and deleted rows; a stored row is checked against the class it was in.
void ApplyAttendances(const CallContext& context, const DataSet& delta)
{
    const DeltaReader rows(delta);
    for (const DeltaRow& row : RowsToCheck(context, rows)) {
        if (row.status != RowStatus::New) {
            const QVariant said = rows.Original(row, kSAID);
            const QVariant storedClass = AttendanceClass(context, said);
            if (storedClass.isNull())
                throw ConcurrencyError(QStringLiteral("The attendance was deleted meanwhile"));
            RequireClassAccess(context, storedClass);
            if (row.status == RowStatus::Deleted) {
                DeleteAttendance(context, said);
                continue;
            }
            if (rows.Value(row, kPatientId) != rows.Original(row, kPatientId))
                throw FacadeProtocolError(QStringLiteral("A stored attendance keeps its pupil"));
        }
        CheckAttendance(context, rows, row);
        if (row.status == RowStatus::New)
            InsertAttendance(context, rows, row);
        else
            UpdateAttendance(context, rows, row);
    }
}

int SaveAttendances(CallContext& context, const FacadeDataSet& delta)
{
    ApplyAttendances(context, *delta);
    return 1;
}

void DeleteAttendances(CallContext& context, const FacadeDataSet& delta)
{
    for (const DeltaRow& row : delta->DeltaRows())
        if (row.status != RowStatus::Deleted)
            throw FacadeProtocolError(QStringLiteral("DeletePupilAttendance takes deleted rows only"));
    ApplyAttendances(context, *delta);
}

// The pupil's history and one attendance's summary: class, school and its district.

const auto kSelectSummaries = QStringLiteral(
    "SELECT a.attendance_id AS SAID, a.start_date AS StartDate, a.end_date AS EndDate, c.name AS Class, "
    "s.name AS School, s.district AS District, a.grade AS Grade FROM school_attendance a "
    "JOIN school_classes c ON c.class_id = a.class_id LEFT JOIN addresses s ON s.address_id = c.address_id");

QList<FieldDef> SummaryFields()
{
    return {Integer(kSAID),     Moment(kStartDate),   Moment(kEndDate),        Text(kClass, kNameSize),
            Text(kSchool, 200), Text(kDistrict, 100), Text(kGrade, kGradeSize)};
}

FacadeDataSet AttendanceHistory(CallContext& context, int patientId)
{
    return SelectRows(context,
                      kSelectSummaries + QStringLiteral(" WHERE a.patient_id = :patient AND ") +
                          CallerUnitsClause(QStringLiteral("c.unit_id")) +
                          QStringLiteral(" ORDER BY a.start_date DESC, a.attendance_id DESC"),
                      SummaryFields(),
                      {{QStringLiteral("patient"), patientId}, {QStringLiteral("caller"), CallerBinding(context)}});
}

FacadeDataSet AttendanceSummary(CallContext& context, int said)
{
    RequireClassReadable(context, AttendanceClass(context, said));
    return SelectRows(context, kSelectSummaries + QStringLiteral(" WHERE a.attendance_id = :id"), SummaryFields(),
                      {{QStringLiteral("id"), said}});
}

FacadeDataSet PupilDetails(CallContext& context, int patientId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT code_number_type AS CodeNumberType, code_number AS CodeNumber, "
                                     "birth_date AS BirthDate, address1 AS Address1, zip_code AS ZipCode, city AS City, "
                                     "country AS Country, fd_user_id AS FDUserID, fd_unit_id AS FDUnitID, "
                                     "fd_status AS FDStatus, sex AS Sex, name AS Name, home_phone AS HomePhone "
                                     "FROM patients WHERE patient_id = :patient"),
                      {Text(kCodeNumberType, 10), Text(kCodeNumber, 40), Moment(kBirthDate), Text(kAddress1, 200),
                       Text(kZipCode, 20), Text(kCity, 100), Text(QStringLiteral("Country"), 100),
                       Integer(QStringLiteral("FDUserID")), Integer(QStringLiteral("FDUnitID")),
                       Integer(QStringLiteral("FDStatus")), Text(kSex, 10), Text(kName, 200),
                       Text(QStringLiteral("HomePhone"), 40)},
                      {{QStringLiteral("patient"), patientId}});
}

// The classes of the caller's units that a class id (0: any), school and school year choose:
// a WHERE clause on the class alias c, and its bindings.
struct ChosenClasses {
    QString where;
    QVariantHash bindings;
};

ChosenClasses ChooseClasses(const CallContext& context, int classId, int schoolId, int schoolYearId)
{
    ChosenClasses chosen{QStringLiteral(" WHERE ") + CallerUnitsClause(QStringLiteral("c.unit_id")),
                         {{QStringLiteral("caller"), CallerBinding(context)}}};
    if (classId != 0) {
        chosen.where += QStringLiteral(" AND c.class_id = :class");
        chosen.bindings.insert(QStringLiteral("class"), classId);
        return chosen;
    }
    chosen.where += QStringLiteral(" AND c.address_id = :school AND c.school_year_id = :year");
    chosen.bindings.insert(QStringLiteral("school"), schoolId);
    chosen.bindings.insert(QStringLiteral("year"), schoolYearId);
    return chosen;
}

void ResetChangeMarks(CallContext& context, int classId, int schoolId, int schoolYearId)
{
    if (classId != 0)
        RequireClassAccess(context, classId);
    const ChosenClasses chosen = ChooseClasses(context, classId, schoolId, schoolYearId);
    SqlQuery reset(context.Db(), QStringLiteral("UPDATE school_attendance SET changed = FALSE WHERE class_id IN "
                                                "(SELECT c.class_id FROM school_classes c") +
                                     chosen.where + QLatin1Char(')'));
    for (auto binding = chosen.bindings.cbegin(); binding != chosen.bindings.cend(); ++binding)
        reset.Bind(binding.key(), binding.value());
    reset.Exec();
}

FacadeDataSet PupilCount(CallContext& context, int classId, int schoolId, int schoolYearId, const QDateTime& date,
                         bool changedOnly)
{
    ChosenClasses chosen = ChooseClasses(context, classId, schoolId, schoolYearId);
    QString where = chosen.where;
    if (date.isValid()) {
        where += kOnTheDay;
        chosen.bindings.insert(DayBindings(date.date()));
    }
    if (changedOnly)
        where += QStringLiteral(" AND a.changed = TRUE");
    return SelectRows(context,
                      QStringLiteral("SELECT COUNT(*) AS NumberOfPupils FROM school_attendance a "
                                     "JOIN school_classes c ON c.class_id = a.class_id") +
                          where,
                      {Integer(kNumberOfPupils)}, chosen.bindings);
}

// Mentor periods.

const EditableTable& MentorsTable()
{
    static const EditableTable table = {QStringLiteral("school_pupil_mentors"),
                                        {
                                            {QStringLiteral("school_pupil_mentor_id"), Integer(kSchoolPupilMentorId)},
                                            {QStringLiteral("patient_id"), Integer(kPatientId)},
                                            {QStringLiteral("person_id"), Integer(kPersonId), {}, true},
                                            {QStringLiteral("start_date"), Moment(kStartDate), {}, true},
                                            {QStringLiteral("end_date"), Moment(kEndDate)},
                                            {QStringLiteral("comment"), Memo(kComment), QString()},
                                        },
                                        QStringLiteral("patient_id"),
                                        QStringLiteral("patients (patient_id)")};
    return table;
}

const auto kSelectMentors = QStringLiteral(
    "SELECT m.school_pupil_mentor_id AS SchoolPupilMentorId, m.patient_id AS PatientId, m.person_id AS PersonId, "
    "m.start_date AS StartDate, m.end_date AS EndDate, m.comment AS Comment, p.name AS Name "
    "FROM school_pupil_mentors m JOIN address_persons p ON p.person_id = m.person_id");

const auto kMentorKey = QStringLiteral(
    " WHERE m.patient_id = :patient AND m.person_id = :person AND m.start_date >= :dayStart AND m.start_date <= :dayEnd");

FacadeDataSet Mentor(CallContext& context, int patientId, int personId, const QDateTime& startDate)
{
    RequirePupilOfCaller(context, patientId);
    QVariantHash bindings = DayBindings(startDate.date());
    bindings.insert(QStringLiteral("patient"), patientId);
    bindings.insert(QStringLiteral("person"), personId);
    return SelectRows(context, kSelectMentors + kMentorKey, PupilMentorFields(), bindings);
}

FacadeDataSet Mentors(CallContext& context, int patientId)
{
    RequirePupilOfCaller(context, patientId);
    return SelectRows(context,
                      kSelectMentors + QStringLiteral(" WHERE m.patient_id = :patient ORDER BY m.start_date, m.end_date, "
                                                      "m.school_pupil_mentor_id"),
                      PupilMentorFields(), {{QStringLiteral("patient"), patientId}});
}

FacadeDataSet NewMentor(CallContext&)
{
    return NoRowsOf(PupilMentorFields());
}

// Each pupil is one of the caller's; a kept period has a mentor of the register, starts no later
// than it ends and is the only one of its pupil, mentor and start day.
void CheckMentors(const CallContext& context, const DataSet& delta)
{
    const DeltaReader rows(delta);
    for (const DeltaRow& row : RowsToCheck(context, rows)) {
        RequirePupilOfCaller(context, rows.Original(row, kPatientId));
        if (row.status == RowStatus::Deleted)
            continue;
        RequirePerson(context, rows.Value(row, kPersonId));
        const QVariant starts = rows.Value(row, kStartDate);
        if (!starts.isValid())
            throw FacadeProtocolError(QStringLiteral("A mentor period has its StartDate"));
        RequireOrderedPeriod(starts, rows.Value(row, kEndDate));
        QVariantHash bindings = DayBindings(starts.toDateTime().date());
        bindings.insert(QStringLiteral("patient"), rows.Value(row, kPatientId));
        bindings.insert(QStringLiteral("person"), rows.Value(row, kPersonId));
        const auto same = SelectRows(context, kSelectMentors + kMentorKey, PupilMentorFields(), bindings);
        for (same->First(); !same->Eof(); same->Next())
            if (row.status == RowStatus::New ||
                same->FieldByName(kSchoolPupilMentorId).AsInteger() != rows.Original(row, kSchoolPupilMentorId).toInt())
                throw FacadeError(kMentorPeriodExistsCode);
    }
}

int SaveMentors(CallContext& context, const FacadeDataSet& delta)
{
    CheckMentors(context, *delta);
    ApplyEditedRows(context.Db(), MentorsTable(), *delta);
    return 1;
}

void DeleteMentors(CallContext& context, const FacadeDataSet& delta)
{
    for (const DeltaRow& row : delta->DeltaRows())
        if (row.status != RowStatus::Deleted)
            throw FacadeProtocolError(QStringLiteral("DeletePupilMentor takes deleted rows only"));
    CheckMentors(context, *delta);
    ApplyEditedRows(context.Db(), MentorsTable(), *delta);
}

} // namespace

void RegisterPupilOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(GetPupilAttendances, FacadeCaller::UnitData, PupilAttendances);
    dispatcher.Register(GetClassPupils, FacadeCaller::UnitData, ClassPupils);
    dispatcher.Register(GetPupilAttendance, FacadeCaller::UnitData, Attendance);
    dispatcher.Register(NewPupilAttendance, FacadeCaller::AnyUser, NewAttendance);
    dispatcher.Register(SavePupilAttendances, FacadeCaller::UnitData, SaveAttendances);
    dispatcher.Register(DeletePupilAttendance, FacadeCaller::UnitData, DeleteAttendances);
    dispatcher.Register(GetPupilAttendanceHistory, FacadeCaller::UnitData, AttendanceHistory);
    dispatcher.Register(GetAttendanceSummary, FacadeCaller::UnitData, AttendanceSummary);
    dispatcher.Register(GetPupilDetails, FacadeCaller::AnyUser, PupilDetails);
    dispatcher.Register(ResetChanges, FacadeCaller::UnitData, ResetChangeMarks);
    dispatcher.Register(CountPupils, FacadeCaller::UnitData, PupilCount);
    dispatcher.Register(GetPupilMentor, FacadeCaller::UnitData, Mentor);
    dispatcher.Register(GetPupilMentors, FacadeCaller::UnitData, Mentors);
    dispatcher.Register(NewPupilMentor, FacadeCaller::AnyUser, NewMentor);
    dispatcher.Register(SavePupilMentor, FacadeCaller::UnitData, SaveMentors);
    dispatcher.Register(DeletePupilMentor, FacadeCaller::UnitData, DeleteMentors);
}

} // namespace qor
