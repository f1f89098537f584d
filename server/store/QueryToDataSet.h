#pragma once

#include "DataSet.h"

#include <QList>
#include <memory>

namespace qor {

class SqlQuery;

// Reads the remaining rows of an executed query into a new dataset with the given fields, the
// rows Unchanged. Each field takes the result column of its name (case-insensitive) and its
// values exactly as StoredFromSql reads them, so the dataset looks the same from both
// databases. StoreError for a field without a column or a value its type cannot take;
// DataError for invalid field definitions.
std::unique_ptr<DataSet> QueryToDataSet(SqlQuery& query, const QList<FieldDef>& fieldDefs);
// Executes the bound query and reads all its rows as QueryToDataSet does.
std::unique_ptr<DataSet> ExecToDataSet(SqlQuery& query, const QList<FieldDef>& fieldDefs);
// The same rows in the dataset's wire form (DataSet::ToCbor's), for a result that goes out as it
// is read: no dataset is made of it on the way.
QByteArray QueryToDataSetCbor(SqlQuery& query, const QList<FieldDef>& fieldDefs);
QByteArray ExecToDataSetCbor(SqlQuery& query, const QList<FieldDef>& fieldDefs);

} // namespace qor
