#pragma once

#include <QDateTime>
#include <QString>

namespace qor {

class DataSet;
class TZVPatient;

// The texts the group frames show of their rows.

// Minutes from start to stop, to the nearest one (user bookings start a millisecond late).
int MinutesOf(const QDateTime& start, const QDateTime& stop);
// The current appointment row's AppStart as short date and time, " - " and its length in minutes.
QString AppointmentLine(const DataSet& appointment);
// The display code number, ", " and the name of the current patient row (CodeNumber,
// CodeNumberType, BirthDate, Name).
QString PatientRowName(const DataSet& patient);
// The same of a patient the frame data read.
QString PatientRowName(const TZVPatient& patient);

} // namespace qor
