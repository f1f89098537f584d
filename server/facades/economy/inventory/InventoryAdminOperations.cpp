/*
 * Registers the upkeep operations of the inventory registers with the dispatcher. Most reads hand
 * TableRows a table description, a WHERE or ORDER BY text, the values for its placeholders and,
 * for lists shown with names, extra columns computed by subselects. Saves go through RegisterSave
 * with a SavedTable, which joins the table to a list of field names and, for some tables, a check
 * that throws a FacadeError on a bad row. The direct Register calls here all pass kUpkeep. The
 * constants and helpers at the top are shared by the three local registration functions, which
 * RegisterInventoryAdminFacade calls together with those for items and suppliers.
 */
#include "InventoryAdminOperations.h"

#include "CallContext.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "InventoryAdminFacade.h"
#include "InventoryItemOperations.h"
#include "InventoryRows.h"
#include "InventoryTables.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <QDateTime>

#include <functional>

namespace qor {

namespace {

namespace facade = InventoryAdminFacade;
using namespace inventory;

// A user may have several user_data rows, and the one with the highest id supplies the name. The
// LIMIT keeps the subselect to one value. It refers to inv_department_users of the outer query, so
// it fits only reads of that table.
const Joined kUserName = {QStringLiteral("SELECT d.name FROM user_data d WHERE d.user_id = inv_department_users.user_id "
                                         "ORDER BY d.user_data_id DESC LIMIT 1"),
                          TextField(QStringLiteral("UserName"), 200)};
// Tied to inv_location_items in the outer query in the same way, so it can only be added to reads
// of location items.
const Joined kBrandName = {QStringLiteral(
                               "SELECT i.brand_name FROM inv_items i WHERE i.inventory_id = inv_location_items.inventory_id"),
                           TextField(QStringLiteral("BrandName"), 200)};

// These conditions use plain column names, so they serve any table with those columns. Their
// placeholders must keep the names that the bindings use, "unit" and "department".
const auto kOfUnit = QStringLiteral("WHERE unit_id = :unit");
const auto kOfDepartment = QStringLiteral("WHERE unit_id = :unit AND department_id = :department");

// Supplies both values for kOfDepartment. The list is returned by value, so a caller with a
// narrower condition can append its own bindings to it.
Bindings UnitAndDepartment(int unitId, int departmentId)
{
    return {{QStringLiteral("unit"), unitId}, {QStringLiteral("department"), departmentId}};
}

void CheckUnitSetting(const RowValue& value)
{
    // The comparison is exact: "S" and "F" pass, while "s" and an empty text are refused.
    const QString method = value(QStringLiteral("CostingMethod")).toString();
    if (method != QLatin1StringView("S") && method != QLatin1StringView("F"))
        throw FacadeError(facade::kCostingMethodInvalidCode);
}

void CheckDocumentNumber(const RowValue& value)
{
    // The accepted codes are defined beside the facade's own declarations, so a new document kind
    // is added there and not here.
    if (!facade::IsInventoryDocKindCode(value(QStringLiteral("DocType")).toString()))
        throw FacadeError(facade::kDocumentKindInvalidCode);
}

// A line carries either a percentage or an amount, under a name.
void CheckFooter(const RowValue& value)
{
    // Trimming makes a name of nothing but spaces count as missing.
    if (value(QStringLiteral("ItemName")).toString().trimmed().isEmpty())
        throw FacadeError(facade::kInventoryValueMissingCode);
    // Only two non-zero values clash. 10 percent with amount 0 passes, as does 0 with 50, while 10
    // with 50 is refused. A line with both at 0 is accepted too.
    if (value(QStringLiteral("Procent")).toDouble() != 0 && value(QStringLiteral("Amount")).toDouble() != 0)
        throw FacadeError(facade::kFooterPercentAndAmountCode);
}

void CheckCurrencyRate(const RowValue& value)
{
    // A rate of 0 is accepted and only negative ones are refused. The start must be a real date
    // because CurrencyRatesOn compares it: a row with a NULL date_start would never satisfy that
    // condition and so would never be found.
    if (value(QStringLiteral("Rate")).toDouble() < 0 || !value(QStringLiteral("DateStart")).toDateTime().isValid())
        throw FacadeError(facade::kInventoryValueMissingCode);
}

// A department is known by its code.
const SavedTable kSavedDepartments{kDepartments, {}, [](const RowValue& value) {
                                       if (value(QStringLiteral("Code")).toString().trimmed().isEmpty())
                                           throw FacadeError(facade::kInventoryValueMissingCode);
                                   }};
const SavedTable kSavedUnitSettings{kUnitSettings, {QStringLiteral("UnitID")}, CheckUnitSetting};
// No check of its own here, unlike the unit settings: the SavedTable consists of the table and the
// two fields that tie a row to its unit and department. The user, location and location item
// tables below follow the same pattern with longer field lists.
const SavedTable kSavedUnitDepartments{kUnitDepartments, {QStringLiteral("UnitID"), QStringLiteral("DepartmentID")}};
const SavedTable kSavedDepartmentUsers{kDepartmentUsers,
                                       {QStringLiteral("UnitID"), QStringLiteral("DepartmentID"), QStringLiteral("UserID")}};
const SavedTable kSavedDepartmentLocations{
    kDepartmentLocations, {QStringLiteral("UnitID"), QStringLiteral("DepartmentID"), QStringLiteral("LocationID")}};
const SavedTable kSavedLocationItems{kLocationItems,
                                     {QStringLiteral("UnitID"), QStringLiteral("DepartmentID"), QStringLiteral("LocationID"),
                                      QStringLiteral("InventoryID")}};
const SavedTable kSavedDocumentNumbers{kDocumentNumbers,
                                       {QStringLiteral("UnitID"), QStringLiteral("DocType")},
                                       CheckDocumentNumber};
const SavedTable kSavedFooters{kFooters, {}, CheckFooter};
// GetCodeSysLinks selects by register type, so a link stored without one would be listed under no
// type.
const SavedTable kSavedCodeSysLinks{kCodeSysLinks, {QStringLiteral("RegType"), QStringLiteral("CodeSys")}, [](const auto& value) {
                                        if (value(QStringLiteral("RegType")).toString().isEmpty())
                                            throw FacadeError(facade::kInventoryValueMissingCode);
                                    }};
const SavedTable kSavedCurrencyRates{kCurrencyRates, {}, CheckCurrencyRate};

QCborArray InventoryUnits(CallContext& context)
{
    RequireSystemAdmin(context);
    // The inner join starts from the settings, so a unit without a settings row is not listed. The
    // id settles the order of units that share a name.
    SqlQuery query(context.Db(), QStringLiteral("SELECT s.unit_id AS UnitID, u.name AS UnitName FROM inv_unit_settings s "
                                                "JOIN units u ON u.unit_id = s.unit_id ORDER BY u.name, s.unit_id"));
    return RowsResult(query, {IntegerField(QStringLiteral("UnitID")), TextField(QStringLiteral("UnitName"), 200)});
}

QCborArray PriceCategories(CallContext& context)
{
    RequireSystemAdmin(context);
    // The rows follow the sort order of the term list and not the names. An entry whose term does
    // not exist is dropped by the join.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName FROM term_list_entries e "
                                  "JOIN terms t ON t.term_id = e.term_id WHERE e.list_id = :list ORDER BY e.sort_order"));
    query.Bind(QStringLiteral("list"), facade::kPriceCategoryTermList);
    return RowsResult(query, {IntegerField(QStringLiteral("TermID")), TextField(QStringLiteral("TermName"), 200)});
}

