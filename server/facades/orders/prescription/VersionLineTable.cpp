/*
 * Keeps the lines of a versioned row in a table derived from a facade layout. On writing, the two
 * key fields are cut from each line and a line number is put in their place; on reading, the
 * number is dropped and the keys are put back. The column names, the CREATE statement and the
 * child table all derive from the same stored field list, so a change to the layout also changes
 * the table that is expected.
 */
#include "VersionLineTable.h"

#include "NoteChildRows.h"
#include "PrescriptionRows.h"

namespace qor {

namespace {

// DataRowID and Version lead every line layout.
constexpr int kKeyFields = 2;
const QString kLineNo = QStringLiteral("LineNo");

// LineNo becomes c_lineno, the name that the primary key in CreateStatement spells out, so the two
// must change together.
QString ColumnOf(const FieldDef& field)
{
    return QStringLiteral("c_") + field.name.toLower();
}

QString ColumnType(const FieldDef& field)
{
    // Dates are kept as whole numbers. Types without a case of their own, Integer among them,
    // become INTEGER.
    switch (field.type) {
    case FieldType::String:
        return QStringLiteral("VARCHAR(%1)").arg(field.size);
    case FieldType::Memo:
        return QStringLiteral("TEXT");
    case FieldType::Boolean:
        return QStringLiteral("BOOLEAN");
    case FieldType::Float:
        return QStringLiteral("DOUBLE PRECISION");
    case FieldType::DateTime:
        return QStringLiteral("BIGINT");
    case FieldType::Blob:
        return QStringLiteral("{blob}");
    default:
        return QStringLiteral("INTEGER");
    }
}

// The stored fields of a line: its number within the version, then the layout's own.
QList<FieldDef> StoredFields(const QList<FieldDef>& layout)
{
    // A layout of five fields gives four stored ones: LineNo and the three after the keys.
    return QList<FieldDef>{{kLineNo, FieldType::Integer}} + layout.mid(kKeyFields);
}

QStringList ColumnsOf(const QList<FieldDef>& fields)
{
    QStringList columns;
    for (const FieldDef& field : fields)
        columns << ColumnOf(field);
    return columns;
}

} // namespace

// The parameters are moved from, so m_stored is built from the members and relies on their being
// declared before it. Copies of this object share one child table, which is const.
VersionLineTable::VersionLineTable(QString table, QList<FieldDef> layout)
    : m_table(std::move(table)), m_layout(std::move(layout)),
      m_stored(std::make_shared<const NoteChildTable>(m_table, StoredFields(m_layout), ColumnsOf(StoredFields(m_layout)), 1,
                                                      ColumnOf({kLineNo, FieldType::Integer})))
{
}

QString VersionLineTable::NamedColumns(const QString& alias) const
{
    // With alias l, a field Name gives "l.c_name AS Name"; the two keys have fixed columns without
    // the prefix.
    QStringList columns = {alias + QStringLiteral(".data_row_id AS ") + m_layout[0].name,
                           alias + QStringLiteral(".version AS ") + m_layout[1].name};
    for (const FieldDef& field : m_layout.mid(kKeyFields))
        columns << alias + u'.' + ColumnOf(field) + QStringLiteral(" AS ") + field.name;
    return columns.join(QStringLiteral(", "));
}

QString VersionLineTable::CreateStatement() const
{
    QStringList columns = {QStringLiteral("data_row_id INTEGER NOT NULL REFERENCES data_rows (data_row_id)"),
                           QStringLiteral("version INTEGER NOT NULL")};
    for (const FieldDef& field : StoredFields(m_layout))
        columns << ColumnOf(field) + u' ' + ColumnType(field);
    columns << QStringLiteral("PRIMARY KEY (data_row_id, version, c_lineno)");
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(m_table, columns.join(QStringLiteral(", ")));
}

FacadeDataSet VersionLineTable::Read(Database& database, int dataRowId, int version) const
{
    QList<LayoutValues> rows;
    // The first stored value is the line number, which the layout does not have; the keys come
    // from the arguments.
    for (const LayoutValues& stored : m_stored->Read(database, dataRowId, version))
        rows << (LayoutValues{dataRowId, version} + stored.mid(1));
    return LayoutRowsToDataSet(m_layout, rows);
}

QList<LayoutValues> VersionLineTable::RowsOf(DataSet& rows) const
{
    return PrescriptionRows::AllRows(rows, m_layout);
}

void VersionLineTable::Write(Database& database, int dataRowId, int version, const QList<LayoutValues>& rows) const
{
    QList<LayoutValues> stored;
    // Numbers run from 1 in the order of the list. The DataRowID and Version inside a row are
    // ignored in favour of the arguments, but each row must still have those two places, as RowsOf
    // delivers them.
    for (const LayoutValues& row : rows)
        stored << (LayoutValues{int(stored.size()) + 1} + row.mid(kKeyFields));
    m_stored->Insert(database, dataRowId, version, stored);
}

void VersionLineTable::Copy(Database& database, int dataRowId, int fromVersion, int toVersion) const
{
    // Lines keep their numbers, so toVersion must not have lines yet: the same number twice would
    // break the primary key.
    m_stored->Insert(database, dataRowId, toVersion, m_stored->Read(database, dataRowId, fromVersion));
}

} // namespace qor
