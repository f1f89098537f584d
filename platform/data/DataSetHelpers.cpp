#include "DataSetHelpers.h"

#include "DataSet.h"

namespace qor {

namespace {

void CopyValue(Field& dest, const Field& source)
{
    if (source.IsNull())
        dest.Clear();
    else if (source.DataType() == FieldType::Currency)
        dest.SetAsCurrencyRaw(source.AsCurrencyRaw()); // exact, where a double might not be
    else
        dest.SetValue(source.Value());
}

} // namespace

void CopyFieldDefs(DataSet& dest, const DataSet& source, const QStringList& fieldNames)
{
    for (const QString& name : fieldNames) {
        const Field& field = source.FieldByName(name);
        dest.AddFieldDef({field.FieldName(), field.DataType(), field.Size()});
    }
}

void CopyFieldValues(DataSet& dest, const DataSet& source, const QStringList& fieldNames)
{
    for (const QString& name : fieldNames)
        CopyValue(dest.FieldByName(name), source.FieldByName(name));
}

void DeleteAllRecords(DataSet& dataSet)
{
    while (!dataSet.IsEmpty()) {
        dataSet.Last();
        dataSet.Delete();
    }
}

bool DeleteFirstRecord(DataSet& dataSet)
{
    if (dataSet.IsEmpty())
        return false;
    dataSet.First();
    dataSet.Delete();
    return true;
}

void SetFieldAsString(Field& field, const QString& text, bool nullIfEmpty)
{
    if (nullIfEmpty && text.isEmpty())
        field.Clear();
    else
        field.SetAsString(text);
}

void SetFieldValueOrNull(Field& field, const QVariant& value, bool isNull)
{
    if (isNull)
        field.Clear();
    else
        field.SetValue(value);
}

} // namespace qor
