/*
 * Builds the world the absence tests run in and gives them shortcuts for writing and reading
 * absences. SetUp inserts its rows by SQL, since RegisterFacades offers the absence facade alone,
 * and keeps the ids in members for the tests. The order of the inserts matters: classes need the
 * ids of their school and year, attendances those of their pupil and class. Absences then go in
 * through the facade with SaveNew, or past it with AddImportedAbsence.
 */
#include "AbsenceServer.h"

#include "AbsenceFacade.h"
#include "AbsenceFacadeOperations.h"
#include "AbsenceSchema.h"
#include "ClassAdminSchema.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "AddressSchema.h"
#include "DataRowMsgOut.h"
#include "PatientSchema.h"
#include "ReportSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPatients.h"

namespace qor::test {

using namespace AbsenceFacade;
using namespace AbsenceFacade::Fields;

QList<Migration> AbsenceServer::Migrations() const
{
    return CoreMigrations() + TermMigrations() + PatientMigrations() + ReportMigrations() + ClassAdminMigrations() +
           DataRowHeadMigrations() + OutboxMigrations() + AddressMigrations() + SchoolMigrations() + AbsenceMigrations();
}

void AbsenceServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterAbsenceFacade(dispatcher);
}

void AbsenceWorld::SetUp()
{
    CasebookWorld::SetUp();
    // A skip in the base SetUp only returns from that function, so without this check the inserts
    // would run against a world that was not set up.
    if (IsSkipped())
        return;
    const int year = Insert(QStringLiteral("INSERT INTO school_years (name, start_date, end_date) VALUES (:name, :starts, :ends) "
                                           "RETURNING school_year_id"),
                            {{QStringLiteral("name"), QStringLiteral("2024/25")},
                             {QStringLiteral("starts"), kYearStarts.startOfDay()},
                             {QStringLiteral("ends"), kYearEnds.startOfDay()}});
    m_norrbyskolan = AddSchool(QStringLiteral("Norrbyskolan"));
    m_soderskolan = AddSchool(QStringLiteral("Söderskolan"));
    // The unit given here decides who may see the absences of a class: m_norrby for Anna,
    // m_soderby for Bo.
    m_class3B = AddClass(m_norrby, m_norrbyskolan, year, QStringLiteral("3B"));
    m_class4A = AddClass(m_norrby, m_norrbyskolan, year, QStringLiteral("4A"));
    m_class5C = AddClass(m_soderby, m_soderskolan, year, QStringLiteral("5C"));
    m_bjorn = AddPupil(QStringLiteral("Björn Lindqvist"), QStringLiteral("201509014419"));
    m_alva = AddPupil(QStringLiteral("Alva Berg"), QStringLiteral("201503022387"));
    m_clara = AddPupil(QStringLiteral("Clara Ek"), QStringLiteral("201411302390"));
    m_bjornIn3B = AddAttendance(m_bjorn, m_class3B, kYearStarts, kYearEnds);
    m_alvaIn3B = AddAttendance(m_alva, m_class3B, kYearStarts, kYearEnds);
    m_claraIn5C = AddAttendance(m_clara, m_class5C, kYearStarts, kYearEnds);
    // List 1 holds the causes, list 2 the reporters.
    m_illness = AddTerm(1, QStringLiteral("Illness"), 1);
    m_dentist = AddTerm(1, QStringLiteral("Dentist"), 2);
    m_parent = AddTerm(2, QStringLiteral("Parent"), 1);
}

// Runs an INSERT that ends in RETURNING and gives back the new id. Binding goes by name, so the
// hash's arbitrary order does no harm. A result that is no number becomes 0, the value the id
// members start with.
int AbsenceWorld::Insert(const QString& statement, const QVariantHash& bindings)
{
    SqlQuery query(Db(), statement);
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
    return query.ExecScalar().toInt();
}

int AbsenceWorld::AddSchool(const QString& name)
{
    // A school is an address with a row in schools beside it; both share address_id, so that is
    // the id returned and the one AddClass stores.
    const int addressId = Insert(QStringLiteral("INSERT INTO addresses (name) VALUES (:name) RETURNING address_id"),
                                 {{QStringLiteral("name"), name}});
    SqlQuery(Db(), QStringLiteral("INSERT INTO schools (address_id, active) VALUES (:id, :active)"))
        .Bind(QStringLiteral("id"), addressId)
        .Bind(QStringLiteral("active"), true)
        .Exec();
    return addressId;
}

