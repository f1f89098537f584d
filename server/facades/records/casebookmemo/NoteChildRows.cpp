/*
 * Stores the keywords or key values of note versions and works out the next version's set in
 * memory. NoteChildTable builds its SQL once from the table and column names and then reads,
 * inserts and removes rows by position, so field i, column i and value i belong together.
 * NoteChildren takes the rows of one version, applies a delta to them by key and hands back the
 * full set, which the caller inserts under the new version.
 */
#include "NoteChildRows.h"

#include "DataSet.h"
#include "FacadeErrors.h"
#include "SqlQuery.h"
#include "SqlValues.h"

namespace qor {

namespace {

QString Placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

} // namespace

NoteChildTable::NoteChildTable(QString table, QList<FieldDef> fields, QStringList columns, int keyFieldCount, QString orderBy)
    : m_table(std::move(table)), m_fields(std::move(fields)), m_columns(std::move(columns)), m_keyFieldCount(keyFieldCount)
{
    // The key must be a leading part of the fields, as KeyOf takes the first keyFieldCount values.
    Q_ASSERT(m_fields.size() == m_columns.size() && keyFieldCount > 0 && keyFieldCount <= m_fields.size());
    const QString columnList = m_columns.join(QStringLiteral(", "));
    m_select = QStringLiteral("SELECT %1 FROM %2 WHERE data_row_id = :id AND version = :version ORDER BY %3")
                   .arg(columnList, m_table, orderBy);
    QStringList qualified;
    for (const QString& column : m_columns)
        qualified << QStringLiteral("c.") + column;
    QStringList qualifiedOrder;
    // Splits on a comma and one space, so orderBy has to be written exactly that way for each
    // column to get its prefix.
    for (const QString& column : orderBy.split(QStringLiteral(", ")))
        qualifiedOrder << QStringLiteral("c.") + column;
    // This arg call fills %1 to %3 and leaves %4 in the text; ReadNewestOf puts the list of ids
    // there for each call.
    m_selectNewest = QStringLiteral("SELECT c.data_row_id, %1 FROM %2 c JOIN data_rows h ON h.data_row_id = c.data_row_id "
                                    "AND h.newest_version = c.version WHERE c.data_row_id IN (%4) "
                                    "ORDER BY c.data_row_id, %3")
                         .arg(qualified.join(QStringLiteral(", ")), m_table, qualifiedOrder.join(QStringLiteral(", ")));
    // The two extra marks are for data_row_id and version: the seven keyword columns make nine
    // placeholders.
    m_insert = QStringLiteral("INSERT INTO %1 (data_row_id, version, %2) VALUES (%3)")
                   .arg(m_table, columnList, Placeholders(m_columns.size() + 2));
}

QList<LayoutValues> NoteChildTable::Read(Database& database, int dataRowId, int version) const
{
    SqlQuery query(database, m_select);
    query.Bind(QStringLiteral("id"), dataRowId).Bind(QStringLiteral("version"), version).Exec();
    QList<LayoutValues> rows;
    while (query.Next()) {
        LayoutValues values;
        values.reserve(m_fields.size());
        for (qsizetype i = 0; i < m_fields.size(); ++i)
            values << StoredFromSql(m_fields[i], query.Value(int(i)));
        rows << std::move(values);
    }
    return rows;
}

QList<LayoutValues> NoteChildTable::ReadNewestOf(Database& database, const QList<int>& dataRowIds) const
{
    QList<LayoutValues> rows;
    // An empty list would leave IN () in the statement, which standard SQL does not allow.
    if (dataRowIds.isEmpty())
        return rows;
    SqlQuery query(database, m_selectNewest.arg(SqlIntegerList(dataRowIds)));
    query.Exec();
    while (query.Next()) {
        LayoutValues values;
        values.reserve(m_fields.size() + 1);
        // The data row id leads each row, so field i sits in result column i + 1. GetNoteBatch
        // relies on it to tell which note a child belongs to.
        values << query.Value(0).toInt();
        for (qsizetype i = 0; i < m_fields.size(); ++i)
            values << StoredFromSql(m_fields[i], query.Value(int(i) + 1));
        rows << std::move(values);
    }
    return rows;
}

void NoteChildTable::Insert(Database& database, int dataRowId, int version, const QList<LayoutValues>& rows) const
{
    SqlQuery query(database, m_insert);
    for (const LayoutValues& values : rows) {
        query.Bind(0, dataRowId).Bind(1, version);
        // Positions 0 and 1 are taken by the id and version, so value i goes to i + 2; each row
        // must hold one value per column, or the placeholders and values do not match.
        for (qsizetype i = 0; i < values.size(); ++i)
            query.Bind(int(i) + 2, SqlParameter(values[i]));
        query.Exec();
    }
}

void NoteChildTable::RemoveAll(Database& database, int dataRowId) const
{
    SqlQuery(database, QStringLiteral("DELETE FROM %1 WHERE data_row_id = :id").arg(m_table))
        .Bind(QStringLiteral("id"), dataRowId)
        .Exec();
}

// Keeps a reference to the table, which must outlive this object; the tables of CaseBookNotes are
// statics and do.
NoteChildren::NoteChildren(const NoteChildTable& table, const QList<LayoutValues>& rows) : m_table(table)
{
    for (const LayoutValues& values : rows)
        Add(values);
}

void NoteChildren::Apply(const DataSet& delta)
{
    const DeltaLayout layout(m_table.Fields(), delta);
    const QList<DeltaRow> rows = delta.DeltaRows();
    // Every old key goes before any new one comes, so that a delta may hand keys on.
    for (const DeltaRow& row : rows) {
        if (row.status == RowStatus::New)
            continue;
        // Erasing nothing means the delta was made from other rows than these. The throw can leave
        // part of the delta applied, so the object is of no use after it.
        if (m_rows.erase(KeyOf(layout.Values(row.originals))) == 0)
            throw FacadeProtocolError(QStringLiteral("The recordset changes a row the note does not have"));
    }
    // A Modified row comes back in full from its new values, possibly under another key.
    for (const DeltaRow& row : rows) {
        if (row.status != RowStatus::Deleted)
            Add(layout.Values(row.values));
    }
}

QList<LayoutValues> NoteChildren::Rows() const
{
    QList<LayoutValues> rows;
    // The map orders keys field by field, so key value (1, 2) comes before (2, 1). SortOrder of
    // keywords plays no part here; Read applies it when the rows are fetched.
    for (const auto& [key, values] : m_rows)
        rows << values;
    return rows;
}

NoteChildren::Key NoteChildren::KeyOf(const LayoutValues& values) const
{
    Key key;
    for (int i = 0; i < m_table.KeyFieldCount(); ++i) {
        // A null would otherwise count as 0 and could pass for a real key.
        if (values[i].isNull())
            throw FacadeProtocolError(QStringLiteral("The recordset has a row without %1").arg(m_table.Fields()[i].name));
        key << values[i].toInt();
    }
    return key;
}

void NoteChildren::Add(const LayoutValues& values)
{
    // emplace leaves an existing entry alone and reports it, so a clash is refused instead of one
    // child silently replacing another.
    if (!m_rows.emplace(KeyOf(values), values).second)
        throw FacadeProtocolError(QStringLiteral("The recordset has two rows with the same %1").arg(m_table.Fields()[0].name));
}

} // namespace qor
