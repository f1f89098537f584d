#pragma once

#include <QCborArray>
#include <QDateTime>

namespace qor {

class Database;

// The patients opened in a unit, newest first. A unit keeps its kKeptRecentPatients newest.
inline constexpr int kKeptRecentPatients = 100;

// PatientID, Name, CodeNumberType, CodeNumber, BirthDate, DoubleReg, Created (when opened) of
// at most `count` of the unit's recent patients, newest first; none for a count of 0 or less.
QCborArray RecentPatientsResult(Database& database, int unitId, int count);

// Records the patient as opened in the unit at the time given, or moves it to that time when
// it is listed already; an unknown patient records nothing.
void RecordRecentPatient(Database& database, int unitId, int patientId, const QDateTime& opened);

} // namespace qor
