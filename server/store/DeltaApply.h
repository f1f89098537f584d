#pragma once

#include "DataSet.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace qor {

class Database;

struct ColumnSpec {
    QString name;
    FieldType type = FieldType::String;
    int size = 0; // String: the most characters the column takes (the schema's); 0 = no limit
};

// How a table takes a delta. Each column takes the dataset field of its name, which must have
// the column's type; the dataset's other fields are left alone. Names are code constants and
// plain identifiers ([A-Za-z_][A-Za-z0-9_]*).
struct TableSpec {
    QString table;
    QStringList keyColumns;    // identify one row; never null
    QList<ColumnSpec> columns; // every column written and checked, the key columns among them
    QString generatedKey;      // a key column the database numbers on insert; empty for none
    QStringList fixedColumns;  // columns a stored row keeps besides its keys (the row's owner)
};

struct AppliedRow {
    RowStatus status = RowStatus::New;
    // For a New row of a table with a generated key, the key the database gave, in the field's
    // stored form; null otherwise.
    QVariant generatedKey;
};

struct DeltaResult {
    QList<AppliedRow> rows; // one per row of the delta, in the order of DataSet::DeltaRows
};

// Writes the delta's rows in order inside this thread's open transaction:
//   New       INSERT of every column but the generated key, which the database fills in;
//   Modified  UPDATE of the changed columns, where the row still holds the original value of
//             every column (null equal to null); a row without changes is checked the same way
//             and writes nothing;
//   Deleted   DELETE under the same check.
// A Modified row that changes a key or fixed column is refused with FacadeProtocolError naming
// the column: a stored row keeps its key and its owner. So is a New or Modified row with a text
// longer than its column's size, whatever size the delta's field says.
// A check that matches no row throws ConcurrencyError: another user changed or deleted the row
// since it was read. That, like any failure here, spoils the transaction, so nothing of the
// delta is stored. StoreError, before anything is written, without an open transaction or for
// a TableSpec the delta does not fit.
DeltaResult ApplyDelta(Database& database, const TableSpec& table, const DataSet& delta);

} // namespace qor
