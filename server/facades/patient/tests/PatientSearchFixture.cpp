/*
 * Prepares the database that the patient search tests share: two units and a user who has a
 * session in the first and is a member of that one only. The helpers write patients and history
 * code numbers straight into the tables, and PatientIds reduces a result to its ids in row order
 * for comparing.
 */
#include "PatientSearchFixture.h"

#include "DataSet.h"
#include "PatientNameKey.h"

#include <QDateTime>

namespace qor::test {

void PatientSearchTest::SetUp()
{
    LookupFacadeTest::SetUp();
    if (IsSkipped())
        return;
    CoreRows rows = Rows();
    m_unit = rows.AddUnit("Vårdcentralen Åby");
    // The user is not made a member here, which lets tests check that calls for another unit are
    // refused.
    m_otherUnit = rows.AddUnit("Helsestasjonen Ørje");
    const int user = rows.AddUser({"astrid", "pw"});
    rows.AddUserData(user, "Astrid Lindqvist");
    rows.AddMembership(user, m_unit);
    m_ticket = OpenSession(user, m_unit);
}

int PatientSearchTest::AddPerson(const QString& name, const QString& codeNumber, const QDate& birthDate)
{
    // An invalid birth date is written as null. The type and the creation time are the same for
    // each person, so rows differ only in what the test gives.
    const int id = Exec("INSERT INTO patients (name, code_number, code_number_type, birth_date, created) "
                        "VALUES (:name, :code, 'C', :birth, :created) RETURNING patient_id",
                        {{"name", name},
                         {"code", codeNumber},
                         {"birth", birthDate.isValid() ? QVariant(birthDate) : QVariant()},
                         {"created", QDateTime(QDate(2024, 1, 2), QTime(8, 0))}})
                       .toInt();
    StorePatientNameKey(Db(), id, name);
    return id;
}

void PatientSearchTest::AddHistoryCodeNumber(int patientId, const QString& codeNumber)
{
    Exec("INSERT INTO patient_code_numbers (patient_id, code_number, code_number_type, created) "
         "VALUES (:patient, :code, 'C', :created)",
         {{"patient", patientId}, {"code", codeNumber}, {"created", QDateTime(QDate(2024, 1, 2), QTime(8, 0))}});
}

// Goes to the first row itself, wherever the cursor was, and leaves it at the end; a caller that
// reads fields afterwards has to move it again.
QList<int> PatientIds(DataSet& rows)
{
    QList<int> ids;
    for (rows.First(); !rows.Eof(); rows.Next())
        ids.append(rows.FieldByName("PatientID").AsInteger());
    return ids;
}

} // namespace qor::test