// Of each currency the rate that started last on or before the day, the one stored last among
// those of one start.
QCborArray CurrencyRatesOn(CallContext& context, const QDateTime& date)
{
    // Midnight after the given day, compared with "<", takes in the whole day whatever time the
    // argument carries. For 10 May at 14:00 the limit is 11 May 00:00: a rate starting on 10 May
    // at 23:59 counts, one starting at the limit does not.
    const QDateTime dayAfter(date.date().addDays(1), QTime(0, 0));
    // A rate stays if no better one of its currency has started in time. Take rates 1 from 1 May,
    // 2 and 3 both from 8 May, and 4 from 20 May, asked for 10 May: 4 is too late, 1 loses to 2
    // and 3, 2 loses to 3 by id, and 3 is returned. The inner date limit matters as much as the
    // outer one, since without it rate 4 would rule out 3 and the currency would vanish. A
    // currency whose rates all start later gives no row.
    return TableRows(context, kCurrencyRates,
                     QStringLiteral(
                         "WHERE date_start < :day AND NOT EXISTS (SELECT 1 FROM inv_currency_rates n "
                         "WHERE n.term_id = inv_currency_rates.term_id AND n.date_start < :sameDay "
                         "AND (n.date_start > inv_currency_rates.date_start OR (n.date_start = inv_currency_rates.date_start "
                         "AND n.currency_rate_id > inv_currency_rates.currency_rate_id))) ORDER BY CurrencyName"),
                     {{QStringLiteral("day"), dayAfter}, {QStringLiteral("sameDay"), dayAfter}},
                     {TermNameOf("inv_currency_rates.term_id", "CurrencyName"),
                      {QStringLiteral("SELECT t.description FROM terms t WHERE t.term_id = inv_currency_rates.term_id"),
                       MemoField(QStringLiteral("CurrencyDesc"))}});
}

