#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace qor {

class DataSet;
class Field;

// Adds to dest one definition per name, with the source field's type and size.
void CopyFieldDefs(DataSet& dest, const DataSet& source, const QStringList& fieldNames);
// Copies, in the given order, each named field of source's current record into the
// same-named field of dest's current record (dest in Edit or Insert state); null stays null.
void CopyFieldValues(DataSet& dest, const DataSet& source, const QStringList& fieldNames);
// Deletes from the last record backwards until the view is empty.
void DeleteAllRecords(DataSet& dataSet);
// Deletes the first record of the view; false, deleting nothing, for an empty view.
bool DeleteFirstRecord(DataSet& dataSet);
// The text into the field; with nullIfEmpty an empty text clears the field to null instead.
void SetFieldAsString(Field& field, const QString& text, bool nullIfEmpty);
void SetFieldValueOrNull(Field& field, const QVariant& value, bool isNull);

} // namespace qor
