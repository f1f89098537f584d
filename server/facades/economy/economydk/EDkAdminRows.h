#pragma once

#include "FacadeOp.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

namespace qor {

class CallContext;
class Database;
class DataSet;

// What the console's catalogue operations share.
namespace EDkAdminRows {

using Bindings = QList<std::pair<QString, QVariant>>;

// The query's rows for a caller with an admin level (197 otherwise).
FacadeDataSet Rows(CallContext& context, const QString& sql, const QList<FieldDef>& fieldDefs, const Bindings& bindings = {});
// An empty set of the fields for a caller with an admin level.
FacadeDataSet Empty(CallContext& context, const QList<FieldDef>& fieldDefs);
// Whether the counting query finds a row.
bool Counted(Database& database, const QString& sql, const Bindings& bindings);
void Execute(Database& database, const QString& sql, const Bindings& bindings);
// The values of the fields in the rows a delta keeps (new and changed ones), each set once.
QList<QVariantList> KeptRows(const DataSet& delta, const QStringList& fieldNames);

} // namespace EDkAdminRows

} // namespace qor