void RegisterUnitOperations(Dispatcher& dispatcher)
{
    // Sorting by id after the name keeps the order fixed when two departments share a name. The
    // other sorted lists here mostly end in an id for the same reason.
    dispatcher.Register(facade::GetDepartments, kUpkeep, [](CallContext& context) {
        return TableRows(context, kDepartments, QStringLiteral("ORDER BY name, department_id"));
    });
    dispatcher.Register(facade::GetDepartment, kUpkeep, [](CallContext& context, int departmentId) {
        return TableRows(context, kDepartments, QStringLiteral("WHERE department_id = :id"),
                         {{QStringLiteral("id"), departmentId}});
    });
    RegisterNew(dispatcher, facade::NewDepartment, kDepartments);
    RegisterSave(dispatcher, facade::SaveDepartments, kSavedDepartments);
    RegisterNew(dispatcher, facade::NewUnitSetting, kUnitSettings);
    dispatcher.Register(facade::GetUnitSetting, kUpkeep, [](CallContext& context, int unitId) {
        return TableRows(context, kUnitSettings, kOfUnit, {{QStringLiteral("unit"), unitId}});
    });
    dispatcher.Register(facade::GetInventoryUnits, kUpkeep, InventoryUnits);
    RegisterSave(dispatcher, facade::SaveUnitSetting, kSavedUnitSettings);
    RegisterNew(dispatcher, facade::NewUnitDepartment, kUnitDepartments);
    dispatcher.Register(facade::GetUnitDepartment, kUpkeep, [](CallContext& context, int unitId, int departmentId) {
        return TableRows(context, kUnitDepartments, kOfDepartment, UnitAndDepartment(unitId, departmentId));
    });
    dispatcher.Register(facade::GetUnitDepartments, kUpkeep, [](CallContext& context, int unitId) {
        // The text added to kOfUnit must begin with a space, or the placeholder would run into the
        // next word as ":unitORDER". DepartmentName in the ORDER BY is the extra column defined
        // below, so the sort depends on that column staying in the list.
        return TableRows(
            context, kUnitDepartments, kOfUnit + QStringLiteral(" ORDER BY DepartmentName, department_id"),
            {{QStringLiteral("unit"), unitId}},
            {{QStringLiteral("SELECT d.name FROM inv_departments d WHERE d.department_id = inv_unit_departments.department_id"),
              TextField(QStringLiteral("DepartmentName"), 100)},
             {QStringLiteral("SELECT d.code FROM inv_departments d WHERE d.department_id = inv_unit_departments.department_id"),
              TextField(QStringLiteral("Code"), 20)}});
    });
    // Same rows as GetUnitDepartments but without the department's name and code, and with no
    // ORDER BY, so callers cannot rely on their order.
    dispatcher.Register(facade::GetUnitDepartmentRows, kUpkeep, [](CallContext& context, int unitId) {
        return TableRows(context, kUnitDepartments, kOfUnit, {{QStringLiteral("unit"), unitId}});
    });
    RegisterSave(dispatcher, facade::SaveUnitDepartments, kSavedUnitDepartments);
    dispatcher.Register(facade::GetPriceCategories, kUpkeep, PriceCategories);
    dispatcher.Register(facade::GetDocumentNumbers, kUpkeep, [](CallContext& context, int unitId) {
        return TableRows(context, kDocumentNumbers, kOfUnit + QStringLiteral(" ORDER BY document_number_id"),
                         {{QStringLiteral("unit"), unitId}});
    });
    RegisterSave(dispatcher, facade::SaveDocumentNumbers, kSavedDocumentNumbers);
}

