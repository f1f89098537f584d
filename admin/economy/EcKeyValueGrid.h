#pragma once

#include <QString>

class QTableWidget;
class QWidget;

namespace qor {

// A grid of "key=value" lines with the columns "Key" and "Value", both editable.
QTableWidget* NewKeyValueGrid(QWidget* parent, const QString& objectName);
// An empty row at the end, current.
void AddKeyValueRow(QTableWidget& grid);
void DeleteCurrentKeyValueRow(QTableWidget& grid);
// One row per non-empty line; a line without "=" is a key without value.
void SetKeyValueLines(QTableWidget& grid, const QString& lines);
// The rows as "key=value" lines, trimmed; rows without a key left out.
QString KeyValueLines(const QTableWidget& grid);
// The first key two rows share (case ignored); empty when the keys are unique.
QString RepeatedKey(const QTableWidget& grid);

} // namespace qor
