/*
 * Reads and saves the rows of a table described by an EditableTable, for system administrators
 * only. TableRows builds one select from the table's fields and the joined subselects, and NoRows
 * uses it to return the fields without rows. SaveRows checks the new and changed rows of a delta
 * before ApplyEditedRows writes it.
 */
#include "InventoryRows.h"

#include "CallContext.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "FacadeError.h"
#include "InventoryAdminFacade.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor::inventory {

namespace facade = InventoryAdminFacade;

QCborArray TableRows(CallContext& context, const EditableTable& table, const QString& condition, const Bindings& bindings,
                     const QList<Joined>& joined)
{
    RequireSystemAdmin(context);
    QString columns = table.SelectList();
    QList<FieldDef> fields = table.Fields();
    // Columns and fields grow together in the same order, so a joined value lands under its own
    // field.
    for (const Joined& extra : joined) {
        columns += QStringLiteral(", (%1) AS %2").arg(extra.expression, extra.field.name);
        fields.append(extra.field);
    }
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM %2 %3").arg(columns, table.table, condition));
    for (const auto& [name, value] : bindings)
        query.Bind(name, value);
    return RowsResult(query, fields);
}

QCborArray NoRows(CallContext& context, const EditableTable& table)
{
    return TableRows(context, table, QStringLiteral("WHERE 1 = 0"));
}

Joined TermNameOf(const char* column, const char* field)
{
    return {QStringLiteral("SELECT t.term_name FROM terms t WHERE t.term_id = %1").arg(QLatin1StringView(column)),
            TextField(QString::fromLatin1(field), 200)};
}

namespace {

// A field the table lacks gives an empty name, so uniqueFields must hold field names of the table.
QString ColumnOf(const EditableTable& table, const QString& field)
{
    for (const EditableColumn& column : table.columns)
        if (column.field.name == field)
            return column.column;
    return {};
}

bool RepeatsStoredRow(CallContext& context, const EditableTable& table, const QStringList& fields, const RowValue& value)
{
    QStringList conditions;
    // The fields RegType and CodeSys, for instance, give reg_type = :reg_type AND code_sys =
    // :code_sys.
    for (const QString& field : fields)
        conditions << QStringLiteral("%1 = :%1").arg(ColumnOf(table, field));
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(table.table, conditions.join(QStringLiteral(" AND "))));
    for (const QString& field : fields)
        query.Bind(ColumnOf(table, field), value(field));
    return query.ExecScalar().isValid();
}

} // namespace

QList<qint64> SaveRows(CallContext& context, const SavedTable& saved, const DataSet& delta)
{
    RequireSystemAdmin(context);
    // The checks run over the whole delta before the write below, so one refused row stops them
    // all.
    for (const DeltaRow& row : delta.DeltaRows()) {
        if (row.status != RowStatus::New && row.status != RowStatus::Modified)
            continue;
        const auto value = [&](const QString& field) {
            const auto& definition = delta.FieldByName(field);
            return ToPublic(definition.DataType(), row.values[definition.Index()]);
        };
        if (saved.check)
            saved.check(value);
        // Only a new row is compared: a changed one could find itself in the table.
        if (row.status == RowStatus::New && !saved.uniqueFields.isEmpty() &&
            RepeatsStoredRow(context, saved.table, saved.uniqueFields, value))
            throw FacadeError(facade::kInventoryRowExistsCode);
    }
    return ApplyEditedRows(context.Db(), saved.table, delta);
}

} // namespace qor::inventory
