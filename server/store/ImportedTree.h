#pragma once

#include "DataSet.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantHash>

#include <functional>
#include <memory>

namespace qor {

// A row of an imported register that names no folder of the file as its place.
inline constexpr int kImportedRowPlaceCode = 2370;
// A register to import without a name.
inline constexpr int kImportedRegisterNameCode = 2371;

// The rows of a register that the console sends whole to replace what the register holds, in the
// order of its file: New rows, each numbered by the console in the key field (1, 2, ...) and
// naming the folder it stands in by that number in the parent field (null at the top), a folder
// before what it holds.
class TImportedTree {
public:
    using RowTest = std::function<bool(const DataSet& rows, const DeltaRow& row)>;

    // FacadeProtocolError for a row that is not New; kImportedRowPlaceCode, naming the row, for a
    // number given twice or below 1 and for a parent that is no earlier folder (isFolder tells).
    TImportedTree(const DataSet& rows, QString keyField, QString parentField, const RowTest& isFolder);

    // Writes the rows level by level from the top: save gets a delta of one level's rows, the
    // parent field holding its folder's stored key and the fields of fixed their values, and
    // answers the keys the store gave them, in delta order. Answers the stored key of each number.
    QHash<qint64, qint64> Write(const QVariantHash& fixed, const std::function<QList<qint64>(const DataSet&)>& save) const;

private:
    const DataSet& m_rows;
    QString m_parentField;
    QList<qint64> m_numbers; // of each row, in delta order
    QList<int> m_levels;     // of each row, 0 at the top
};

// Runs the check on every row of the delta in order; a FacadeError it raises comes again with the
// row's number (from 1) and its Name before its text, which tells the administrator what to mend.
void CheckEachImportedRow(const DataSet& rows, const std::function<void(const DeltaRow& row)>& check);

// The rows of the delta whose index is listed, as New rows of a delta of their own: the
// reference field translated through keys (FacadeError kImportedRowPlaceCode naming the row for
// a number keys lacks; null stays null) and the fields of fixed given their values.
std::unique_ptr<DataSet> ImportedRows(const DataSet& rows, const QList<int>& indexes, const QString& referenceField,
                                      const QHash<qint64, qint64>& keys, const QVariantHash& fixed);

// The one New row of a register's delta and its Name: FacadeProtocolError unless the delta holds
// exactly one New row, kImportedRegisterNameCode for a blank name.
QString ImportedRegisterName(const DataSet& list);

} // namespace qor
