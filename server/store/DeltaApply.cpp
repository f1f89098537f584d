#include "DeltaApply.h"

#include "DataSetValue.h"
#include "Database.h"
#include "FacadeErrors.h"
#include "SqlDialect.h"
#include "SqlQuery.h"
#include "SqlValues.h"
#include "StoreError.h"

#include <QRegularExpression>
#include <memory>
#include <unordered_map>

namespace qor {

namespace {

struct MappedColumn {
    QString name;
    FieldType type;
    int field; // index in the delta
    bool key;
    bool generated;
    bool fixed; // a key or fixed column: a stored row keeps its value
    int size;   // most characters of a String, 0 = no limit
};

[[noreturn]] void FailTable(const TableSpec& table, const QString& problem)
{
    throw StoreError(StoreErrorKind::Other, QStringLiteral("Cannot apply a delta to table '%1': %2").arg(table.table, problem));
}

void CheckIdentifier(const TableSpec& table, const QString& name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(name).hasMatch())
        FailTable(table, QStringLiteral("'%1' is not a plain identifier").arg(name));
}

bool ContainsName(const QStringList& names, const QString& name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

QList<MappedColumn> MapColumns(const TableSpec& table, const DataSet& delta)
{
    CheckIdentifier(table, table.table);
    if (table.keyColumns.isEmpty())
        FailTable(table, QStringLiteral("no key columns"));
    QStringList names;
    QList<MappedColumn> columns;
    for (const ColumnSpec& column : table.columns) {
        CheckIdentifier(table, column.name);
        if (ContainsName(names, column.name))
            FailTable(table, QStringLiteral("column '%1' is listed twice").arg(column.name));
        names.append(column.name);
        // The delta is the caller's: a field missing or of another type is his error.
        const Field* field = delta.FindField(column.name);
        if (!field)
            throw FacadeProtocolError(QStringLiteral("The rows for %1 have no field '%2'").arg(table.table, column.name));
        if (field->DataType() != column.type) {
            throw FacadeProtocolError(
                QStringLiteral("The field '%1' of the rows for %2 is %3, not %4")
                    .arg(column.name, table.table, FieldTypeName(field->DataType()), FieldTypeName(column.type)));
        }
        const bool key = ContainsName(table.keyColumns, column.name);
        columns.append({column.name, column.type, field->Index(), key,
                        column.name.compare(table.generatedKey, Qt::CaseInsensitive) == 0,
                        key || ContainsName(table.fixedColumns, column.name), column.size});
    }
    for (const QString& key : table.keyColumns + table.fixedColumns) {
        if (!ContainsName(names, key))
            FailTable(table, QStringLiteral("key or fixed column '%1' is not among the columns").arg(key));
    }
    if (!table.generatedKey.isEmpty() && !ContainsName(table.keyColumns, table.generatedKey))
        FailTable(table, QStringLiteral("the generated key '%1' is not a key column").arg(table.generatedKey));
    return columns;
}

// Writes the rows of one delta; statements of the same text are prepared once.
class DeltaWriter {
public:
    DeltaWriter(Database& database, const TableSpec& table, QList<MappedColumn> columns)
        : m_database(database), m_table(table), m_columns(std::move(columns)), m_check(CheckClause())
    {
    }

    AppliedRow Apply(int rowNumber, const DeltaRow& row)
    {
        if (row.status == RowStatus::New || row.status == RowStatus::Modified)
            RequireTextsFit(rowNumber, row);
        switch (row.status) {
        case RowStatus::New:
            return {row.status, Insert(row)};
        case RowStatus::Modified:
            Update(rowNumber, row);
            break;
        case RowStatus::Deleted:
            Delete(rowNumber, row);
            break;
        case RowStatus::Unchanged:
            break;
        }
        return {row.status, QVariant()};
    }

private:
    QVariant Insert(const DeltaRow& row)
    {
        QStringList names;
        QStringList placeholders;
        const MappedColumn* generated = nullptr;
        for (const MappedColumn& column : m_columns) {
            if (column.generated) {
                generated = &column;
                continue;
            }
            names.append(column.name);
            placeholders.append(QStringLiteral("?"));
        }
        QString text = names.isEmpty()
                           ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_table.table)
                           : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(m_table.table, names.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
        if (generated)
            text += QStringLiteral(" RETURNING ") + generated->name;
        SqlQuery& query = Statement(text);
        int position = 0;
        for (const MappedColumn& column : m_columns) {
            if (!column.generated)
                query.Bind(position++, row.values[column.field]);
        }
        query.Exec();
        if (!generated)
            return {};
        if (!query.Next())
            Fail(StoreError(StoreErrorKind::Other, QStringLiteral("Table '%1' gave no generated key").arg(m_table.table)));
        return StoredFromSql(FieldDef{generated->name, generated->type}, query.Value(0));
    }

    void Update(int rowNumber, const DeltaRow& row)
    {
        QStringList assignments;
        QList<int> changed;
        for (const MappedColumn& column : m_columns) {
            if (row.values[column.field] != row.originals[column.field]) {
                if (column.fixed)
                    RefuseMove(rowNumber, column);
                assignments.append(column.name + QStringLiteral(" = ?"));
                changed.append(column.field);
            }
        }
        // A row without changes is checked against the stored one all the same.
        if (changed.isEmpty())
            assignments.append(QStringLiteral("%1 = %1").arg(m_table.keyColumns.first()));
        SqlQuery& query = Statement(
            QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(m_table.table, assignments.join(QStringLiteral(", ")), m_check));
        int position = 0;
        for (const int field : changed)
            query.Bind(position++, row.values[field]);
        BindOriginals(query, position, rowNumber, row);
        ExpectOneRow(query.Exec(), rowNumber);
    }

    void RequireTextsFit(int rowNumber, const DeltaRow& row)
    {
        for (const MappedColumn& column : m_columns) {
            const QVariant& value = row.values[column.field];
            if (column.type == FieldType::String && column.size > 0 && value.isValid() && value.toString().size() > column.size) {
                m_database.NoteFailure(StoreErrorKind::Other);
                throw FacadeProtocolError(QStringLiteral("Row %1 of the delta for table '%2' holds a text longer than %3 "
                                                         "characters in column '%4'")
                                              .arg(rowNumber)
                                              .arg(m_table.table)
                                              .arg(column.size)
                                              .arg(column.name));
            }
        }
    }

    [[noreturn]] void RefuseMove(int rowNumber, const MappedColumn& column)
    {
        m_database.NoteFailure(StoreErrorKind::Other);
        throw FacadeProtocolError(
            QStringLiteral("Row %1 of the delta for table '%2' changes its column '%3', which a stored row keeps")
                .arg(rowNumber)
                .arg(m_table.table, column.name));
    }

    void Delete(int rowNumber, const DeltaRow& row)
    {
        SqlQuery& query = Statement(QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_table.table, m_check));
        int position = 0;
        BindOriginals(query, position, rowNumber, row);
        ExpectOneRow(query.Exec(), rowNumber);
    }

    // Keys compare with '=' so that an index serves; the other columns null-safe.
    QString CheckClause() const
    {
        const QString nullSafe = NullSafeEquals(m_database.Kind());
        QStringList conditions;
        for (const MappedColumn& column : m_columns)
            conditions.append(QStringLiteral("%1 %2 ?").arg(column.name, column.key ? QStringLiteral("=") : nullSafe));
        return conditions.join(QStringLiteral(" AND "));
    }

    void BindOriginals(SqlQuery& query, int position, int rowNumber, const DeltaRow& row)
    {
        for (const MappedColumn& column : m_columns) {
            const QVariant& original = row.originals[column.field];
            if (column.key && !original.isValid()) {
                Fail(StoreError(StoreErrorKind::Other,
                                QStringLiteral("Row %1 of the delta for table '%2' has no value for key column '%3'")
                                    .arg(rowNumber)
                                    .arg(m_table.table, column.name)));
            }
            query.Bind(position++, original);
        }
    }

    void ExpectOneRow(const SqlQuery& query, int rowNumber)
    {
        const int affected = query.RowsAffected();
        if (affected == 1)
            return;
        if (affected == 0) {
            Fail(ConcurrencyError(QStringLiteral("Row %1 of the delta for table '%2' was changed or deleted by another user")
                                      .arg(rowNumber)
                                      .arg(m_table.table)));
        }
        Fail(StoreError(StoreErrorKind::Other,
                        QStringLiteral("Row %1 of the delta for table '%2' matched %3 rows: its key columns do not identify one")
                            .arg(rowNumber)
                            .arg(m_table.table)
                            .arg(affected)));
    }

    template <typename Error>
    [[noreturn]] void Fail(const Error& error)
    {
        m_database.NoteFailure(error.Kind());
        throw error;
    }

    SqlQuery& Statement(const QString& text)
    {
        std::unique_ptr<SqlQuery>& query = m_statements[text];
        if (!query)
            query = std::make_unique<SqlQuery>(m_database, text);
        return *query;
    }

    Database& m_database;
    const TableSpec& m_table;
    const QList<MappedColumn> m_columns;
    const QString m_check;
    std::unordered_map<QString, std::unique_ptr<SqlQuery>> m_statements;
};

} // namespace

DeltaResult ApplyDelta(Database& database, const TableSpec& table, const DataSet& delta)
{
    if (!database.InTransaction())
        FailTable(table, QStringLiteral("no transaction is open on this thread"));
    DeltaWriter writer(database, table, MapColumns(table, delta));
    DeltaResult result;
    const QList<DeltaRow> rows = delta.DeltaRows();
    for (qsizetype i = 0; i < rows.size(); ++i)
        result.rows.append(writer.Apply(int(i) + 1, rows[i]));
    return result;
}

} // namespace qor
