/*
 * Reads optional fields from recordsets and traces a group to its unit, which is what access to
 * the group depends on.
 */
#include "GroupRows.h"

#include "CallContext.h"
#include "FacadeError.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

QVariant GroupValueOf(const DataSet& rows, const QString& name)
{
    if (rows.FindField(name) == nullptr)
        return {};
    const Field& field = rows.FieldByName(name);
    return field.IsNull() ? QVariant() : field.Value();
}

int GroupIdOf(const DataSet& rows, const QString& name)
{
    const QVariant value = GroupValueOf(rows, name);
    // Negative values count as no id: -3 gives 0, as null does.
    return value.isNull() ? 0 : std::max(value.toInt(), 0);
}

QString UserNameSql(const QString& userIdColumn)
{
    // The highest user_data_id counts as the newest; a user without such rows gets NULL.
    return QStringLiteral("(SELECT d.name FROM user_data d WHERE d.user_id = %1 ORDER BY d.user_data_id DESC LIMIT 1)")
        .arg(userIdColumn);
}

int GroupUnit(Database& database, int groupId)
{
    const QVariant unit = SqlQuery(database, QStringLiteral("SELECT unit_id FROM gr_groups WHERE gr_group_id = :id"))
                              .Bind(QStringLiteral("id"), groupId)
                              .ExecScalar();
    // The column is NOT NULL, so a null answer means that no such group exists.
    if (unit.isNull())
        throw FacadeError(GroupFacade::kGroupMissingCode);
    return unit.toInt();
}

void RequireGroupAccess(const CallContext& context, int groupId)
{
    RequireUnitMember(context, GroupUnit(context.Db(), groupId));
}

} // namespace qor
