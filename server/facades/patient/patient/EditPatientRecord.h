#pragma once

#include <QCborArray>
#include <QSet>
#include <QString>

namespace qor {

class DataSet;
class Field;
class Database;
struct EditableTable;

// The patients table; its migrations are written from it.
const EditableTable& PatientRecordTable();

// The patient row the patient card edits (fields in docs/protocol.md, GetPatientData); none for
// an unknown patient and for 0, which gives the fields of a new patient.
QCborArray EditablePatientResult(Database& database, int patientId);

// Stores the delta of that row, one row at most, and returns the patient's id: the new one for
// a New row, 0 for an empty delta. Refused with FacadeError:
//   kPatientNameMissingCode    the name holds neither a family name nor given names
//   kDuplicateCodeNumberCode   a new or changed code number of type "C" that another patient
//                              has, whatever its type there
//   kPatientNotFoundCode       a changed row of a patient that does not exist
// A row changed since it was read is a ConcurrencyError. A new or changed code number goes into
// the patient's code-number history, a new or changed name into the name key of the search.
// A delta of several rows or a deleted row is a FacadeProtocolError.
int SavePatientRecord(Database& database, DataSet& delta);

// FacadeError kPatientNotFoundCode unless the patient exists.
void RequirePatient(Database& database, qint64 patientId);
// The patients the delta's rows (field PatientID) belong to or belonged to, each of which must
// exist (kPatientNotFoundCode).
QSet<qint64> RequirePatientsOf(Database& database, const DataSet& delta);

// Serialises the double registrations, which check other patients' rows first, among the
// servers sharing a PostgreSQL database; SQLite's write transactions are serial already. Holds
// until the call's transaction ends. (Unique code numbers need no lock: an index keeps them.)
void LockPatientIdentities(Database& database);

} // namespace qor
