/*
 * Builds the world the class administration tests run in and the short cuts they take through the
 * facade. SetUp writes users, sessions, addresses, school years and pupils straight into the
 * database. Classes and attendances come afterwards through the facade's own New and Save calls,
 * so they pass the code a client would use. The helpers turn names into ids through m_rows, so
 * SetUp has to have filled it first.
 */
#include "ClassAdminServerTest.h"

#include "ServerTestData.h"
#include "SqlQuery.h"

namespace qor::test {

using namespace ClassAdminFacade;
using namespace ClassAdminFacade::Fields;

void ClassAdminServerTest::SetUp()
{
    ClassAdminServer::SetUp();
    // After a skip m_rows stays null, so Id, AddClass and AddAttendance can't be used.
    if (IsSkipped())
        return;
    CoreRows rows(Db());
    const int norrby = rows.AddUnit(QStringLiteral("Norrby"));
    const int elsewhere = rows.AddUnit(QStringLiteral("Elsewhere"));
    m_units = {{QStringLiteral("Norrby"), norrby}, {QStringLiteral("Elsewhere"), elsewhere}};
    const int nurse = rows.AddUser({"nurse", "pw"});
    rows.AddUserData(nurse, QStringLiteral("Nina Nurse"));
    m_nurse = OpenSession(nurse, norrby);
    const int admin = rows.AddUser({"admin", "pw"});
    rows.AddUserData(admin, QStringLiteral("Ada Admin"));
    // Same unit as the nurse, but the session is opened at the system administrator level.
    m_admin = OpenSession(admin, norrby, kSystemAdminLevel);
    const int stranger = rows.AddUser({"stranger", "pw"});
    m_stranger = OpenSession(stranger, elsewhere);

    m_rows = std::make_unique<SchoolRows>(Db());
    m_rows->AddAddress(QStringLiteral("Ekskolan"), {QStringLiteral("Lena Lind"), QStringLiteral("Olle Ek")});
    m_rows->AddAddress(QStringLiteral("Kommunkontoret"), {QStringLiteral("Per Persson")}, false);
    m_rows->AddSchoolYear(QStringLiteral("2024/25"), {2024, 8, 15}, {2025, 6, 13});
    m_rows->AddSchoolYear(QStringLiteral("2025/26"), {2025, 8, 15}, {2026, 6, 12});
    for (const char* pupil : {"Alva", "Bo", "Cid"})
        m_rows->AddPatient(QString::fromLatin1(pupil));
}

// Returns what SaveClass returns. A school or year name that was never added becomes id 0, the
// default of QHash::value, and is sent as such.
int ClassAdminServerTest::AddClass(const FacadeSession& session, const QString& name, const QString& schoolYear,
                                   const QString& school)
{
    auto row = FacadeProxy::Call(session, NewClass);
    row->Append();
    row->FieldByName(kName).SetAsString(name);
    row->FieldByName(kAddressId).SetAsInteger(Id(school));
    row->FieldByName(kSchoolYearId).SetAsInteger(Id(schoolYear));
    row->Post();
    return FacadeProxy::Call(session, SaveClass, *row);
}

int ClassAdminServerTest::AddAttendance(const QString& pupil, int classId, const QDate& starts, const QDate& ends)
{
    auto row = FacadeProxy::Call(Nurse(), NewPupilAttendance);
    row->Append();
    row->FieldByName(kPatientId).SetAsInteger(Id(pupil));
    row->FieldByName(kClassId).SetAsInteger(classId);
    row->FieldByName(kStartDate).SetAsDateTime(starts.startOfDay());
    row->FieldByName(kEndDate).SetAsDateTime(ends.startOfDay());
    row->Post();
    FacadeProxy::Call(Nurse(), SavePupilAttendances, *row);
    // The id is read back as the highest in the table, which holds while the row just saved has
    // the largest id.
    return SqlQuery(Db(), QStringLiteral("SELECT MAX(attendance_id) FROM school_attendance")).ExecScalar().toInt();
}

// Leaves the cursor past the last row; call First before reading rows again.
QStringList ClassAdminServerTest::Texts(DataSet& rows, const QString& field)
{
    QStringList texts;
    for (rows.First(); !rows.Eof(); rows.Next())
        texts << rows.FieldByName(field).AsString();
    return texts;
}

} // namespace qor::test
