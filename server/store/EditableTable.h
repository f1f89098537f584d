#pragma once

#include "DataSetTypes.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <QString>
#include <QVariant>

namespace qor {

class DataSet;
class Field;
struct DeltaRow;
class Database;

// A column of a table the clients edit through a facade, and the dataset field it travels as.
struct EditableColumn {
    QString column;
    FieldDef field;
    // Stored instead of null in a column that takes no null; invalid: null is stored.
    QVariant nullAs = {};
    // The column takes no null and has no default (a column with nullAs defaults to it).
    bool required = false;
    // What the column references, "terms (term_id)"; empty for none.
    QString references = {};
};

// A table a facade reads and saves by delta. Its first column is the key, which the
// database numbers, unless keyColumns name the columns that identify a row.
struct EditableTable {
    QString table;
    QList<EditableColumn> columns;
    QString ownerColumn = {};     // the column of the patient a row belongs to, which it keeps; empty for none
    QString ownerReference = {};  // what the owner column references, "patients (patient_id)"
    QStringList constraints = {}; // the table's constraints after its columns, "UNIQUE (a, b)"
    // Columns the table keeps that travel in no dataset; only the migrations write them.
    QList<EditableColumn> keptColumns = {};
    // The first migration's columns in its order, of both lists; empty: the columns, then the
    // kept ones, in list order. The others are later columns.
    QStringList firstColumns = {};
    // The columns that identify a row the database numbers no key for; empty: the first column.
    QStringList keyColumns = {};

    QList<FieldDef> Fields() const;
    // "column AS Field, ..." of every column, for the select of the table's rows.
    QString SelectList() const;
    // The table's first migration, written from the columns and then the constraints: the key
    // numbered by the database, the owner column NOT NULL REFERENCES ownerReference; a column
    // required NOT NULL, else one with nullAs NOT NULL DEFAULT it; then REFERENCES references.
    // Types: Integer INTEGER, Currency BIGINT (ten-thousandths), Float DOUBLE PRECISION, Boolean
    // BOOLEAN, String VARCHAR(size), DateTime BIGINT, Memo TEXT, Blob {blob}. A later column is a
    // migration of its own (AddColumnStatement), never a change of this statement.
    QString CreateTableStatement() const;
    // "ALTER TABLE table ADD COLUMN ..." of a later column, of either list.
    QString AddColumnStatement(const QString& column) const;
};

// Writes a delta whose fields are named as the table's dataset fields (extra fields are left
// alone) through ApplyDelta, with its optimistic checks: a row changed or deleted since it was
// read is a ConcurrencyError and spoils the call's transaction. Null values of a column with
// `nullAs` are stored as that value. Returns the keys the database gave the New rows, in delta
// order (none for a table with keyColumns). FacadeProtocolError for a delta without one of the table's fields, a text longer than
// its column takes (the table's field size), and a changed key or owner of a stored row. A
// memo or file it stores anew beyond kStoredTextLimit or kStoredFileLimit (StoredLimits.h) is
// refused with that limit's code before anything is written.
QList<qint64> ApplyEditedRows(Database& database, const EditableTable& table, const DataSet& delta);

// The delta's field of the name; FacadeProtocolError when the caller sent rows without it.
const Field& DeltaField(const DataSet& delta, const QString& fieldName);
// Every value an integer field holds or held in the rows of a delta, nulls left out.
QSet<qint64> DeltaValuesOf(const DataSet& delta, const QString& fieldName);
// The stored keys of the delta's Deleted rows, in delta order.
QList<qint64> DeletedKeysOf(const DataSet& delta, const QString& keyField);
// A field of a delta row as its public value: the value it is given, or the one it was read
// with (original).
QVariant DeltaCell(const DataSet& delta, const DeltaRow& row, const QString& fieldName, bool original = false);
// The key of the last row the delta inserted (from newIds, as ApplyEditedRows gave them) or
// changed; 0 when it only deleted.
int LastSavedKey(const DataSet& delta, const QString& keyField, const QList<qint64>& newIds);

} // namespace qor
