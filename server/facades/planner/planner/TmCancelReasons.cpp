/*
 * Keeps the reasons for cancelling appointments as an ordered choice of terms, and registers the
 * two calls that list these reasons and an appointment's stored versions. The text of a reason
 * lives in terms; tm_cancel_reasons adds its place in the list, and CancelReasons joins the two.
 */
#include "TmCancelReasons.h"

#include "CallContext.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"
#include "TmClientFacade.h"

namespace qor {

namespace {

// With term_id as the primary key, a term can be a reason only once.
const QStringList kCancelTables = {
    QStringLiteral("CREATE TABLE tm_cancel_reasons (term_id INTEGER NOT NULL PRIMARY KEY REFERENCES terms (term_id), "
                   "sort_order INTEGER NOT NULL)"),
};

const char* const kDemoReasons[] = {
    "Cancelled by the patient", "Patient ill", "Care provider absent", "Rebooked", "Did not come",
};

std::unique_ptr<DataSet> CancelReasons(CallContext& context)
{
    // Reasons with an equal sort_order fall back on term_id, so their order stays the same from
    // call to call.
    SqlQuery query(context.Db(), QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName FROM tm_cancel_reasons r "
                                                "JOIN terms t ON t.term_id = r.term_id ORDER BY r.sort_order, t.term_id"));
    return ExecToDataSet(query, {IntegerField("TermID"), TextField("TermName", 200)});
}

} // namespace

QList<Migration> PlannerCancelMigrations()
{
    return {{QString(kPlannerCancelSchemaArea), 1, QStringLiteral("reasons for cancelling appointments"), kCancelTables, {}}};
}

void RegisterTmClientHistoryFacade(Dispatcher& dispatcher)
{
    namespace facade = TmClientFacade;
    dispatcher.Register(facade::GetCancelReasons, FacadeCaller::AnyUser, CancelReasons);
    // AppointmentVersions also checks the appointment itself, beyond the caller rule given here.
    dispatcher.Register(facade::GetAppointmentVersions, FacadeCaller::UnitData, AppointmentVersions);
}

void AddCancelReasonDemoData(Database& database)
{
    // One row is enough to stop, so a second run adds nothing and reasons already kept stay as
    // they are.
    if (SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM tm_cancel_reasons")).ExecScalar().toInt() > 0)
        return;
    int order = 0;
    for (const char* reason : kDemoReasons) {
        // The term goes in first, since the reason row refers to its new id.
        const QVariant termId = SqlQuery(database,
                                         QStringLiteral("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id"))
                                    .Bind(QStringLiteral("name"), QString::fromUtf8(reason))
                                    .ExecScalar();
        // The count is raised before it is bound, so the first reason gets 1 and the fifth, "Did
        // not come", gets 5.
        SqlQuery(database, QStringLiteral("INSERT INTO tm_cancel_reasons (term_id, sort_order) VALUES (:term, :order)"))
            .Bind(QStringLiteral("term"), termId)
            .Bind(QStringLiteral("order"), ++order)
            .Exec();
    }
}

} // namespace qor
