#pragma once

#include <QByteArray>
#include <QString>

namespace qor {

class DataSet;

// Every line break becomes CR LF and the text loses one line break at its end.
QString NormalizeText(const QString& text);

// The idField of the first row whose keyField equals key exactly; -1 when none does.
int FindIdByKey(DataSet& rows, const QString& keyField, const QString& key, const QString& idField);

// The text and the bytes of a field of the current row.
QString FieldText(const DataSet& rows, const char* field);
QByteArray FieldBytes(const DataSet& rows, const char* field);
// True when the row has the field and it is not null: an export writes such a field's element.
bool HasValue(const DataSet& row, const char* field);

// The field takes the text unless it is empty, when the field keeps what it holds.
void SetTextWhenGiven(DataSet& rows, const char* field, const QString& text);

// label, a blank and the name, with " (Overwrite)" when the server holds the register already.
QString OverwriteCaption(const QString& label, const QString& name, bool exists);

} // namespace qor
