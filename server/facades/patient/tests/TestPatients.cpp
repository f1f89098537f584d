/*
 * Inserts patients and code numbers for tests with fixed statements. AddTestPatient names the same
 * columns on each call, so a field that the test leaves out is still bound and does not fall back
 * to the column's default. The id that the insert returns is then used to store the name key.
 */
#include "TestPatients.h"

#include "PatientNameKey.h"
#include "SqlQuery.h"

namespace qor::test {

int AddTestPatient(Database& database, const TestPatient& patient)
{
    // No id becomes an invalid QVariant, which stands for null, and 7 becomes 7. The test is on
    // presence, so an id of 0 would be written as 0.
    const auto optionalId = [](const std::optional<int>& id) { return id ? QVariant(*id) : QVariant(); };
    // The column list and the placeholder list pair up by position and must be changed together:
    // the fourth column, birth_date, takes the fourth placeholder, :birth. Bind goes by name, so
    // the order of the calls below does not matter. RETURNING hands back the new id in the same
    // statement, with no second query.
    const int id =
        SqlQuery(database,
                 QStringLiteral("INSERT INTO patients (name, code_number, code_number_type, birth_date, sex, title, n_mark, "
                                "home_phone, address1, zip_code, city, country, fd_user_id, fd_unit_id, fd_status, "
                                "deceased, deceased_date, interpreter_needed, double_registered, created) VALUES (:name, "
                                ":code, :type, :birth, :sex, :title, :nMark, :phone, :address, :zip, :city, :country, "
                                ":fdUser, :fdUnit, :fdStatus, :deceased, :deceasedDate, :interpreter, :doubleReg, "
                                ":created) RETURNING patient_id"))
            .Bind(QStringLiteral("name"), patient.name)
            .Bind(QStringLiteral("code"), patient.codeNumber)
            .Bind(QStringLiteral("type"), patient.codeNumberType)
            .Bind(QStringLiteral("birth"), patient.birthDate)
            .Bind(QStringLiteral("sex"), patient.sex)
            .Bind(QStringLiteral("title"), patient.title)
            .Bind(QStringLiteral("nMark"), patient.nMark)
            .Bind(QStringLiteral("phone"), patient.homePhone)
            .Bind(QStringLiteral("address"), patient.address1)
            .Bind(QStringLiteral("zip"), patient.zipCode)
            .Bind(QStringLiteral("city"), patient.city)
            .Bind(QStringLiteral("country"), patient.country)
            .Bind(QStringLiteral("fdUser"), optionalId(patient.fdUserId))
            .Bind(QStringLiteral("fdUnit"), optionalId(patient.fdUnitId))
            .Bind(QStringLiteral("fdStatus"), patient.fdStatus)
            .Bind(QStringLiteral("deceased"), patient.deceased)
            .Bind(QStringLiteral("deceasedDate"), patient.deceasedDate)
            .Bind(QStringLiteral("interpreter"), patient.interpreterNeeded)
            .Bind(QStringLiteral("doubleReg"), patient.doubleRegistered)
            .Bind(QStringLiteral("created"), patient.created)
            .ExecScalar()
            .toInt();
    // Has to follow the insert, whose id it needs.
    StorePatientNameKey(database, id, patient.name);
    return id;
}

void AddTestCodeNumber(Database& database, int patientId, const QString& codeNumber, const QDateTime& created)
{
    // Adds a history row only; the code number in the patient's own row stays as it is. The type
    // is fixed to C.
    SqlQuery(database, QStringLiteral("INSERT INTO patient_code_numbers (patient_id, code_number, code_number_type, created) "
                                      "VALUES (:patient, :code, 'C', :created)"))
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("code"), codeNumber)
        .Bind(QStringLiteral("created"), created)
        .Exec();
}

} // namespace qor::test
