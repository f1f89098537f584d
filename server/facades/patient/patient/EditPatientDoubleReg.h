#pragma once

#include <QCborArray>

namespace qor {

class Database;

// Double registration: a patient registered twice points at the record that stands for the
// person, its master, and carries the DoubleReg mark. A master is never itself double
// registered, so the records of one person form one level.

// PatientID, Name, CodeNumberType, CodeNumber, BirthDate, DoubleReg of the patient's master; no
// row when it has none.
QCborArray DoubleRegMasterResult(Database& database, int patientId);
// PatientID, Name, CodeNumber, CodeNumberType of the patients whose master the patient is.
QCborArray DoubleRegChildrenResult(Database& database, int patientId);

// Makes masterId the master of patientId. FacadeError kPatientNotFoundCode for an unknown
// patient, kDoubleRegistrationRefusedCode for the patient itself, for a master that is double
// registered itself and for a patient that is the master of others.
void SetDoubleRegistration(Database& database, int masterId, int patientId);
// The patient has no master any more; kPatientNotFoundCode for an unknown patient.
void RemoveDoubleRegistration(Database& database, int patientId);

} // namespace qor