void RegisterDepartmentOperations(Dispatcher& dispatcher)
{
    RegisterNew(dispatcher, facade::NewDepartmentUser, kDepartmentUsers);
    dispatcher.Register(facade::GetDepartmentUser, kUpkeep, [](CallContext& context, int unitId, int departmentId, int userId) {
        // The appended name must match the ":user" placeholder added to the condition below.
        Bindings bindings = UnitAndDepartment(unitId, departmentId);
        bindings.append({QStringLiteral("user"), userId});
        return TableRows(context, kDepartmentUsers, kOfDepartment + QStringLiteral(" AND user_id = :user"), bindings);
    });
    dispatcher.Register(facade::GetDepartmentUsers, kUpkeep, [](CallContext& context, int unitId, int departmentId) {
        return TableRows(context, kDepartmentUsers, kOfDepartment + QStringLiteral(" ORDER BY UserName, user_id"),
                         UnitAndDepartment(unitId, departmentId), {kUserName});
    });
    // Covers all departments of the unit, so a user linked to two of them comes back in two rows.
    dispatcher.Register(facade::GetUnitUserRows, kUpkeep, [](CallContext& context, int unitId) {
        return TableRows(context, kDepartmentUsers, kOfUnit, {{QStringLiteral("unit"), unitId}});
    });
    dispatcher.Register(facade::GetDepartmentUserRows, kUpkeep, [](CallContext& context, int unitId, int departmentId) {
        return TableRows(context, kDepartmentUsers, kOfDepartment, UnitAndDepartment(unitId, departmentId));
    });
    RegisterSave(dispatcher, facade::SaveDepartmentUsers, kSavedDepartmentUsers);

    RegisterNew(dispatcher, facade::NewDepartmentLocation, kDepartmentLocations);
    dispatcher.Register(facade::GetDepartmentLocations, kUpkeep, [](CallContext& context, int unitId, int departmentId) {
        // The first extra column is no subselect but the row's own location_id, sent again as
        // TermID to stand beside the TermName looked up from it.
        return TableRows(context, kDepartmentLocations, kOfDepartment + QStringLiteral(" ORDER BY TermName, location_id"),
                         UnitAndDepartment(unitId, departmentId),
                         {{QStringLiteral("location_id"), IntegerField(QStringLiteral("TermID"))},
                          TermNameOf("inv_department_locations.location_id", "TermName")});
    });
    RegisterSave(dispatcher, facade::SaveDepartmentLocations, kSavedDepartmentLocations);

    RegisterNew(dispatcher, facade::NewLocationItem, kLocationItems);
    // Both location item reads build on this condition. It is a local variable, so the handlers
    // capture it by value: they are called after this function has returned, when a reference
    // would no longer be valid.
    const QString atLocation = kOfDepartment + QStringLiteral(" AND location_id = :location");
    dispatcher.Register(facade::GetLocationItem, kUpkeep,
                        [atLocation](CallContext& context, int unitId, int departmentId, int locationId, int inventoryId) {
                            Bindings bindings = UnitAndDepartment(unitId, departmentId);
                            bindings.append({QStringLiteral("location"), locationId});
                            bindings.append({QStringLiteral("item"), inventoryId});
                            // All four ids are needed to pick out one item, since the same item
                            // may lie at several locations. GetLocationItems below leaves out the
                            // item and gets the whole location, sorted by brand name.
                            return TableRows(context, kLocationItems, atLocation + QStringLiteral(" AND inventory_id = :item"),
                                             bindings);
                        });
    dispatcher.Register(facade::GetLocationItems, kUpkeep,
                        [atLocation](CallContext& context, int unitId, int departmentId, int locationId) {
                            Bindings bindings = UnitAndDepartment(unitId, departmentId);
                            bindings.append({QStringLiteral("location"), locationId});
                            return TableRows(context, kLocationItems,
                                             atLocation + QStringLiteral(" ORDER BY BrandName, inventory_id"), bindings,
                                             {kBrandName});
                        });
    RegisterSave(dispatcher, facade::SaveLocationItems, kSavedLocationItems);
}

void RegisterDocumentKindOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetFooters, kUpkeep, [](CallContext& context, const QString& regType) {
        return TableRows(context, kFooters, QStringLiteral("WHERE reg_type = :type ORDER BY sort_order, inventory_footer_reg_id"),
                         {{QStringLiteral("type"), regType}});
    });
    dispatcher.Register(facade::GetFooter, kUpkeep, [](CallContext& context, int footerId) {
        return TableRows(context, kFooters, QStringLiteral("WHERE inventory_footer_reg_id = :id"),
                         {{QStringLiteral("id"), footerId}});
    });
    RegisterNew(dispatcher, facade::NewFooter, kFooters);
    RegisterSave(dispatcher, facade::SaveFooters, kSavedFooters);

    dispatcher.Register(facade::GetCodeSysLinks, kUpkeep, [](CallContext& context, const QString& regType) {
        // As with department locations, the link's own code_sys is returned a second time as
        // TermID. It is the key of the term whose name the list is sorted by.
        return TableRows(context, kCodeSysLinks, QStringLiteral("WHERE reg_type = :type ORDER BY TermName, code_sys"),
                         {{QStringLiteral("type"), regType}},
                         {{QStringLiteral("code_sys"), IntegerField(QStringLiteral("TermID"))},
                          TermNameOf("inv_code_sys_links.code_sys", "TermName")});
    });
    dispatcher.Register(facade::GetCodeSysLink, kUpkeep, [](CallContext& context, int linkId) {
        return TableRows(context, kCodeSysLinks, QStringLiteral("WHERE inventory_code_sys_reg_id = :id"),
                         {{QStringLiteral("id"), linkId}});
    });
    RegisterNew(dispatcher, facade::NewCodeSysLink, kCodeSysLinks);
    RegisterSave(dispatcher, facade::SaveCodeSysLinks, kSavedCodeSysLinks);

    RegisterNew(dispatcher, facade::NewCurrencyRates, kCurrencyRates);
    // This read needs more than a plain condition, so it has a function of its own. The caller
    // passes the day the rates are wanted for.
    dispatcher.Register(facade::GetCurrencyRates, kUpkeep, CurrencyRatesOn);
    RegisterSave(dispatcher, facade::SaveCurrencyRates, kSavedCurrencyRates);
}

} // namespace

// A new group of operations must be called from here, or the dispatcher never learns of it. The
// last two functions come from the inventory namespace, while the first three are local to the
// unnamed one above.
void RegisterInventoryAdminFacade(Dispatcher& dispatcher)
{
    RegisterUnitOperations(dispatcher);
    RegisterDepartmentOperations(dispatcher);
    RegisterDocumentKindOperations(dispatcher);
    inventory::RegisterItemOperations(dispatcher);
    inventory::RegisterSupplierOperations(dispatcher);
}

} // namespace qor
