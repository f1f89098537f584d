/*
 * Takes in a new version of a patient's single record and clears the stored one. Replace checks
 * the row sent, its patient and its pharmacy before it deletes anything, so a refused save leaves
 * the stored record as it was. The PatientRecordSave it answers holds what the caller needs to
 * insert the new row.
 */
#include "PatientRecords.h"

#include "EditPatientRecord.h"
#include "FacadeError.h"
#include "PrescSVFacade.h"
#include "SqlQuery.h"

namespace qor::PatientRecords {

namespace {

// None for null, 0 or less; else an address of the register.
QVariant PharmacyOf(Database& database, const QVariant& addressId)
{
    if (addressId.isNull() || addressId.toInt() <= 0)
        return {};
    const QVariant found = SqlQuery(database, QStringLiteral("SELECT address_id FROM addresses WHERE address_id = :id"))
                               .Bind(QStringLiteral("id"), addressId)
                               .ExecScalar();
    if (found.isNull())
        throw FacadeProtocolError(QStringLiteral("The pharmacy is no address of the register"));
    return found.toInt();
}

} // namespace

PatientRecordSave Replace(Database& database, const DataSet& record, const StoredPatientRecord& records)
{
    PatientRecordSave save{PrescriptionRows::TheOnlyRow(record, records.layout, records.rows.code), {}, {}};
    if (save.row.status == RowStatus::Deleted)
        throw FacadeError(records.rows.code, records.rows.text);
    // ValueOf reads save.row, so the row is filled first and the patient and pharmacy are derived
    // from it afterwards.
    save.patientId = ValueOf(records, save, PrescSVFacade::Fields::kPatientID);
    if (save.patientId.isNull())
        throw FacadeProtocolError(records.noPatient);
    RequirePatient(database, save.patientId.toInt());
    save.pharmacy = PharmacyOf(database, ValueOf(records, save, records.pharmacyField));
    // A patient without a stored record deletes nothing, which makes the first save the same as
    // later ones.
    SqlQuery(database, QStringLiteral("DELETE FROM %1 WHERE patient_id = :patient").arg(records.table))
        .Bind(QStringLiteral("patient"), save.patientId)
        .Exec();
    return save;
}

const QVariant& ValueOf(const StoredPatientRecord& records, const PatientRecordSave& save, const QString& field)
{
    // The index fits because TheOnlyRow read the values into this same layout.
    return save.row.values[PrescriptionRows::FieldIndex(records.layout, field)];
}

} // namespace qor::PatientRecords
