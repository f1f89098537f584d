#include "EditableTable.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetValue.h"
#include "DeltaApply.h"
#include "Error.h"
#include "FacadeErrors.h"
#include "StoredLimits.h"

#include <memory>

namespace qor {

namespace {

// The delta's fields that the table's columns take, by column.
QList<int> SourceFields(const EditableTable& table, const DataSet& delta)
{
    QList<int> fields;
    for (const EditableColumn& column : table.columns) {
        const Field* field = delta.FindField(column.field.name);
        if (!field)
            throw FacadeProtocolError(QStringLiteral("The rows for %1 lack the field %2").arg(table.table, column.field.name));
        if (field->DataType() != column.field.type)
            throw FacadeProtocolError(
                QStringLiteral("The rows for %1 have the field %2 as %3, not %4")
                    .arg(table.table, column.field.name, FieldTypeName(field->DataType()), FieldTypeName(column.field.type)));
        fields.append(field->Index());
    }
    return fields;
}

// The delta again with its fields named as the columns, which is how ApplyDelta takes it.
class ColumnDelta {
public:
    ColumnDelta(const EditableTable& table, const DataSet& delta)
        : m_table(table), m_delta(delta), m_sources(SourceFields(table, delta))
    {
        for (const EditableColumn& column : table.columns)
            m_rows.AddFieldDef({column.column, column.field.type, 0, false});
        const QList<DeltaRow> rows = delta.DeltaRows();
        AddStoredRows(rows);
        for (const DeltaRow& row : rows) {
            if (row.status == RowStatus::New) {
                m_rows.Append();
                Write(row.values);
                m_rows.Post();
            }
        }
    }

    const DataSet& Rows() const { return m_rows; }

private:
    // Modified and Deleted rows as they were read, then their changes.
    void AddStoredRows(const QList<DeltaRow>& rows)
    {
        for (const DeltaRow& row : rows) {
            if (row.status == RowStatus::New)
                continue;
            m_rows.Append();
            Write(row.originals);
            m_rows.Post();
        }
        m_rows.AcceptChanges();
        m_rows.First();
        for (const DeltaRow& row : rows) {
            if (row.status == RowStatus::Deleted) {
                m_rows.Delete();
            } else if (row.status == RowStatus::Modified) {
                // Modified even when it changes nothing, so that the stored row is checked.
                m_rows.MarkModified();
                m_rows.Edit();
                Write(row.values);
                m_rows.Post();
                m_rows.Next();
            }
        }
    }

    // The cells into the current record.
    void Write(const QList<QVariant>& cells)
    {
        for (int i = 0; i < m_table.columns.size(); ++i) {
            const EditableColumn& column = m_table.columns[i];
            QVariant value = ToPublic(m_delta.FieldByIndex(m_sources[i]).DataType(), cells[m_sources[i]]);
            if (!value.isValid())
                value = column.nullAs;
            m_rows.FieldByIndex(i).SetValue(value);
        }
    }

    const EditableTable& m_table;
    const DataSet& m_delta;
    const QList<int> m_sources;
    DataSet m_rows;
};

TableSpec SpecOf(const EditableTable& table)
{
    TableSpec spec = table.keyColumns.isEmpty()
                         ? TableSpec{table.table, {table.columns.first().column}, {}, table.columns.first().column, {}}
                         : TableSpec{table.table, table.keyColumns, {}, {}, {}};
    if (!table.ownerColumn.isEmpty())
        spec.fixedColumns.append(table.ownerColumn);
    for (const EditableColumn& column : table.columns)
        spec.columns.append({column.column, column.field.type, column.field.size});
    return spec;
}

QString SqlType(const FieldDef& field)
{
    switch (field.type) {
    case FieldType::Integer:
        return QStringLiteral("INTEGER");
    case FieldType::Currency:
        return QStringLiteral("BIGINT");
    case FieldType::Float:
        return QStringLiteral("DOUBLE PRECISION");
    case FieldType::Boolean:
        return QStringLiteral("BOOLEAN");
    case FieldType::String:
        return QStringLiteral("VARCHAR(%1)").arg(field.size);
    case FieldType::DateTime:
        return QStringLiteral("BIGINT");
    case FieldType::Memo:
        return QStringLiteral("TEXT");
    case FieldType::Blob:
        return QStringLiteral("{blob}");
    default:
        throw Exception(QStringLiteral("No column type for the field %1 (%2)").arg(field.name, FieldTypeName(field.type)));
    }
}

QString SqlLiteral(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case QMetaType::QString:
        return QLatin1Char('\'') + value.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    default:
        return value.toString();
    }
}

QString ColumnDefinition(const EditableTable& table, const EditableColumn& column)
{
    QString definition = column.column + QLatin1Char(' ');
    if (table.keyColumns.isEmpty() && &column == &table.columns.first())
        return definition + QStringLiteral("{id}");
    definition += SqlType(column.field);
    if (column.column == table.ownerColumn)
        return definition + QStringLiteral(" NOT NULL REFERENCES ") + table.ownerReference;
    if (column.required)
        definition += QStringLiteral(" NOT NULL");
    else if (column.nullAs.isValid())
        definition += QStringLiteral(" NOT NULL DEFAULT ") + SqlLiteral(column.nullAs);
    if (!column.references.isEmpty())
        definition += QStringLiteral(" REFERENCES ") + column.references;
    return definition;
}

const EditableColumn& ColumnNamed(const EditableTable& table, const QString& name)
{
    for (const QList<EditableColumn>* list : {&table.columns, &table.keptColumns}) {
        for (const EditableColumn& column : *list) {
            if (column.column == name)
                return column;
        }
    }
    throw Exception(QStringLiteral("The table %1 has no column %2").arg(table.table, name));
}

} // namespace

