#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"
#include "LayoutRows.h"

#include <QList>
#include <QString>
#include <memory>

namespace qor {

class DataSet;
class Database;
class NoteChildTable;

// The lines of a version in a facade layout whose first two fields are DataRowID and Version:
// stored per version in order of arrival, read back in that order.
class VersionLineTable {
public:
    // The table is a constant of the code; its columns are "c_" and the field names.
    VersionLineTable(QString table, QList<FieldDef> layout);

    const QString& Name() const { return m_table; }
    const QList<FieldDef>& Layout() const { return m_layout; }
    // "alias.column AS Field, ..." in layout order, for queries that read lines into the layout.
    QString NamedColumns(const QString& alias) const;
    // CREATE TABLE of the lines.
    QString CreateStatement() const;
    FacadeDataSet Read(Database& database, int dataRowId, int version) const;
    // Every row of the recordset in the layout (DataRowID and Version are the caller's).
    QList<LayoutValues> RowsOf(DataSet& rows) const;
    void Write(Database& database, int dataRowId, int version, const QList<LayoutValues>& rows) const;
    void Copy(Database& database, int dataRowId, int fromVersion, int toVersion) const;

private:
    QString m_table;
    QList<FieldDef> m_layout;
    std::shared_ptr<const NoteChildTable> m_stored;
};

} // namespace qor
