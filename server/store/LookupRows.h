#pragma once

#include "DataSetTypes.h"

#include <QCborArray>
#include <QList>
#include <QString>

namespace qor {

class SqlQuery;

// Field definitions of lookup results.
FieldDef TextField(const QString& name, int size = 0);
FieldDef MemoField(const QString& name);
FieldDef IntegerField(const QString& name);
FieldDef BooleanField(const QString& name);
FieldDef DateTimeField(const QString& name);
FieldDef BlobField(const QString& name);

// Runs the query and answers its rows as the one result of a lookup: a dataset with the fields
// given, each taking the result column of its name.
QCborArray RowsResult(SqlQuery& query, const QList<FieldDef>& fields);

} // namespace qor
