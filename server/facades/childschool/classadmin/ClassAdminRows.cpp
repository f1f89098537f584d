/*
 * Helpers between the facade's datasets and SQL: queries are run into datasets with declared
 * fields, and saved deltas are read back by field name. A DeltaReader turns a name into a column
 * index and passes the stored value through ToPublic with that column's data type. The remaining
 * checks refuse bad names and periods by throwing.
 */
#include "ClassAdminRows.h"

#include "CallContext.h"
#include "ClassAdminFacade.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor {

FacadeDataSet SelectRows(const CallContext& context, const QString& select, const QList<FieldDef>& fields,
                         const QVariantHash& bindings)
{
    SqlQuery query(context.Db(), select);
    for (auto binding = bindings.cbegin(); binding != bindings.cend(); ++binding)
        query.Bind(binding.key(), binding.value());
    return ExecToDataSet(query, fields);
}

FacadeDataSet NoRowsOf(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        rows->AddFieldDef(field);
    return rows;
}

// Keeps only a reference to the delta, so the dataset must outlive the reader, and the reader must
// outlive the row that Single returns.
DeltaReader::DeltaReader(const DataSet& delta) : m_delta(delta), m_rows(delta.DeltaRows()) {}

const DeltaRow& DeltaReader::Single(const QString& operation) const
{
    if (m_rows.size() != 1)
        throw FacadeProtocolError(QStringLiteral("%1 takes one changed row, not %2").arg(operation).arg(m_rows.size()));
    return m_rows.first();
}

QVariant DeltaReader::Value(const DeltaRow& row, const QString& field) const
{
    const int index = Index(field);
    return ToPublic(m_delta.FieldByIndex(index).DataType(), row.values.value(index));
}

QVariant DeltaReader::Original(const DeltaRow& row, const QString& field) const
{
    // Without originals the current value answers, so callers can read a key through Original
    // whatever the row's status.
    if (row.originals.isEmpty())
        return Value(row, field);
    const int index = Index(field);
    return ToPublic(m_delta.FieldByIndex(index).DataType(), row.originals.value(index));
}

bool DeltaReader::Has(const QString& field) const
{
    return m_delta.FindField(field) != nullptr;
}

int DeltaReader::Index(const QString& field) const
{
    const Field* found = m_delta.FindField(field);
    // A missing column is an error, not an empty value; ask Has first where a field is optional.
    if (!found)
        throw FacadeProtocolError(QStringLiteral("The rows lack the field %1").arg(field));
    return found->Index();
}

QString RequiredName(const QVariant& value, int maxLength)
{
    // Trimming comes before measuring, so "  3B " counts as two characters; a null value becomes
    // empty text and is refused.
    const QString name = value.toString().trimmed();
    if (name.isEmpty() || name.size() > maxLength)
        throw FacadeError(ClassAdminFacade::kNameMissingCode,
                          QStringLiteral("The name must have 1 to %1 characters.").arg(maxLength));
    return name;
}

void RequireOrderedPeriod(const QVariant& starts, const QVariant& ends)
{
    if (!starts.isValid() || !ends.isValid())
        return;
    // Only the days count: a start at 15:00 and an end at 08:00 on the same day pass.
    if (ends.toDateTime().date() < starts.toDateTime().date())
        throw FacadeError(ClassAdminFacade::kPeriodEndsBeforeStartCode);
}

} // namespace qor
