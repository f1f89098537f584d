/*
 * Runs the selects of the health issue operations and checks the unit they are asked for. Values
 * reach a select only as named bindings, so each key must match a placeholder in its text.
 */
#include "HealthIssueQueries.h"

#include "CallContext.h"
#include "FacadeError.h"
#include "HealthIssueFacade.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

FacadeDataSet ReadRows(CallContext& context, const QString& sql, const QList<FieldDef>& fields, const QVariantHash& bindings)
{
    SqlQuery query(context.Db(), sql);
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
    return ExecToDataSet(query, fields);
}

// The session's unit is compared first, so another unit gets kNotSessionUnitCode before membership
// is looked at.
int RequireSessionUnit(const CallContext& context, int unitId)
{
    if (unitId != context.CurrentSession().unitId)
        throw FacadeError(HealthIssueFacade::kNotSessionUnitCode);
    RequireUnitMember(context, unitId);
    return unitId;
}

} // namespace qor
