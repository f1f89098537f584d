#pragma once

#include <QDate>
#include <QString>

namespace qor {

class DataSet;
class Field;

// Whether a record from its "StartDate" to its "EndDate" (null: open) runs on the day.
bool IsCurrentRecord(const DataSet& record, const QDate& day);
// "StartDate" in the short date format, then " - " and "EndDate" when there is one.
QString PeriodText(const DataSet& record);
// A date field as text; empty when null or not above the empty date.
QString DateText(const Field& field);
// The care period's place: "ChildCareName", or the typed-in "Name" when there is no care place.
QString CarePlaceName(const DataSet& record);
// The child's code number in display form (type "C"), else its birth date.
QString ChildCodeNumber(const DataSet& record);
// "UserStr" without its last character.
QString ResponsibleText(const DataSet& record);
// A text on one line: carriage returns removed, line feeds a blank.
QString OneLine(QString text);

} // namespace qor
