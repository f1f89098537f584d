/*
 * Supplies the tests with a server that has the class admin schema and facades, and with rows to
 * work on. SchoolRows writes directly to the tables and records each new id under its name, so
 * later rows can refer to a school, year, person or patient by name through Id. That makes the
 * order of calls matter: a row must be added before another one names it. ClassAdminWorld uses
 * SchoolRows to build a small fixed school for each test.
 */
#include "ClassAdminServer.h"

#include "AddressFacadeOperations.h"
#include "AddressSchema.h"
#include "ClassAdminFacadeOperations.h"
#include "ClassAdminSchema.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "GetPatientFacadeOperations.h"
#include "PatientSchema.h"
#include "ReportSchema.h"
#include "SqlQuery.h"
#include "TestPatients.h"
#include "TermSchema.h"

namespace qor::test {

// The helpers below write plain SQL, so a table they use must be created by one of these lists; a
// helper for a new table needs its migrations added here.
QList<Migration> ClassAdminServer::Migrations() const
{
    return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + ReportMigrations() +
           ClassAdminMigrations() + DataRowHeadMigrations() + OutboxMigrations() + AddressMigrations() + SchoolMigrations();
}

// A test that calls a further facade has to register it as well, on top of these.
void ClassAdminServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterClassAdminFacade(dispatcher);
    RegisterFrameSetFacade(dispatcher);
    RegisterGetPatientFacade(dispatcher);
    RegisterAddressFacade(dispatcher);
}

// Adds an address with its persons and, if asked, makes it a school. The school row shares the
// address id, so the id recorded under the name serves for both.
int SchoolRows::AddAddress(const QString& name, const QStringList& persons, bool school)
{
    const int addressId = SqlQuery(m_database, QStringLiteral("INSERT INTO addresses (name) VALUES (:name) RETURNING address_id"))
                              .Bind(QStringLiteral("name"), name)
                              .ExecScalar()
                              .toInt();
    // One map holds the ids of addresses, persons, years, patients and classes alike, so names
    // should differ across all of them; 3A at two schools would share a key.
    m_ids.insert(name, addressId);
    if (school)
        SqlQuery(m_database, QStringLiteral("INSERT INTO schools (address_id, active) VALUES (:id, TRUE)"))
            .Bind(QStringLiteral("id"), addressId)
            .Exec();
    for (const QString& person : persons)
        m_ids.insert(person, SqlQuery(m_database, QStringLiteral("INSERT INTO address_persons (address_id, name, title) "
                                                                 "VALUES (:address, :name, 'Lärare') RETURNING person_id"))
                                 .Bind(QStringLiteral("address"), addressId)
                                 .Bind(QStringLiteral("name"), person)
                                 .ExecScalar()
                                 .toInt());
    return addressId;
}

// Both days are stored as midnight, so the end is the beginning of the last day and not its close.
int SchoolRows::AddSchoolYear(const QString& name, const QDate& starts, const QDate& ends)
{
    const int id = SqlQuery(m_database, QStringLiteral("INSERT INTO school_years (name, start_date, end_date) "
                                                       "VALUES (:name, :starts, :ends) RETURNING school_year_id"))
                       .Bind(QStringLiteral("name"), name)
                       .Bind(QStringLiteral("starts"), starts.startOfDay())
                       .Bind(QStringLiteral("ends"), ends.startOfDay())
                       .ExecScalar()
                       .toInt();
    m_ids.insert(name, id);
    return id;
}

int SchoolRows::AddPatient(const QString& name, const QString& sex)
{
    // The code number ends in the count of names recorded so far, padded to five digits: with five
    // names it is 201603100005, with six 201603100006. Numbers differ as long as each patient has
    // a new name, since a repeated name may not raise the count.
    const int id = AddTestPatient(m_database,
                                  {.name = name,
                                   .codeNumber = QStringLiteral("2016031%1").arg(m_ids.size(), 5, 10, QLatin1Char('0')),
                                   .codeNumberType = QStringLiteral("C"),
                                   .birthDate = QDate(2016, 3, 1),
                                   .sex = sex,
                                   .created = QDate(2025, 1, 1).startOfDay()});
    m_ids.insert(name, id);
    return id;
}

// The unit is given directly and no session is involved, so a class can be set up for any unit.
// The school and the year must have been added before.
int SchoolRows::AddClass(int unitId, const QString& name, const QString& school, const QString& schoolYear)
{
    const int id = SqlQuery(m_database, QStringLiteral("INSERT INTO school_classes (unit_id, name, address_id, school_year_id) "
                                                       "VALUES (:unit, :name, :school, :year) RETURNING class_id"))
                       .Bind(QStringLiteral("unit"), unitId)
                       .Bind(QStringLiteral("name"), name)
                       .Bind(QStringLiteral("school"), Id(school))
                       .Bind(QStringLiteral("year"), Id(schoolYear))
                       .ExecScalar()
                       .toInt();
    m_ids.insert(name, id);
    return id;
}

