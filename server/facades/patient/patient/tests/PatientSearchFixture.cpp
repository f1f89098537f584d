#include "PatientSearchFixture.h"

#include "DataSet.h"
#include "TestPatients.h"

#include <QDateTime>

namespace qor::test {

void PatientSearchTest::SetUp()
{
    LookupFacadeTest::SetUp();
    if (IsSkipped())
        return;
    CoreRows rows = Rows();
    m_unit = rows.AddUnit("Vårdcentralen Åby");
    m_otherUnit = rows.AddUnit("Helsestasjonen Ørje");
    const int user = rows.AddUser({"astrid", "pw"});
    rows.AddUserData(user, "Astrid Lindqvist");
    rows.AddMembership(user, m_unit);
    m_ticket = OpenSession(user, m_unit);
}

int PatientSearchTest::AddPerson(const QString& name, const QString& codeNumber, const QDate& birthDate)
{
    return AddTestPatient(Db(), {.name = name, .codeNumber = codeNumber, .codeNumberType = "C", .birthDate = birthDate});
}

void PatientSearchTest::AddHistoryCodeNumber(int patientId, const QString& codeNumber)
{
    AddTestCodeNumber(Db(), patientId, codeNumber, kTestPatientCreated);
}

QList<int> PatientIds(DataSet& rows)
{
    QList<int> ids;
    for (rows.First(); !rows.Eof(); rows.Next())
        ids.append(rows.FieldByName("PatientID").AsInteger());
    return ids;
}

} // namespace qor::test
