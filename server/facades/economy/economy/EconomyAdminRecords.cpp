/*
 * Reads and saves the administrator's economy records: modules, cash registers, economy units and
 * item types. An EditableTable ties a table's columns to dataset fields, and that one description
 * drives both the select in TableRows and the write of a delta. A save requires the system
 * administrator first, then checks what its rows refer to and what still refers to its deleted
 * rows, and applies the delta last. A failed check throws FacadeError, so the delta is not
 * applied. The key that a save returns comes from SavedId.
 */
#include "EconomyAdmin.h"

#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetValue.h"
#include "EconomyStore.h"
#include "EconomyUpdateTags.h"
#include "Dispatcher.h"
#include "EcAdminFacade.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcAdminFacade::Fields;
using EcAdminFacade::kOtherModuleCode;

namespace EconomyAdmin {

// This table and kEcItemTypes are the ones here with a tag column, and their saves end with
// NumberEmptyTags. The two item type columns have no default, so a module can be stored without
// them.
const EditableTable kEcModules = {QStringLiteral("ec_modules"),
                                  {
                                      {QStringLiteral("ec_module_id"), IntegerField(kEcModuleID)},
                                      {QStringLiteral("name"), TextField(kName, 100), QString()},
                                      {QStringLiteral("ec_item_type_id"), IntegerField(kMainEcItemTypeID)},
                                      {QStringLiteral("status_ec_item_type_id"), IntegerField(kStatusEcItemTypeID)},
                                      {QStringLiteral("settings"), MemoField(kSettings), QString()},
                                      {QStringLiteral("active"), BooleanField(kActive), true},
                                      TagColumn(),
                                  }};

// A register keeps its module; the series default to the first.
const EditableTable kCashRegisters = {
    QStringLiteral("ec_cash_registers"),
    {
        {QStringLiteral("ec_cash_reg_id"), IntegerField(kEcCashRegID)},
        {QStringLiteral("ec_module_id"), IntegerField(kEcModuleID), {}, true},
        {QStringLiteral("name"), TextField(kName, 100), QString()},
        {QStringLiteral("unit_id"), IntegerField(kUnitID), {}, true},
        {QStringLiteral("ec_module_profile_id"), IntegerField(kEcModuleProfileID)},
        {QStringLiteral("receipt_serie"), IntegerField(kReceiptSerie), EcAdminFacade::kFirstNumberSeries},
        {QStringLiteral("invoice_serie"), IntegerField(kInvoiceSerie), EcAdminFacade::kFirstNumberSeries},
        {QStringLiteral("invoice_basis_serie"), IntegerField(kInvoiceBasisSerie), EcAdminFacade::kFirstNumberSeries},
        {QStringLiteral("last_number1"), IntegerField(kLastNumber + QLatin1Char('1')), 0},
        {QStringLiteral("last_number2"), IntegerField(kLastNumber + QLatin1Char('2')), 0},
        {QStringLiteral("last_number3"), IntegerField(kLastNumber + QLatin1Char('3')), 0},
        {QStringLiteral("active"), BooleanField(kActive), true},
    },
    QStringLiteral("ec_module_id")};

// A unit keeps its module; no filter value is stored as an empty one.
const EditableTable kEcUnits = {QStringLiteral("ec_units"),
                                {
                                    {QStringLiteral("ec_unit_id"), IntegerField(kEcUnitID)},
                                    {QStringLiteral("ec_module_id"), IntegerField(kEcModuleID), {}, true},
                                    {QStringLiteral("name"), TextField(kName, 100), QString()},
                                    {QStringLiteral("active"), BooleanField(kActive), true},
                                    {QStringLiteral("sort_order"), IntegerField(kSortOrder), 0},
                                    {QStringLiteral("ec_category_id"), IntegerField(kEcCategoryID)},
                                    {QStringLiteral("ec_price_level_id"), IntegerField(kEcPriceLevelID)},
                                    {QStringLiteral("ext_filter_value"),
                                     TextField(kExtFilterValue, EcAdminFacade::kExtFilterValueSize), QString()},
                                },
                                QStringLiteral("ec_module_id")};

// An item type keeps its module; a plain one's type is null.
const EditableTable kEcItemTypes = {QStringLiteral("ec_item_types"),
                                    {
                                        {QStringLiteral("ec_item_type_id"), IntegerField(kEcItemTypeID)},
                                        {QStringLiteral("ec_module_id"), IntegerField(kEcModuleID), {}, true},
                                        {QStringLiteral("name"), TextField(kName, 100), QString()},
                                        {QStringLiteral("type"), IntegerField(kType)},
                                        {QStringLiteral("sort_order"), IntegerField(kSortOrder), 0},
                                        {QStringLiteral("active"), BooleanField(kActive), true},
                                        TagColumn(),
                                    },
                                    QStringLiteral("ec_module_id")};

// The column list and the result fields come from the same table description, so they stay in step
// when a column is added. The where text becomes part of the SQL, so it has to be fixed text of
// the calling code; a value goes in through :id.
FacadeDataSet TableRows(CallContext& context, const EditableTable& table, const QString& where, int id)
{
    RequireSystemAdmin(context);
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM %2 %3").arg(table.SelectList(), table.table, where));
    // The id is bound only if the condition names it. A caller that wants a whole table passes a
    // condition without :id, and its id argument is then ignored.
    if (where.contains(QLatin1String(":id")))
        query.Bind(QStringLiteral("id"), id);
    return ExecToDataSet(query, table.Fields());
}

// Picks the one key that a save reports, even if the delta holds several rows. New ids win: with
// new ids 41 and 42 the result is 41, also when a changed row 7 stands first in the delta. With
// only the changed row 7 it is 7, and an empty delta gives 0.
int SavedId(const DataSet& delta, const QString& keyField, const QList<qint64>& newIds)
{
    if (!newIds.isEmpty())
        return int(newIds.first());
    const QList<DeltaRow> rows = delta.DeltaRows();
    if (rows.isEmpty())
        return 0;
    // Originals and values are both indexed by field position, so one index serves either list.
    const int index = delta.FieldByName(keyField).Index();
    const DeltaRow& row = rows.first();
    // A deleted row is named by the key it had when it was read; the other rows are named by their
    // current key.
    const QVariant& key = row.status == RowStatus::Deleted ? row.originals[index] : row.values[index];
    return ToPublic(FieldType::Integer, key).toInt();
}

} // namespace EconomyAdmin

