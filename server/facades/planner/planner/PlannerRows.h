#pragma once

#include "DataSet.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <tuple>

namespace qor {

class Database;

// Small helpers of the planner's datasets.

// An empty dataset with the fields.
std::unique_ptr<DataSet> EmptyRows(const QList<FieldDef>& fields);
// The value of the current record's field; null when the dataset has no such field.
QVariant ValueOf(const DataSet& row, const QString& name);
// A missing or null flag is false.
bool FlagOf(const DataSet& row, const QString& name);

using RecordsetTriple = std::tuple<std::unique_ptr<DataSet>, std::unique_ptr<DataSet>, std::unique_ptr<DataSet>>;
// The three datasets kept as one version (RecordsetSnapshot.h); FacadeError notFoundCode for
// none (a null content) or a snapshot of another shape.
RecordsetTriple TripleOfVersion(const QVariant& content, int notFoundCode);

// Inserts one row per data-row link (DataRowID, ModuleID, JournalTypeID) with the owner's id
// into the table's owner column.
void InsertDataRowLinks(Database& database, const QString& table, const QString& ownerColumn, const QString& ownerId,
                        DataSet& links);

} // namespace qor
