#pragma once

#include "PrescriptionRows.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace qor {

class DataSet;
class Database;

// A patient's record of an edition (the patient settings, the patient information): at most one
// row a patient, replaced on each save, naming the patient's pharmacy.
struct StoredPatientRecord {
    QString table; // a constant of the code
    QList<FieldDef> layout;
    Refusal rows;      // not one New or Modified row
    QString noPatient; // the protocol error of a row without PatientID
    QString pharmacyField;
};

// A save of a patient's record once the stored row is gone: the row sent, its patient and its
// pharmacy (none for null, 0 or less).
struct PatientRecordSave {
    PrescriptionRows::DeltaRowValues row;
    QVariant patientId;
    QVariant pharmacy;
};

namespace PatientRecords {

// The one New or Modified row of an existing patient (kPatientNotFoundCode), whose pharmacy is
// an address of the register (FacadeProtocolError otherwise); the patient's stored row is
// removed. The caller writes the new one.
PatientRecordSave Replace(Database& database, const DataSet& record, const StoredPatientRecord& records);
// A value of the row sent, by field name.
const QVariant& ValueOf(const StoredPatientRecord& records, const PatientRecordSave& save, const QString& field);

} // namespace PatientRecords

} // namespace qor