namespace {

using namespace EconomyAdmin;

// The statement has to contain :id and may repeat it. Its callers select the constant 1, so a hit
// cannot be mistaken for a null column.
bool Exists(CallContext& context, const QString& statement, qint64 id)
{
    return SqlQuery(context.Db(), statement).Bind(QStringLiteral("id"), id).ExecScalar().isValid();
}

// 1382 unless the row the field names (none: null) belongs to the module of the current row.
void RequireRowOfModule(CallContext& context, DataSet& rows, const QString& field, const QString& table, const QString& keyColumn)
{
    // A null reference passes, which keeps these fields optional.
    const Field& value = rows.FieldByName(field);
    if (value.IsNull())
        return;
    // Table and column names cannot be bound as values, so they are put in as text and the callers
    // pass literals. Only the id is bound.
    const QVariant module = SqlQuery(context.Db(),
                                     QStringLiteral("SELECT ec_module_id FROM %1 WHERE %2 = :id").arg(table, keyColumn))
                                .Bind(QStringLiteral("id"), value.AsInteger())
                                .ExecScalar();
    const Field& ownModule = rows.FieldByName(kEcModuleID);
    // Three cases end in the same code: the named row does not exist, the current row has no
    // module, or the two modules differ. A register of module 3 with a profile of module 5 is the
    // last case.
    if (!module.isValid() || ownModule.IsNull() || module.toInt() != ownModule.AsInteger())
        throw FacadeError(kOtherModuleCode);
}

// The current (new and changed) rows of the delta, each checked by check.
template <typename Check>
void ForEachRow(DataSet& rows, Check check)
{
    // The loop moves the dataset's own cursor. The check reads the current row through that same
    // dataset, so it must not move the cursor itself.
    for (rows.First(); !rows.Eof(); rows.Next())
        check();
}

// Runs at once, while the deletes in a delta wait for ApplyEditedRows. Link rows removed here are
// therefore gone before the row they point to.
void Delete(CallContext& context, const QString& statement, qint64 id)
{
    SqlQuery(context.Db(), statement).Bind(QStringLiteral("id"), id).Exec();
}

} // namespace

// For this table ec_module_id is the row's own key, so the check compares the item type's module
// with the module being saved. A row without a module id can only be saved with both item types
// null.
int EconomyAdmin::SaveEcModule(CallContext& context, DataSet& modules)
{
    RequireSystemAdmin(context);
    ForEachRow(modules, [&] {
        RequireRowOfModule(context, modules, kMainEcItemTypeID, QStringLiteral("ec_item_types"),
                           QStringLiteral("ec_item_type_id"));
        RequireRowOfModule(context, modules, kStatusEcItemTypeID, QStringLiteral("ec_item_types"),
                           QStringLiteral("ec_item_type_id"));
    });
    // ApplyEditedRows is an argument here and so runs before SavedId reads the delta.
    const int id = SavedId(modules, kEcModuleID, ApplyEditedRows(context.Db(), kEcModules, modules));
    // Gets the table and not the delta, so the rows have to be stored before this call.
    NumberEmptyTags(context, kEcModules);
    return id;
}