int SchoolRows::AddAttendance(const QString& patient, int classId, const QDate& starts, const QDate& ends)
{
    // Selecting from the class copies its name into the attendance at this moment, so a later
    // change of the class name does not reach the row by itself. If no class has the id, the
    // select is empty and nothing is inserted.
    return SqlQuery(m_database, QStringLiteral("INSERT INTO school_attendance (patient_id, class_id, class_name, start_date, "
                                               "end_date) SELECT :patient, class_id, name, :starts, :ends FROM school_classes "
                                               "WHERE class_id = :class RETURNING attendance_id"))
        .Bind(QStringLiteral("patient"), Id(patient))
        .Bind(QStringLiteral("class"), classId)
        .Bind(QStringLiteral("starts"), starts.startOfDay())
        .Bind(QStringLiteral("ends"), ends.startOfDay())
        .ExecScalar()
        .toInt();
}

// An invalid end is bound as null and gives an open period. The facade's checks do not run here,
// so a period it would refuse can be tried against the table.
int SchoolRows::AddMentor(const QString& patient, const QString& person, const QDate& starts, const QDate& ends)
{
    return SqlQuery(m_database, QStringLiteral("INSERT INTO school_pupil_mentors (patient_id, person_id, start_date, end_date) "
                                               "VALUES (:patient, :person, :starts, :ends) RETURNING school_pupil_mentor_id"))
        .Bind(QStringLiteral("patient"), Id(patient))
        .Bind(QStringLiteral("person"), Id(person))
        .Bind(QStringLiteral("starts"), starts.startOfDay())
        .Bind(QStringLiteral("ends"), ends.isValid() ? QVariant(ends.startOfDay()) : QVariant())
        .ExecScalar()
        .toInt();
}

// Nothing is recorded under a name, because a contact is found by its class and person.
void SchoolRows::AddContact(int classId, const QString& person, const QString& description)
{
    SqlQuery(m_database, QStringLiteral("INSERT INTO class_contacts (class_id, person_id, description) "
                                        "VALUES (:class, :person, :description)"))
        .Bind(QStringLiteral("class"), classId)
        .Bind(QStringLiteral("person"), Id(person))
        .Bind(QStringLiteral("description"), description)
        .Exec();
}

void ClassAdminWorld::SetUp()
{
    CasebookWorld::SetUp();
    // The base may have skipped the test; the rows below need its database.
    if (IsSkipped())
        return;
    // Made anew for each test, so names and ids of an earlier test are not carried over.
    m_rows = std::make_unique<SchoolRows>(Db());
    m_rows->AddAddress(QStringLiteral("Ekskolan"), {QStringLiteral("Lena Lind"), QStringLiteral("Olle Ek")});
    // A year without classes, against which a filter on the school year can be seen to work.
    m_rows->AddSchoolYear(QStringLiteral("2024/25"), {2024, 8, 15}, {2025, 6, 13});
    m_rows->AddSchoolYear(QStringLiteral("2025/26"), kYearStart, kYearEnd);
    // Kept in a member for direct use by the tests; Bo's id is reached by name.
    m_alva = m_rows->AddPatient(QStringLiteral("Alva"));
    m_rows->AddPatient(QStringLiteral("Bo"), QStringLiteral("M"));
    m_class3A = m_rows->AddClass(m_norrby, QStringLiteral("3A"), QStringLiteral("Ekskolan"), QStringLiteral("2025/26"));
    m_class3B = m_rows->AddClass(m_norrby, QStringLiteral("3B"), QStringLiteral("Ekskolan"), QStringLiteral("2025/26"));
    // One pupil in each class, so a result that mixes up 3A and 3B shows at once.
    m_rows->AddAttendance(QStringLiteral("Alva"), m_class3A, kYearStart, kYearEnd);
    m_rows->AddAttendance(QStringLiteral("Bo"), m_class3B, kYearStart, kYearEnd);
    // Lena Lind is both Alva's mentor and a contact of Alva's class, while Bo has no mentor and 3B
    // no contact.
    m_rows->AddMentor(QStringLiteral("Alva"), QStringLiteral("Lena Lind"), kYearStart, kYearEnd);
    m_rows->AddContact(m_class3A, QStringLiteral("Lena Lind"), QStringLiteral("Form teacher"));
}

} // namespace qor::test
