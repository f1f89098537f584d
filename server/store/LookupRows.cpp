#include "LookupRows.h"

#include "FacadeWire.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor {

FieldDef TextField(const QString& name, int size)
{
    return {name, FieldType::String, size, false};
}

FieldDef MemoField(const QString& name)
{
    return {name, FieldType::Memo, 0, false};
}

FieldDef IntegerField(const QString& name)
{
    return {name, FieldType::Integer, 0, false};
}

FieldDef BooleanField(const QString& name)
{
    return {name, FieldType::Boolean, 0, false};
}

FieldDef DateTimeField(const QString& name)
{
    return {name, FieldType::DateTime, 0, false};
}

FieldDef BlobField(const QString& name)
{
    return {name, FieldType::Blob, 0, false};
}

QCborArray RowsResult(SqlQuery& query, const QList<FieldDef>& fields)
{
    // The rows' wire form goes out as it is written: no dataset is built only to be encoded again.
    return {FacadeValue::FromDataSetCbor(ExecToDataSetCbor(query, fields))};
}

} // namespace qor
