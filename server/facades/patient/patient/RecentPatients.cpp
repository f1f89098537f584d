/*
 * Keeps a list of opened patients for each unit in recent_patients and reads it back as a dataset.
 * Recording is an upsert followed by a trim, so a unit holds one row per patient and is cut back
 * after each record. Reading joins patients, so names and code numbers are the current ones, not
 * those of the moment of opening.
 */
#include "RecentPatients.h"

#include "GetPatientFacade.h"
#include "LookupRows.h"
#include "PatientSchema.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// The subquery sorts as RecentPatientsResult does, with the patient id deciding between equal
// times, so the rows cut are the ones listed last. With 101 rows in the unit it keeps 100 ids and
// one row goes.
void ForgetOldestBeyondKept(Database& database, int unitId)
{
    SqlQuery(database, QStringLiteral("DELETE FROM recent_patients WHERE unit_id = :unit AND patient_id NOT IN "
                                      "(SELECT patient_id FROM recent_patients WHERE unit_id = :kept_unit "
                                      "ORDER BY opened DESC, patient_id DESC LIMIT :kept)"))
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("kept_unit"), unitId)
        .Bind(QStringLiteral("kept"), kKeptRecentPatients)
        .Exec();
}

} // namespace

QCborArray RecentPatientsResult(Database& database, int unitId, int count)
{
    SqlQuery query(database, QStringLiteral("SELECT p.patient_id AS PatientID, p.name AS Name, "
                                            "p.code_number_type AS CodeNumberType, %1, "
                                            "p.birth_date AS BirthDate, p.double_registered AS DoubleReg, "
                                            "r.opened AS Created FROM recent_patients r "
                                            "JOIN patients p ON p.patient_id = r.patient_id WHERE r.unit_id = :unit "
                                            "ORDER BY r.opened DESC, r.patient_id DESC LIMIT :count")
                                 .arg(QString(kListedCodeNumberSql).arg(QStringLiteral("p."))));
    // A negative LIMIT means no limit in some databases and an error in others, so -1 is turned
    // into 0, which gives no rows.
    query.Bind(QStringLiteral("unit"), unitId).Bind(QStringLiteral("count"), qMax(count, 0));
    namespace fields = GetPatientFacade::Fields;
    return RowsResult(query,
                      {IntegerField(fields::kPatientID), TextField(fields::kName, 200), TextField(fields::kCodeNumberType, 10),
                       TextField(fields::kCodeNumber, 40), DateTimeField(fields::kBirthDate), BooleanField(fields::kDoubleReg),
                       DateTimeField(fields::kCreated)});
}

void RecordRecentPatient(Database& database, int unitId, int patientId, const QDateTime& opened)
{
    // Selecting from patients is what makes an unknown id insert nothing. On a conflict the new
    // time replaces the stored one even when it is earlier.
    SqlQuery(database, QStringLiteral("INSERT INTO recent_patients (unit_id, patient_id, opened) "
                                      "SELECT CAST(:unit AS INTEGER), patient_id, CAST(:opened AS BIGINT) "
                                      "FROM patients WHERE patient_id = :patient "
                                      "ON CONFLICT (unit_id, patient_id) DO UPDATE SET opened = excluded.opened"))
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("opened"), opened)
        .Bind(QStringLiteral("patient"), patientId)
        .Exec();
    // Runs after the insert, so the new row counts among those kept.
    ForgetOldestBeyondKept(database, unitId);
}

} // namespace qor
