/*
 * Serves the vaccine register to administrators: reading it, editing it and listing the terms to
 * choose from. The register's functions share kVaccines, which pairs the columns with the client's
 * fields. An update checks the names, records an event for each row, applies the delta and then
 * gives new vaccines their place at the end of the order.
 */
#include "AdminVaccineOperations.h"

#include "AdminEvents.h"
#include "AdminOperations.h"
#include "AdminVaccineFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "FieldDefBuilders.h"
#include "SqlQuery.h"

namespace qor {

namespace {

namespace facade = AdminVaccineFacade;
using namespace FieldDefBuilders;

// The select list, the fields of the data set and the writing of a delta all come from this table,
// so a new column is added here once. The fields follow the order of the select list.
const EditableTable kVaccines = {QStringLiteral("vaccine_register"),
                                 {{QStringLiteral("vaccine_id"), Integer(QStringLiteral("VaccineID"))},
                                  {QStringLiteral("name"), Text(QStringLiteral("Name"), 100), {}, true},
                                  {QStringLiteral("manufacturer"), Text(QStringLiteral("Manufacturer"), 50), QString()},
                                  {QStringLiteral("administration_id"), Integer(QStringLiteral("AdministrationID"))},
                                  {QStringLiteral("location_id"), Integer(QStringLiteral("LocationID"))},
                                  {QStringLiteral("quantity"), Text(QStringLiteral("Quantity"), 50), QString()},
                                  {QStringLiteral("disease"), Memo(QStringLiteral("Disease")), QString()},
                                  {QStringLiteral("atc"), Text(QStringLiteral("ATC"), 23)},
                                  {QStringLiteral("info_url"), Text(QStringLiteral("InfoURL"), 500), QString()},
                                  {QStringLiteral("description"), Memo(QStringLiteral("Description")), QString()},
                                  {QStringLiteral("active"), Flag(QStringLiteral("Active")), true},
                                  // The register's order; a new vaccine is put last.
                                  {QStringLiteral("sort_order"), Integer(QStringLiteral("SortOrder")), 0}}};

// The second argument goes into the SQL as text and may hold a condition, an order or both. Pass
// only fixed text there and hand values over in bindings.
FacadeDataSet Vaccines(CallContext& context, const QString& where, const QVariantHash& bindings = {})
{
    return SelectRows(context, QStringLiteral("SELECT %1 FROM vaccine_register %2").arg(kVaccines.SelectList(), where),
                      kVaccines.Fields(), bindings);
}

// The kind separates two lists in one table: "A" for the ways of administration and "L" for the
// locations. Equal sort orders fall back on the term id, so the order is stable.
FacadeDataSet Terms(CallContext& context, const char* kind)
{
    return SelectRows(context,
                      QStringLiteral("SELECT v.term_id AS TermID, t.term_name AS TermName FROM vaccination_terms v "
                                     "JOIN terms t ON t.term_id = v.term_id WHERE v.kind = :kind "
                                     "ORDER BY v.sort_order, v.term_id"),
                      {Integer(QStringLiteral("TermID")), Text(QStringLiteral("TermName"), 0)},
                      {{QStringLiteral("kind"), QLatin1String(kind)}});
}

// No two vaccines share a name after the delta: each it writes is checked against the stored ones.
void RequireFreeNames(CallContext& context, const DataSet& vaccines)
{
    for (const DeltaRow& row : vaccines.DeltaRows()) {
        // A deleted row gives its name up and claims none, so there is nothing to check.
        if (row.status == RowStatus::Deleted)
            continue;
        // A new vaccine has no id yet. It is bound as 0 below, because a comparison with NULL is
        // never true in SQL and would hide a name that is taken.
        const QVariant id = DeltaCell(vaccines, row, QStringLiteral("VaccineID"), true);
        // Looks for another vaccine with this name. Vaccine 7 saved under its own name finds only
        // itself, which the id condition leaves out, so the result is null and the name is free.
        const QVariant taken = SqlQuery(context.Db(),
                                        QStringLiteral("SELECT vaccine_id FROM vaccine_register WHERE name = :name AND "
                                                       "vaccine_id <> :id"))
                                   .Bind(QStringLiteral("name"), DeltaCell(vaccines, row, QStringLiteral("Name")))
                                   .Bind(QStringLiteral("id"), id.isNull() ? 0 : id.toInt())
                                   .ExecScalar();
        if (!taken.isNull())
            throw FacadeError(facade::kNameTakenCode);
    }
}

// Returns a single id, even when the delta holds several rows.
int UpdateVaccines(CallContext& context, const DataSet& vaccines)
{
    // Must come first: it throws on a taken name before an event is recorded or a row is written.
    RequireFreeNames(context, vaccines);
    // Each row of the delta gets its own event, deletions included. The name is taken from the
    // delta, so it is at hand although the rows aren't applied until afterwards.
    for (const DeltaRow& row : vaccines.DeltaRows())
        RecordAdminRowEvent(context, QStringLiteral("Vacc"), row,
                            DeltaCell(vaccines, row, QStringLiteral("Name"), row.status == RowStatus::Deleted).toString(),
                            QString());
    const QList<qint64> added = ApplyEditedRows(context.Db(), kVaccines, vaccines);
    // Overwrites whatever sort order the new row was stored with. Each statement reads the maximum
    // afresh, so the vaccines line up one after another: with 5 as the highest stored and two
    // added with 0, they get 6 and 7.
    for (qint64 id : added)
        SqlQuery(context.Db(), QStringLiteral("UPDATE vaccine_register SET sort_order = (SELECT COALESCE(MAX(sort_order), 0) "
                                              "+ 1 FROM vaccine_register) WHERE vaccine_id = :id"))
            .Bind(QStringLiteral("id"), id)
            .Exec();
    return LastSavedKey(vaccines, QStringLiteral("VaccineID"), added);
}

} // namespace

// Administrators may read the register and the term lists; changing the register takes a system
// administrator.
void RegisterAdminVaccineFacade(Dispatcher& dispatcher)
{
    // The condition is never true, so the client gets the fields without rows and can append a
    // vaccine to them.
    dispatcher.Register(facade::NewVaccine, FacadeCaller::Administrator,
                        [](CallContext& context) { return Vaccines(context, QStringLiteral("WHERE 1 = 0")); });
    // An unknown id gives an empty data set, not an error.
    dispatcher.Register(facade::GetVaccine, FacadeCaller::Administrator, [](CallContext& context, int id) {
        return Vaccines(context, QStringLiteral("WHERE vaccine_id = :id"), {{QStringLiteral("id"), id}});
    });
    dispatcher.Register(facade::GetVaccines, FacadeCaller::Administrator, [](CallContext& context) {
        return Vaccines(context, QStringLiteral("ORDER BY sort_order, vaccine_id"));
    });
    dispatcher.Register(facade::UpdateVaccines, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& vaccines) { return UpdateVaccines(context, *vaccines); });
    dispatcher.Register(facade::GetVaccineAdministrations, FacadeCaller::Administrator,
                        [](CallContext& context) { return Terms(context, "A"); });
    dispatcher.Register(facade::GetVaccineLocations, FacadeCaller::Administrator,
                        [](CallContext& context) { return Terms(context, "L"); });
}

} // namespace qor