// New and changed rows are checked first, then the deleted registers are cleared of their links,
// and the delta comes last.
int EconomyAdmin::SaveCashRegister(CallContext& context, DataSet& registers)
{
    RequireSystemAdmin(context);
    ForEachRow(registers, [&] {
        for (const QString& series : {kReceiptSerie, kInvoiceSerie, kInvoiceBasisSerie}) {
            // A null series passes. A given one has to lie between the first and the last number
            // series, both included.
            const Field& value = registers.FieldByName(series);
            if (!value.IsNull() &&
                (value.AsInteger() < EcAdminFacade::kFirstNumberSeries || value.AsInteger() > EcAdminFacade::kLastNumberSeries))
                throw FacadeError(EcAdminFacade::kNumberSeriesCode);
        }
        RequireRowOfModule(context, registers, kEcModuleProfileID, QStringLiteral("ec_module_profiles"),
                           QStringLiteral("ec_module_profile_id"));
        Field& unit = registers.FieldByName(kUnitID);
        // Only a new register without a unit takes the unit of the caller's session. This cannot
        // be a default in kCashRegisters, because that constant knows no session. A changed
        // register keeps what its row says.
        if (registers.UpdateStatus() == RowStatus::New && unit.IsNull()) {
            registers.Edit();
            unit.SetAsInteger(context.CurrentSession().unitId);
            registers.Post();
        }
    });
    for (const qint64 registerId : DeletedKeysOf(registers, kEcCashRegID)) {
        // One cash session is enough to keep a register. The test stands before the deletes below,
        // so a refused register still has its links.
        if (Exists(context, QStringLiteral("SELECT 1 FROM ec_cash_sessions WHERE ec_cash_reg_id = :id"), registerId))
            throw FacadeError(EcAdminFacade::kCashRegisterInUseCode);
        for (const char* links : {"ec_cash_register_users", "ec_cash_register_units", "ec_cash_register_categories",
                                  "ec_cash_register_excluded_articles"})
            Delete(context, QStringLiteral("DELETE FROM %1 WHERE ec_cash_reg_id = :id").arg(QLatin1String(links)), registerId);
    }
    return SavedId(registers, kEcCashRegID, ApplyEditedRows(context.Db(), kCashRegisters, registers));
}

// A category or price level has to belong to the unit's own module, or be null.
int EconomyAdmin::SaveEcUnit(CallContext& context, DataSet& units)
{
    RequireSystemAdmin(context);
    ForEachRow(units, [&] {
        RequireRowOfModule(context, units, kEcCategoryID, QStringLiteral("ec_categories"), QStringLiteral("ec_category_id"));
        RequireRowOfModule(context, units, kEcPriceLevelID, QStringLiteral("ec_price_levels"),
                           QStringLiteral("ec_price_level_id"));
    });
    for (const qint64 unitId : DeletedKeysOf(units, kEcUnitID)) {
        // Two things hold a unit: a link from a cash register, or an article line stored with it.
        // ArticleLines::Insert writes the latter.
        if (Exists(context, QStringLiteral("SELECT 1 FROM ec_cash_register_units WHERE ec_unit_id = :id"), unitId) ||
            Exists(context, QStringLiteral("SELECT 1 FROM tr_articles WHERE ec_unit_id = :id"), unitId))
            throw FacadeError(EcAdminFacade::kEcUnitInUseCode);
        // Owner and unit links do not hold a unit; they go with it.
        Delete(context, QStringLiteral("DELETE FROM ec_unit_owners WHERE ec_unit_id = :id"), unitId);
        Delete(context, QStringLiteral("DELETE FROM ec_unit_units WHERE ec_unit_id = :id"), unitId);
    }
    return SavedId(units, kEcUnitID, ApplyEditedRows(context.Db(), kEcUnits, units));
}

// Only deletions are checked here, as an item type refers to no other record but its module.
int EconomyAdmin::SaveEcItemType(CallContext& context, DataSet& itemTypes)
{
    RequireSystemAdmin(context);
    for (const qint64 typeId : DeletedKeysOf(itemTypes, kEcItemTypeID)) {
        // An item type is held by its items and by a module that uses it as main or status type.
        // This is the other side of the check in SaveEcModule, and the single bind serves both
        // places of :id.
        if (Exists(context, QStringLiteral("SELECT 1 FROM ec_items WHERE ec_item_type_id = :id"), typeId) ||
            Exists(context,
                   QStringLiteral("SELECT 1 FROM ec_modules WHERE ec_item_type_id = :id OR "
                                  "status_ec_item_type_id = :id"),
                   typeId))
            throw FacadeError(EcAdminFacade::kEcItemTypeInUseCode);
    }
    const int id = SavedId(itemTypes, kEcItemTypeID, ApplyEditedRows(context.Db(), kEcItemTypes, itemTypes));
    NumberEmptyTags(context, kEcItemTypes);
    return id;
}

// The column text is built from kEcItemTypes, so a change to its sort_order entry changes this
// step too. The number 7 is the step's version within the economy schema area.
Migration EconomyItemTypeMigration()
{
    return {QString(kEconomySchemaArea),
            7,
            QStringLiteral("sort order of item types"),
            {kEcItemTypes.AddColumnStatement(QStringLiteral("sort_order"))},
            {}};
}

} // namespace qor
