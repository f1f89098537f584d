#pragma once

#include <QDateTime>
#include <QString>

namespace qor {

class DataSet;
class Field;

// The texts the lab previews share.
namespace LabPreviewTexts {

// The first line, then Address1 and Address2 when present, then the zip code, two blanks and
// the city (the trimmed city alone without zip code, nothing without either), one a line; of
// the current record.
QString AddressText(const DataSet& address, const QString& firstLine);
// One line per medication record: Medication, ", " + Dosage, " from " + StartDate, " to " + EndDate.
QString MedicationText(DataSet& medication);
// The copy-to receivers separated by an empty line: Name, ", " + Receiver, the address lines.
QString CopyToText(DataSet& copyTo);
// The name of the user with that data id; empty for a null id or without a session.
QString UserName(const Field& userDataId);
// The short date and time, or the short date alone at midnight.
QString ShortDateTime(const QDateTime& moment);
// "Urgent" for "S", else "Routine".
QString PriorityText(const QString& priority);
// The text of the trimmed reply status code, trimmed; empty for a code the list lacks.
QString StatusText(const QString& status);

} // namespace LabPreviewTexts

} // namespace qor
