#pragma once

#include "DataSet.h"
#include "GroupFacade.h"

#include <QString>
#include <QVariant>
#include <QVariantHash>

namespace qor {

class CallContext;
class Database;

// Small helpers shared by the group area's reads and saves.

// The value of the current record's field; null when the dataset has no such field.
QVariant GroupValueOf(const DataSet& rows, const QString& name);
// A positive id of the current record's field, else 0.
int GroupIdOf(const DataSet& rows, const QString& name);
// The newest name of the user's data.
QString UserNameSql(const QString& userIdColumn);

// The unit of a group; FacadeError kGroupMissingCode for none.
int GroupUnit(Database& database, int groupId);
// 1060 for an unknown group, 244 unless the caller is a member of its unit.
void RequireGroupAccess(const CallContext& context, int groupId);

} // namespace qor
