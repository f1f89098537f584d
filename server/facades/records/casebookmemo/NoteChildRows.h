#pragma once

#include "LayoutRows.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <map>

namespace qor {

class DataSet;
class Database;

// A table that holds the children of note versions (the keywords, the key values): one row per
// child of a version, keyed by data row id, version and the child's first keyFieldCount fields.
// Statements only.
class NoteChildTable {
public:
    // columns[i] stores fields[i]; Read orders by the columns of orderBy. All are constants of
    // the code.
    NoteChildTable(QString table, QList<FieldDef> fields, QStringList columns, int keyFieldCount, QString orderBy);

    const QString& Name() const { return m_table; }
    const QList<FieldDef>& Fields() const { return m_fields; }
    int KeyFieldCount() const { return m_keyFieldCount; }

    // The children of the version.
    QList<LayoutValues> Read(Database& database, int dataRowId, int version) const;
    // The children of the newest version of each row of the list, each led by its data row id,
    // by row and then as Read orders them.
    QList<LayoutValues> ReadNewestOf(Database& database, const QList<int>& dataRowIds) const;
    void Insert(Database& database, int dataRowId, int version, const QList<LayoutValues>& rows) const;
    // The children of every version of the row.
    void RemoveAll(Database& database, int dataRowId) const;

private:
    QString m_table;
    QList<FieldDef> m_fields;
    QStringList m_columns;
    int m_keyFieldCount;
    QString m_select;
    QString m_selectNewest;
    QString m_insert;
};

// The children of a note version while a save makes the next version's from a delta.
class NoteChildren {
public:
    NoteChildren(const NoteChildTable& table, const QList<LayoutValues>& rows);

    // Deleted rows drop the child their original key names, Modified rows replace it, New rows
    // add one. FacadeProtocolError for a delta without the table's fields, a key with a null, a
    // key that two children would share, and a change to a child the version does not have.
    void Apply(const DataSet& delta);

    // By key.
    QList<LayoutValues> Rows() const;

private:
    using Key = QList<int>;
    Key KeyOf(const LayoutValues& values) const;
    void Add(const LayoutValues& values);

    const NoteChildTable& m_table;
    std::map<Key, LayoutValues> m_rows;
};

} // namespace qor
