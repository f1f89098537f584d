/*
 * Serves the administrator's maintenance of drug forms, drug registers and the drugs in them, as a
 * set of dispatcher handlers that each answer with a data set or take an edited one back. The
 * three EditableTable constants drive both directions: their columns build the selects in Rows and
 * Drugs, and Save hands the same tables to ApplyEditedRows. An update first checks the links
 * between the three tables against the database, then records an admin event for each row of the
 * delta, then writes. No state is kept between calls; all of it lives in the database behind the
 * CallContext.
 */
#include "AdminPrescListOperations.h"

#include "AdminEvents.h"
#include "AdminOperations.h"
#include "AdminPrescListFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "FieldDefBuilders.h"
#include "PrescFacade.h"
#include "SqlQuery.h"

namespace qor {

namespace {

namespace facade = AdminPrescListFacade;
using namespace FieldDefBuilders;
using namespace PrescFacade;

// The key column has to stay first in each of these tables, because Save takes the name of the
// first field as the key field when it looks up the last saved key.
const EditableTable kForms = {QStringLiteral("presc_int_forms"),
                              {{QStringLiteral("presc_form_id"), Integer(QStringLiteral("PrescFormID"))},
                               {QStringLiteral("form"), Text(QStringLiteral("Form"), kShortFormSize), QString()},
                               {QStringLiteral("form_singular"), Text(QStringLiteral("FormSingular"), kFormSize), QString()},
                               {QStringLiteral("form_plural"), Text(QStringLiteral("FormPlural"), kFormSize), QString()}}};

// The description and active columns do not come with the CREATE TABLE but with
// DrugRegisters::RegisterStateStatements, so these selects need that migration to have run.
const EditableTable kRegisters = {QStringLiteral("presc_int_registers"),
                                  {{QStringLiteral("presc_reg_id"), Integer(QStringLiteral("PrescRegID"))},
                                   {QStringLiteral("name"), Text(QStringLiteral("Name"), 100), {}, true},
                                   {QStringLiteral("description"), Memo(QStringLiteral("Description"))},
                                   {QStringLiteral("active"), Flag(QStringLiteral("Active")), true}}};

// The form's short text is not a column here, since the item row stores only presc_form_id; Drugs
// adds the text for reading. The literal sizes 100 and 200 equal the VARCHAR widths of
// manufacturer and info_url in DrugRegisters::TableStatements and have to change together with
// them.
const EditableTable kDrugs = {QStringLiteral("presc_int_register_items"),
                              {{QStringLiteral("presc_item_id"), Integer(QStringLiteral("PrescItemID"))},
                               {QStringLiteral("presc_reg_id"), Integer(QStringLiteral("PrescRegID")), {}, true},
                               {QStringLiteral("name"), Text(QStringLiteral("Name"), kNameSize), {}, true},
                               {QStringLiteral("strength"), Text(QStringLiteral("Strength"), kStrengthSize), QString()},
                               {QStringLiteral("presc_form_id"), Integer(QStringLiteral("PrescFormID"))},
                               {QStringLiteral("atc"), Text(QStringLiteral("ATC"), kATCSize)},
                               {QStringLiteral("ddd"), Decimal(QStringLiteral("DDD"))},
                               {QStringLiteral("manufacturer"), Text(QStringLiteral("Manufacturer"), 100)},
                               {QStringLiteral("cost"), Decimal(QStringLiteral("Cost"))},
                               {QStringLiteral("package"), Text(QStringLiteral("Package"), kPackageSize)},
                               {QStringLiteral("package_id"), Text(QStringLiteral("PackageID"), kIdentifierSize)},
                               {QStringLiteral("drug_id"), Text(QStringLiteral("DrugID"), kIdentifierSize)},
                               {QStringLiteral("info_url"), Text(QStringLiteral("InfoURL"), 200)},
                               {QStringLiteral("description"), Memo(QStringLiteral("Description"))}}};

// The where text is everything that follows the table name, so it may equally be a bare ORDER BY.
// It goes into the statement as it is, which is why callers pass literals and send values through
// the bindings.
FacadeDataSet Rows(CallContext& context, const EditableTable& table, const QString& where, const QVariantHash& bindings = {})
{
    return SelectRows(context, QStringLiteral("SELECT %1 FROM %2 %3").arg(table.SelectList(), table.table, where), table.Fields(),
                      bindings);
}

// The drugs with their form's abbreviation.
FacadeDataSet Drugs(CallContext& context, const QString& where, const QVariantHash& bindings)
{
    QString columns = kDrugs.SelectList();
    // The subquery has to write presc_int_register_items.presc_form_id in full: a bare
    // presc_form_id would mean the column of f itself and be true for each form. A drug without a
    // form still comes back, with a null Form, and the added field stands last in the select and
    // in the field list alike.
    return SelectRows(context,
                      QStringLiteral("SELECT %1, (SELECT form FROM presc_int_forms f WHERE f.presc_form_id = "
                                     "presc_int_register_items.presc_form_id) AS Form FROM presc_int_register_items %2")
                          .arg(columns, where),
                      kDrugs.Fields() << Text(QStringLiteral("Form"), kShortFormSize), bindings);
}

// FacadeError(code) when a row the delta deletes is still referred to by the select (:id).
void RequireUnusedDeleted(CallContext& context, const DataSet& delta, const QString& keyField, const QString& select, int code)
{
    // A null scalar is read as "no reference", so the select must return a column that cannot be
    // null; both callers use the item key presc_item_id. One query runs for each deleted key, and
    // the first one still in use ends the call before Save has written anything. Deleting a
    // register that holds a single drug is thus refused until that drug is gone or moved.
    for (qint64 id : DeletedKeysOf(delta, keyField))
        if (!SqlQuery(context.Db(), select).Bind(QStringLiteral("id"), id).ExecScalar().isNull())
            throw FacadeError(code);
}

// Every drug the delta writes belongs to a stored register and has a stored form or none.
void RequireKnownRegisterAndForm(CallContext& context, const DataSet& drugs)
{
    for (const DeltaRow& row : drugs.DeltaRows()) {
        // A deleted drug writes no links, so its register and form need not be looked up.
        if (row.status == RowStatus::Deleted)
            continue;
        // A null register id is refused as well, because a comparison with null matches no row in
        // SQL.
        RequireRow(context, QStringLiteral("SELECT presc_reg_id FROM presc_int_registers WHERE presc_reg_id = :id"),
                   {{QStringLiteral("id"), DeltaCell(drugs, row, QStringLiteral("PrescRegID"))}},
                   facade::kUnknownRegisterOrFormCode);
        // The form is optional and its column is nullable. Without the null test a drug with no
        // form would be refused, as the lookup for null finds nothing. An unknown form gives the
        // same code as an unknown register.
        const QVariant form = DeltaCell(drugs, row, QStringLiteral("PrescFormID"));
        if (!form.isNull())
            RequireRow(context, QStringLiteral("SELECT presc_form_id FROM presc_int_forms WHERE presc_form_id = :id"),
                       {{QStringLiteral("id"), form}}, facade::kUnknownRegisterOrFormCode);
    }
}

// Writes the delta and records each row as the event code with its name field; the key of the
// last row written.
int Save(CallContext& context, const EditableTable& table, const DataSet& delta, const char* eventCode, const QString& nameField)
{
    // The events are recorded ahead of the write, one for each delta row including the deleted
    // ones, whose name DeltaCell is asked for with its last argument true.
    for (const DeltaRow& row : delta.DeltaRows())
        RecordAdminRowEvent(context, QLatin1String(eventCode), row,
                            DeltaCell(delta, row, nameField, row.status == RowStatus::Deleted).toString(), QString());
    return LastSavedKey(delta, table.Fields().first().name, ApplyEditedRows(context.Db(), table, delta));
}

} // namespace

// Each of the three lists gets the same four operations: an empty set for a new entry, one row by
// key, the list, and an update that takes the delta. The dispatcher is told on each registration
// that the caller must be an administrator.
void RegisterAdminPrescListFacade(Dispatcher& dispatcher)
{
    // The condition is false for each row, so the answer carries the field layout without rows,
    // ready for the client to append to.
    dispatcher.Register(facade::NewPrescForm, FacadeCaller::Administrator,
                        [](CallContext& context) { return Rows(context, kForms, QStringLiteral("WHERE 1 = 0")); });
    dispatcher.Register(facade::GetPrescForm, FacadeCaller::Administrator, [](CallContext& context, int id) {
        return Rows(context, kForms, QStringLiteral("WHERE presc_form_id = :id"), {{QStringLiteral("id"), id}});
    });
    // The key as second sort column keeps forms with the same short text in a fixed order.
    dispatcher.Register(facade::GetPrescForms, FacadeCaller::Administrator, [](CallContext& context) {
        return Rows(context, kForms, QStringLiteral("ORDER BY form, presc_form_id"));
    });
    dispatcher.Register(
        facade::UpdatePrescForms, FacadeCaller::Administrator, [](CallContext& context, const FacadeDataSet& forms) {
            // The select does not name a register, so a form used by a drug in one register cannot
            // be deleted while working on another.
            RequireUnusedDeleted(context, *forms, QStringLiteral("PrescFormID"),
                                 QStringLiteral("SELECT presc_item_id FROM presc_int_register_items WHERE presc_form_id = :id"),
                                 facade::kFormInUseCode);
            return Save(context, kForms, *forms, "DFrm", QStringLiteral("Form"));
        });
    dispatcher.Register(facade::NewPrescReg, FacadeCaller::Administrator,
                        [](CallContext& context) { return Rows(context, kRegisters, QStringLiteral("WHERE 1 = 0")); });
    dispatcher.Register(facade::GetPrescReg, FacadeCaller::Administrator, [](CallContext& context, int id) {
        return Rows(context, kRegisters, QStringLiteral("WHERE presc_reg_id = :id"), {{QStringLiteral("id"), id}});
    });
    // The active column is returned but not filtered on, so an administrator also sees the
    // registers that are switched off.
    dispatcher.Register(facade::GetPrescRegs, FacadeCaller::Administrator, [](CallContext& context) {
        return Rows(context, kRegisters, QStringLiteral("ORDER BY name, presc_reg_id"));
    });
    dispatcher.Register(
        facade::UpdatePrescRegs, FacadeCaller::Administrator, [](CallContext& context, const FacadeDataSet& registers) {
            RequireUnusedDeleted(context, *registers, QStringLiteral("PrescRegID"),
                                 QStringLiteral("SELECT presc_item_id FROM presc_int_register_items WHERE presc_reg_id = :id"),
                                 facade::kRegisterHoldsDrugsCode);
            return Save(context, kRegisters, *registers, "DReg", QStringLiteral("Name"));
        });
    dispatcher.Register(facade::NewPrescItem, FacadeCaller::Administrator,
                        [](CallContext& context) { return Drugs(context, QStringLiteral("WHERE 1 = 0"), {}); });
    dispatcher.Register(facade::GetPrescItem, FacadeCaller::Administrator, [](CallContext& context, int id) {
        return Drugs(context, QStringLiteral("WHERE presc_item_id = :id"), {{QStringLiteral("id"), id}});
    });
    // The register is not looked up first, unlike in DrugRegisters::Items: an unknown id simply
    // selects no drugs.
    dispatcher.Register(facade::GetPrescItems, FacadeCaller::Administrator, [](CallContext& context, int prescRegId) {
        return Drugs(context, QStringLiteral("WHERE presc_reg_id = :register ORDER BY name, presc_item_id"),
                     {{QStringLiteral("register"), prescRegId}});
    });
    dispatcher.Register(facade::UpdatePrescItems, FacadeCaller::Administrator,
                        [](CallContext& context, const FacadeDataSet& drugs) {
                            // The links are checked for the whole delta before Save, so one bad
                            // row stops the call before any event is recorded or any drug written.
                            // The key that Save returns is dropped here; this operation answers
                            // with nothing, unlike the updates of forms and registers.
                            RequireKnownRegisterAndForm(context, *drugs);
                            Save(context, kDrugs, *drugs, "Drug", QStringLiteral("Name"));
                        });
}

} // namespace qor