int AbsenceWorld::AddClass(int unitId, int schoolId, int schoolYearId, const QString& name)
{
    return Insert(QStringLiteral("INSERT INTO school_classes (unit_id, name, address_id, school_year_id) "
                                 "VALUES (:unit, :name, :school, :year) RETURNING class_id"),
                  {{QStringLiteral("unit"), unitId},
                   {QStringLiteral("name"), name},
                   {QStringLiteral("school"), schoolId},
                   {QStringLiteral("year"), schoolYearId}});
}

int AbsenceWorld::AddPupil(const QString& name, const QString& codeNumber)
{
    return AddTestPatient(Db(), {.name = name,
                                 .codeNumber = codeNumber,
                                 .codeNumberType = QStringLiteral("C"),
                                 .created = QDateTime(kYearStarts, QTime(8, 0))});
}

int AbsenceWorld::AddAttendance(int patientId, int classId, const QDate& starts, const QDate& ends)
{
    return Insert(QStringLiteral("INSERT INTO school_attendance (patient_id, class_id, start_date, end_date) "
                                 "VALUES (:pupil, :class, :starts, :ends) RETURNING attendance_id"),
                  {{QStringLiteral("pupil"), patientId},
                   {QStringLiteral("class"), classId},
                   {QStringLiteral("starts"), starts.startOfDay()},
                   {QStringLiteral("ends"), ends.startOfDay()}});
}

int AbsenceWorld::AddTerm(int list, const QString& name, int order)
{
    // The term itself comes first because its list entry needs the new id; sort_order sets its
    // place in GetCauseTerms or GetReportedByTerms.
    const int termId = Insert(QStringLiteral("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id"),
                              {{QStringLiteral("name"), name}});
    SqlQuery(Db(), QStringLiteral("INSERT INTO absence_terms (list, term_id, sort_order) VALUES (:list, :term, :order)"))
        .Bind(QStringLiteral("list"), list)
        .Bind(QStringLiteral("term"), termId)
        .Bind(QStringLiteral("order"), order)
        .Exec();
    return termId;
}

int AbsenceWorld::AddImportedAbsence(int patientId, const QDate& starts, const QString& schoolYear)
{
    // Written past the facade, which refuses changes to such rows. No attendance is set, and year,
    // class and school are plain texts. :starts fills both dates, so 2024-05-02 gives a span of
    // 2024-05-02..2024-05-02, and no hours are given.
    return Insert(QStringLiteral("INSERT INTO school_absences (patient_id, start_date, end_date, cause_text, "
                                 "school_year_name, class_name, school_name) VALUES (:pupil, :starts, :starts, :cause, "
                                 ":year, :class, :school) "
                                 "RETURNING school_absence_id"),
                  {{QStringLiteral("pupil"), patientId},
                   {QStringLiteral("starts"), starts.startOfDay()},
                   {QStringLiteral("cause"), QStringLiteral("Illness")},
                   {QStringLiteral("year"), schoolYear},
                   {QStringLiteral("class"), QStringLiteral("2A")},
                   {QStringLiteral("school"), QStringLiteral("Ekbackens skola")}});
}

int AbsenceWorld::SaveNew(const FacadeSession& session, const AbsenceValues& values)
{
    const FacadeDataSet row = FacadeProxy::Call(session, NewAbsence);
    row->Append();
    // Set even when 0, so that the test of a missing attendance reaches the facade's own check.
    row->FieldByName(kSaid).SetAsInteger(values.said);
    row->FieldByName(kStartDate).SetAsDateTime(values.starts.startOfDay());
    // Optional values are written only when present: an end date left unset keeps the absence
    // open, and 0 hours is a value, unlike -1.
    if (values.ends.isValid())
        row->FieldByName(kEndDate).SetAsDateTime(values.ends.startOfDay());
    if (values.hours >= 0)
        row->FieldByName(kHours).SetAsInteger(values.hours);
    if (values.cause > 0) {
        row->FieldByName(kCause).SetAsInteger(values.cause);
        // Any cause but m_illness gets the text Dentist, also the m_parent that one refused case
        // sends.
        row->FieldByName(kCauseText)
            .SetAsString(values.cause == m_illness ? QStringLiteral("Illness") : QStringLiteral("Dentist"));
    }
    row->FieldByName(QStringLiteral("comment")).SetAsString(values.comment);
    row->Post();
    return FacadeProxy::Call(session, SaveAbsence, *row);
}

std::unique_ptr<DataSet> AbsenceWorld::Absence(int absenceId)
{
    // Read as Anna, so her unit's view applies: absences of Norrby and imported ones are found.
    FacadeDataSet row = FacadeProxy::Call(Anna(), GetAbsence, absenceId);
    row->First();
    return row;
}

} // namespace qor::test