QString EditableTable::CreateTableStatement() const
{
    QStringList definitions;
    if (firstColumns.isEmpty()) {
        for (const QList<EditableColumn>* list : {&columns, &keptColumns}) {
            for (const EditableColumn& column : *list)
                definitions.append(ColumnDefinition(*this, column));
        }
    }
    for (const QString& name : firstColumns)
        definitions.append(ColumnDefinition(*this, ColumnNamed(*this, name)));
    definitions += constraints;
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(table, definitions.join(QStringLiteral(", ")));
}

QString EditableTable::AddColumnStatement(const QString& column) const
{
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(table, ColumnDefinition(*this, ColumnNamed(*this, column)));
}

QList<FieldDef> EditableTable::Fields() const
{
    QList<FieldDef> fields;
    for (const EditableColumn& column : columns)
        fields.append(column.field);
    return fields;
}

QString EditableTable::SelectList() const
{
    QStringList items;
    for (const EditableColumn& column : columns)
        items.append(QStringLiteral("%1 AS %2").arg(column.column, column.field.name));
    return items.join(QStringLiteral(", "));
}

QList<qint64> ApplyEditedRows(Database& database, const EditableTable& table, const DataSet& delta)
{
    RequireDeltaFieldsWithinLimits(delta, table.Fields(), kStoredTextLimit, kStoredFileLimit);
    const ColumnDelta rows(table, delta);
    const DeltaResult result = ApplyDelta(database, SpecOf(table), rows.Rows());
    QList<qint64> keys;
    for (const AppliedRow& row : result.rows) {
        if (row.status == RowStatus::New && !row.generatedKey.isNull())
            keys.append(row.generatedKey.toLongLong());
    }
    return keys;
}

const Field& DeltaField(const DataSet& delta, const QString& fieldName)
{
    const Field* field = delta.FindField(fieldName);
    if (!field)
        throw FacadeProtocolError(QStringLiteral("The rows sent have no field '%1'").arg(fieldName));
    return *field;
}

QSet<qint64> DeltaValuesOf(const DataSet& delta, const QString& fieldName)
{
    const int field = DeltaField(delta, fieldName).Index();
    QSet<qint64> values;
    for (const DeltaRow& row : delta.DeltaRows()) {
        for (const QList<QVariant>* cells : {&row.values, &row.originals}) {
            if (field < cells->size() && !cells->at(field).isNull())
                values.insert(cells->at(field).toLongLong());
        }
    }
    return values;
}

QList<qint64> DeletedKeysOf(const DataSet& delta, const QString& keyField)
{
    const int index = DeltaField(delta, keyField).Index();
    QList<qint64> keys;
    for (const DeltaRow& row : delta.DeltaRows()) {
        if (row.status == RowStatus::Deleted)
            keys.append(ToPublic(FieldType::Integer, row.originals[index]).toLongLong());
    }
    return keys;
}

QVariant DeltaCell(const DataSet& delta, const DeltaRow& row, const QString& fieldName, bool original)
{
    const Field& column = DeltaField(delta, fieldName);
    return ToPublic(column.DataType(), (original ? row.originals : row.values).value(column.Index()));
}

int LastSavedKey(const DataSet& delta, const QString& keyField, const QList<qint64>& newIds)
{
    int saved = 0;
    qsizetype next = 0;
    for (const DeltaRow& row : delta.DeltaRows()) {
        if (row.status == RowStatus::New)
            saved = int(newIds.value(next++));
        else if (row.status == RowStatus::Modified)
            saved = DeltaCell(delta, row, keyField).toInt();
    }
    return saved;
}

} // namespace qor
