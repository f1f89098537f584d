#include "LookupRows.h"

#include "DataSet.h"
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
    query.Exec();
    const std::unique_ptr<DataSet> rows = QueryToDataSet(query, fields);
    return {FacadeValue::FromDataSet(*rows, MarshalOptions::AllRecords)};
}

} // namespace qor
