/*
 * Lists who saved each stored version of an appointment and when, without unpacking the stored
 * content.
 */
#include "TmCancelReasons.h"

#include "CallContext.h"
#include "DataSet.h"
#include "LookupRows.h"
#include "PlannerAccess.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"
#include "TmItems.h"

namespace qor {

std::unique_ptr<DataSet> AppointmentVersions(CallContext& context, const QString& itemId)
{
    const QString id = RequireGuidText(itemId);
    // The result is dropped; the call is made for its refusals, so a missing, pending or
    // unreadable appointment throws before its versions are queried.
    ReadAppointment(context, id);
    SqlQuery query(context.Db(), QStringLiteral("SELECT version AS Version, saved_by AS CreatedBy, saved_at AS Created "
                                                "FROM tm_item_versions WHERE tm_item_id = :id ORDER BY version DESC"));
    query.Bind(QStringLiteral("id"), id);
    return ExecToDataSet(query, {IntegerField("Version"), IntegerField("CreatedBy"), DateTimeField("Created")});
}

} // namespace qor
