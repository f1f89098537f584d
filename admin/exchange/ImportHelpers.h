#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qor {

class DataSet;
class Field;
class TXMLNode;

// Every line break becomes CR LF and the text loses one line break at its end.
QString NormalizeText(const QString& text);

// The idField of the first row whose keyField equals key exactly; -1 when none does.
int FindIdByKey(DataSet& rows, const QString& keyField, const QString& key, const QString& idField);

// The text and the bytes of a field of the current row.
QString FieldText(const DataSet& rows, const char* field);
QByteArray FieldBytes(const DataSet& rows, const char* field);
// True when the row has the field and it is not null: an export writes such a field's element.
bool HasValue(const DataSet& row, const char* field);

// Deletes every row of the recordset.
void DeleteAllRows(DataSet& rows);
// The text into the row's field unless it is empty.
void SetTextIfNotEmpty(DataSet& row, const char* field, const QString& text);
// The text, or the field cleared when the text is empty.
void SetTextOrClear(Field& field, const QString& text);
// The amount of the element's child in ten-thousandths, read exactly from its text (a point or a
// comma before at most four decimals); none when the child is absent. Other text throws
// "<name>: <text> is no amount".
std::optional<qint64> ChildMoney(const TXMLNode& element, const QString& name);

// A whole number or a Boolean of the element's child; a child the file leaves out or empty reads
// as 0 or false, other text that is not of the type throws.
int ChildIntegerOrZero(const TXMLNode& element, const QString& name);
bool ChildBooleanOrFalse(const TXMLNode& element, const QString& name);
// Whether an item of a radiology or procedure tree is a folder: as its "Folder" child says, else
// when items stand under it.
bool IsFolderItem(const TXMLNode& item, int childCount);

// label, a blank and the name, with " (Overwrite)" when the server holds the register already.
QString OverwriteCaption(const QString& label, const QString& name, bool exists);

} // namespace qor
