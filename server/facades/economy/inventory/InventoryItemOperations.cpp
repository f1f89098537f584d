/*
 * Items, their registrations, units, pictures, brands, generics, units of measure, unit stock
 * lists, reorder levels and prices are read and saved through handlers that RegisterItemOperations
 * ties to a dispatcher. Reads mostly go through TableRows with a table description, a WHERE or
 * ORDER BY text and bindings; lists that need more build their own query and call
 * RequireSystemAdmin themselves. Saves hand a delta and a SavedTable to SaveRows, often with a
 * check that throws a FacadeError for a row that breaks a rule. Brand names are stored on the
 * items as well, so saving items, brands or generics ends by copying them over again.
 */
#include "InventoryItemOperations.h"

#include "CallContext.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "FacadeError.h"
#include "InventoryAdminFacade.h"
#include "InventoryRows.h"
#include "InventoryTables.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <QUuid>

namespace qor::inventory {

namespace {

namespace facade = InventoryAdminFacade;

// Only the start of a clause: callers append an ORDER BY with a leading space, and the value for
// :item comes from Item().
const auto kOfItem = QStringLiteral("WHERE inventory_id = :item");

Bindings Item(int inventoryId)
{
    return {{QStringLiteral("item"), inventoryId}};
}

// The list of the items of a status; "D" also lists the discontinued ones ("I").
QCborArray ItemList(CallContext& context, const QString& status)
{
    // Needed here because the query is built by hand; it runs before anything is read.
    RequireSystemAdmin(context);
    // Names come from subselects rather than joins, so an item lacking a generic, category or base
    // unit stays in the list with an empty name. The status is bound under two names: "D" gives
    // the rows with D and I, while "A" or "I" gives only its own.
    SqlQuery query(context.Db(),
                   QStringLiteral(
                       "SELECT i.inventory_id AS InventoryID, i.inventory_code AS InventoryCode, i.brand_name AS BrandName, "
                       "(SELECT g.generic_name FROM inv_generics g WHERE g.generic_guid = i.generic_guid) AS GenericName, "
                       "(SELECT t.term_name FROM terms t WHERE t.term_id = i.category_id) AS CategoryName, "
                       "(SELECT u.name FROM inv_uoms u WHERE u.uom_id = i.base_uom) AS BaseUOM, i.status AS Status "
                       "FROM inv_items i WHERE i.status = :status OR (:discontinued = 'D' AND i.status = 'I') "
                       "ORDER BY i.brand_name, i.inventory_id"));
    query.Bind(QStringLiteral("status"), status).Bind(QStringLiteral("discontinued"), status);
    return RowsResult(query, {IntegerField(QStringLiteral("InventoryID")), TextField(QStringLiteral("InventoryCode"), 100),
                              TextField(QStringLiteral("BrandName"), 500), TextField(QStringLiteral("GenericName"), 200),
                              TextField(QStringLiteral("CategoryName"), 200), TextField(QStringLiteral("BaseUOM"), 50),
                              TextField(QStringLiteral("Status"), 1)});
}

// Active terms of one lookup list, by name. The usage number is also the list's id, and it is
// repeated in each row so that results for several usages can be told apart.
QCborArray ItemTerms(CallContext& context, int usage)
{
    RequireSystemAdmin(context);
    // Refuses a number that is not an item usage; otherwise this call could read any term list by
    // its id.
    if (!facade::IsItemTermUsage(usage))
        throw FacadeError(facade::kItemValueInvalidCode);
    // The usage is written into the text as a constant column. It is an integer and has passed the
    // check above, so it can add nothing but digits.
    SqlQuery query(context.Db(), QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName, %1 AS TermUsageID "
                                                "FROM term_list_entries e JOIN terms t ON t.term_id = e.term_id "
                                                "WHERE e.list_id = :list AND t.active = :active ORDER BY t.term_name, t.term_id")
                                     .arg(usage));
    query.Bind(QStringLiteral("list"), usage).Bind(QStringLiteral("active"), true);
    return RowsResult(query, {IntegerField(QStringLiteral("TermID")), TextField(QStringLiteral("TermName"), 200),
                              IntegerField(QStringLiteral("TermUsageID"))});
}

bool OneOf(const QString& value, const QStringList& allowed)
{
    return allowed.contains(value);
}

void CheckItem(const RowValue& value)
{
    if (!OneOf(value(QStringLiteral("Status")).toString(), {QStringLiteral("A"), QStringLiteral("I"), QStringLiteral("D")}) ||
        !OneOf(value(QStringLiteral("pricingmethod")).toString(), {QString(), QStringLiteral("S"), QStringLiteral("M")}) ||
        !OneOf(value(QStringLiteral("PregnancyCategory")).toString(),
               {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                QStringLiteral("X")}) ||
        value(QStringLiteral("BrandGUID")).toString().trimmed().isEmpty())
        throw FacadeError(facade::kItemValueInvalidCode);
}

// Each item of a stored brand carries that brand's name.
void CopyBrandNames(CallContext& context)
{
    // Goes over the whole table, not just the rows saved. The WHERE is what protects items whose
    // brand is not stored: without it the subselect would find nothing and set their names to
    // null.
    SqlQuery(context.Db(), QStringLiteral("UPDATE inv_items SET brand_name = (SELECT b.brand_name FROM inv_brands b "
                                          "WHERE b.brand_guid = inv_items.brand_guid) "
                                          "WHERE brand_guid IN (SELECT brand_guid FROM inv_brands)"))
        .Exec();
}

const SavedTable kSavedItems{kItems, {}, CheckItem};

// The id of the item saved: the new one's, else the changed one's; 0 for neither.
int SaveItem(CallContext& context, const FacadeDataSet& rows)
{
    const DataSet& delta = *rows;
    RequireSystemAdmin(context);
    // Zero doubles as "no changed row seen yet" and as the answer when the delta has neither new
    // nor changed rows.
    int changedId = 0;
    for (const DeltaRow& row : delta.DeltaRows()) {
        // Items are not removed through this call; they leave the lists by a change of status. The
        // loop finishes before SaveRows starts, so one deleted row stops the whole delta with
        // nothing written.
        if (row.status == RowStatus::Deleted)
            throw FacadeError(facade::kItemValueInvalidCode);
        // Just the first changed row counts; later ones are saved too, but their ids are not
        // reported.
        if (row.status == RowStatus::Modified && changedId == 0) {
            const Field& key = delta.FieldByName(QStringLiteral("InventoryID"));
            // Delta rows hold their values by field position, so the field's index picks the id
            // and ToPublic converts it by the field's type.
            changedId = ToPublic(key.DataType(), row.values[key.Index()]).toInt();
        }
    }
    const QList<qint64> newIds = SaveRows(context, kSavedItems, delta);
    // Must follow the save: a new item, or one moved to another brand, gets its name from the
    // brand it now points to.
    CopyBrandNames(context);
    // A new item wins over a changed one. With item 7 changed and a new row stored as 42 the
    // answer is 42; with only 7 changed it is 7.
    return newIds.isEmpty() ? changedId : int(newIds.first());
}

// Tests the opening three bytes that a JPEG file starts with; the rest of the data is not
// examined.
bool IsJpeg(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArrayLiteral("\xFF\xD8\xFF"));
}

// An absent picture becomes an empty byte array, which has no JPEG start and is refused like a
// wrong format. Size and format share one error code.
void CheckPicture(const RowValue& value)
{
    const QByteArray picture = value(QStringLiteral("Picture")).toByteArray();
    if (picture.size() > facade::kMaxPictureBytes || !IsJpeg(picture))
        throw FacadeError(facade::kPictureInvalidCode);
}

const SavedTable kSavedRegistrations{kItemRegistrations};
const SavedTable kSavedItemUnits{kItemUnits, {QStringLiteral("InventoryID"), QStringLiteral("UOMID")}};
const SavedTable kSavedPictures{kItemPictures, {}, CheckPicture};
const SavedTable kSavedDiscontinuations{kItemDiscontinuations, {QStringLiteral("InventoryID")}};

// A register of named entries keyed by a GUID: the brands or the generics.
struct GuidRegister {
    // A reference, not a copy, so the table description has to outlive the register.
    const EditableTable& table;
    const char* guidField;
    // A database column name, placed straight into the ORDER BY text.
    const char* orderColumn;
};

const GuidRegister kBrandRegister{kBrands, "BrandGUID", "brand_name"};
const GuidRegister kGenericRegister{kGenerics, "GenericGUID", "generic_name"};

// Demands the braced form: 32 hex digits, 4 hyphens and 2 braces make 38 characters. QUuid also
// reads the form without braces, so the length test is what refuses those 36 characters, while
// isNull refuses unreadable text and the all-zero GUID.
void CheckGuid(const RowValue& value, const char* field)
{
    const QString guid = value(QString::fromLatin1(field)).toString();
    if (guid.size() != 38 || QUuid(guid).isNull())
        throw FacadeError(facade::kInventoryValueMissingCode);
}

// Registers the four calls that brands and generics have in common: new, all, one and save. The
// handlers keep references to entries and saved and run long after this function has returned, so
// both must be objects that live as long as the dispatcher, such as the constants below; a local
// or temporary would leave them dangling.
template <typename New, typename All, typename One, typename Save>
void RegisterGuidRegister(Dispatcher& dispatcher, const GuidRegister& entries, const New& newRows, const All& all, const One& one,
                          const Save& save, const SavedTable& saved)
{
    RegisterNew(dispatcher, newRows, entries.table);
    // Sorted by name, with the table's first column settling ties so that equal names keep a fixed
    // order.
    dispatcher.Register(all, kUpkeep, [&entries](CallContext& context) {
        return TableRows(
            context, entries.table,
            QStringLiteral("ORDER BY %1, %2").arg(QLatin1StringView(entries.orderColumn), entries.table.columns.first().column));
    });
    // Takes the second column of the table description to be the GUID, so the order of columns in
    // the brand and generic tables matters here. Column names cannot be bound as parameters and go
    // in as text; the GUID itself is bound.
    dispatcher.Register(one, kUpkeep, [&entries](CallContext& context, const QString& guid) {
        return TableRows(context, entries.table, QStringLiteral("WHERE %1 = :guid").arg(entries.table.columns.at(1).column),
                         {{QStringLiteral("guid"), guid}});
    });
    // A renamed brand reaches its items in the same call. Generics pass through the same handler,
    // where the copying runs as well.
    dispatcher.Register(save, kUpkeep, [&saved](CallContext& context, const FacadeDataSet& rows) {
        SaveRows(context, saved, *rows);
        CopyBrandNames(context);
    });
}

// The lambda supplies the field name, since a check receives nothing but the row's values.
const SavedTable kSavedBrands{kBrands, {QStringLiteral("BrandGUID")}, [](const RowValue& value) {
                                  CheckGuid(value, "BrandGUID");
                              }};
const SavedTable kSavedGenerics{kGenerics, {QStringLiteral("GenericGUID")}, [](const RowValue& value) {
                                    CheckGuid(value, "GenericGUID");
                                }};

// The outer table goes by its full name and the parent by the alias p, which keeps the two uses of
// inv_uoms apart. A unit without a parent gets an empty name.
const Joined kParentName = {QStringLiteral("SELECT p.name FROM inv_uoms p WHERE p.uom_id = inv_uoms.parent_uom"),
                            TextField(QStringLiteral("ParentUOMName"), 50)};
// The same parent name again under a second field name; results that carry both fields need both
// entries.
const Joined kParentExplanation = {QStringLiteral("SELECT p.name FROM inv_uoms p WHERE p.uom_id = inv_uoms.parent_uom"),
                                   TextField(QStringLiteral("ParentExplanation"), 100)};

// True when following the parents from parentId reaches uomId (or runs in a circle).
bool LeadsBackTo(CallContext& context, const QVariant& parentId, qint64 uomId)
{
    // The walk begins at the proposed parent itself, so a unit named as its own parent is caught
    // on the first comparison. If a box (2) has the parent tablet (1) and the tablet is to get
    // parent 2, the walk sees 2, then 1, and answers true.
    QVariant next = parentId;
    // The limit ends a walk through stored parents that already form a circle without uomId in it,
    // which would otherwise never stop.
    for (int step = 0; step < 1000 && next.isValid() && !next.isNull(); ++step) {
        if (next.toLongLong() == uomId)
            return true;
        // A unit without a parent, or an id with no row, gives a null or invalid value, and that
        // ends the loop as the top of the chain.
        next = SqlQuery(context.Db(), QStringLiteral("SELECT parent_uom FROM inv_uoms WHERE uom_id = :id"))
                   .Bind(QStringLiteral("id"), next.toLongLong())
                   .ExecScalar();
    }
    // A parent still left over means that the step limit was reached, which is treated as a
    // circle; a chain that ended normally answers false.
    return next.isValid() && !next.isNull();
}

void SaveUnitsOfMeasure(CallContext& context, const FacadeDataSet& rows)
{
    const DataSet& delta = *rows;
    RequireSystemAdmin(context);
    // Captures the call's context because the circle test queries the database; that is why the
    // SavedTable using it is built for each call and not kept as a constant.
    const auto check = [&context](const RowValue& value) {
        const QVariant parent = value(QStringLiteral("ParentUOM"));
        // Zero counts as no parent, just like null or an absent value.
        const bool hasParent = parent.isValid() && !parent.isNull() && parent.toInt() != 0;
        const double quantity = value(QStringLiteral("Qty")).toDouble();
        const QVariant id = value(QStringLiteral("UOMID"));
        if (value(QStringLiteral("Name")).toString().trimmed().isEmpty())
            throw FacadeError(facade::kUnitOfMeasureInvalidCode);
        // A base unit has no parent and a quantity of exactly 1; any other unit needs a parent and
        // a quantity other than 0. So a tablet with 1 and no parent passes, a box with 10 and the
        // tablet as parent passes, and a box without a parent fails.
        if (value(QStringLiteral("BaseUOM")).toBool() ? (hasParent || quantity != 1.0) : (!hasParent || quantity == 0.0))
            throw FacadeError(facade::kUnitOfMeasureInvalidCode);
        // Skipped for a row without an id: no stored unit can name it as parent yet, so it cannot
        // close a circle.
        if (hasParent && id.isValid() && !id.isNull() && LeadsBackTo(context, parent, id.toLongLong()))
            throw FacadeError(facade::kUnitOfMeasureInvalidCode);
    };
    // Only new rows are compared with the stored names; a changed row that keeps its name would
    // find itself and be refused. The loop comes before SaveRows, so a taken name stops the save
    // before any row is written.
    for (const DeltaRow& row : delta.DeltaRows()) {
        if (row.status != RowStatus::New)
            continue;
        const Field& name = delta.FieldByName(QStringLiteral("Name"));
        const QVariant taken = SqlQuery(context.Db(), QStringLiteral("SELECT 1 FROM inv_uoms WHERE name = :name"))
                                   .Bind(QStringLiteral("name"), ToPublic(name.DataType(), row.values[name.Index()]))
                                   .ExecScalar();
        // The query selects the constant 1, so a valid result means that a row with that name
        // exists.
        if (taken.isValid())
            throw FacadeError(facade::kUnitOfMeasureNameTakenCode);
    }
    SaveRows(context, SavedTable{kUnitsOfMeasure, {}, check}, delta);
}

} // namespace

// A template: %1 stands for the table the names are joined to, and ItemNamesOf must fill it in
// before the expression can run.
const Joined kItemCode = {QStringLiteral("SELECT i.inventory_code FROM inv_items i WHERE i.inventory_id = %1.inventory_id"),
                          TextField(QStringLiteral("InventoryCode"), 100)};
const Joined kItemBrand = {QStringLiteral("SELECT i.brand_name FROM inv_items i WHERE i.inventory_id = %1.inventory_id"),
                           TextField(QStringLiteral("BrandName"), 200)};

// Gives the item's code and brand name as joined columns for a table that has an inventory_id. The
// order is relied upon: GetCategoryPrices takes the entry at index 1 for the brand name alone.
QList<Joined> ItemNamesOf(const char* table)
{
    QList<Joined> names;
    // Loops over copies, so filling in the table name leaves the two templates unchanged for the
    // next table.
    for (Joined name : {kItemCode, kItemBrand}) {
        name.expression = name.expression.arg(QLatin1StringView(table));
        names.append(name);
    }
    return names;
}

namespace {

Bindings UnitAndDepartment(int unitId, int departmentId)
{
    return {{QStringLiteral("unit"), unitId}, {QStringLiteral("department"), departmentId}};
}

const SavedTable kSavedUnitItems{kUnitItems, {QStringLiteral("UnitID"), QStringLiteral("InventoryID")}};

// Every active item, marked Selected when the unit has it, with the unit's cost of it.
QCborArray ItemsForUnit(CallContext& context, int unitId)
{
    RequireSystemAdmin(context);
    // The unit is tested in the join condition and not in the WHERE; there it would drop the items
    // the unit lacks, which are to appear with Selected false. Their cost, and an empty stored
    // cost, reads as 0.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT CASE WHEN u.unit_item_id IS NULL THEN FALSE ELSE TRUE END AS Selected, "
                                  "i.inventory_id AS InventoryID, i.inventory_code AS InventoryCode, "
                                  "i.brand_name AS BrandName, COALESCE(u.cost, 0) AS Cost FROM inv_items i "
                                  "LEFT JOIN inv_unit_items u ON u.inventory_id = i.inventory_id AND u.unit_id = :unit "
                                  "WHERE i.status = 'A' ORDER BY i.brand_name, i.inventory_id"));
    query.Bind(QStringLiteral("unit"), unitId);
    return RowsResult(query, {BooleanField(QStringLiteral("Selected")), IntegerField(QStringLiteral("InventoryID")),
                              TextField(QStringLiteral("InventoryCode"), 100), TextField(QStringLiteral("BrandName"), 200),
                              FieldDef{QStringLiteral("Cost"), FieldType::Currency}});
}

void SaveReorderLevels(CallContext& context, const FacadeDataSet& rows)
{
    // A reorder level makes sense only for an item the unit keeps, so each row checked needs its
    // pair of unit and item in inv_unit_items.
    const auto check = [&context](const RowValue& value) {
        const QVariant ofUnit = SqlQuery(context.Db(), QStringLiteral("SELECT 1 FROM inv_unit_items WHERE unit_id = :unit "
                                                                      "AND inventory_id = :item"))
                                    .Bind(QStringLiteral("unit"), value(QStringLiteral("UnitID")))
                                    .Bind(QStringLiteral("item"), value(QStringLiteral("InventoryID")))
                                    .ExecScalar();
        if (!ofUnit.isValid())
            throw FacadeError(facade::kItemNotOfUnitCode);
    };
    SaveRows(context,
             SavedTable{kReorderLevels,
                        {QStringLiteral("InventoryID"), QStringLiteral("UnitID"), QStringLiteral("DepartmentID")},
                        check},
             *rows);
}

// A price of an item the unit keeps, under a price category.
void CheckCategoryPrice(CallContext& context, const RowValue& value)
{
    // True when the statement returns a row at all; both statements below select the constant 1,
    // so the value itself carries no meaning.
    const auto exists = [&context](const QString& statement, const Bindings& bindings) {
        SqlQuery query(context.Db(), statement);
        for (const auto& [name, bound] : bindings)
            query.Bind(name, bound);
        return query.ExecScalar().isValid();
    };
    // Tested before the category, so a row that breaks both rules reports the item.
    if (!exists(QStringLiteral("SELECT 1 FROM inv_unit_items WHERE unit_id = :unit AND inventory_id = :item"),
                {{QStringLiteral("unit"), value(QStringLiteral("UnitID"))},
                 {QStringLiteral("item"), value(QStringLiteral("InventoryID"))}}))
        throw FacadeError(facade::kItemNotOfUnitCode);
    // Any term has an id, so the term must also be an entry of the price category list; a
    // currency's term id, for instance, would be refused unless it is listed there too.
    if (!exists(QStringLiteral("SELECT 1 FROM term_list_entries WHERE list_id = :list AND term_id = :term"),
                {{QStringLiteral("list"), facade::kPriceCategoryTermList},
                 {QStringLiteral("term"), value(QStringLiteral("TermID"))}}))
        throw FacadeError(facade::kPriceCategoryInvalidCode);
}

Bindings UnitAndCategory(int unitId, int termId)
{
    return {{QStringLiteral("unit"), unitId}, {QStringLiteral("term"), termId}};
}

// Goes with UnitAndCategory, which binds exactly these two names; text added after it has to begin
// with a space.
const auto kOfUnitAndCategory = QStringLiteral("WHERE unit_id = :unit AND term_id = :term");

void RegisterCategoryPriceOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetCategoryPrices, kUpkeep, [](CallContext& context, int unitId, int termId) {
        // The sort on BrandName works because of the joined column of that name; dropping the join
        // means changing the ORDER BY, as in the plain variant that follows.
        return TableRows(context, kCategoryPrices, kOfUnitAndCategory + QStringLiteral(" ORDER BY BrandName, inventory_id"),
                         UnitAndCategory(unitId, termId), {ItemNamesOf("inv_category_prices").at(1)});
    });
    dispatcher.Register(facade::GetCategoryPriceRows, kUpkeep, [](CallContext& context, int unitId, int termId) {
        return TableRows(context, kCategoryPrices, kOfUnitAndCategory + QStringLiteral(" ORDER BY inventory_id"),
                         UnitAndCategory(unitId, termId));
    });
    dispatcher.Register(facade::GetCategoryPrice, kUpkeep, [](CallContext& context, int unitId, int termId, int inventoryId) {
        Bindings bindings = UnitAndCategory(unitId, termId);
        // Adds the third value to the two shared ones, matching the condition appended to the
        // clause.
        bindings.append({QStringLiteral("item"), inventoryId});
        return TableRows(context, kCategoryPrices, kOfUnitAndCategory + QStringLiteral(" AND inventory_id = :item"), bindings);
    });
    RegisterNew(dispatcher, facade::NewCategoryPrices, kCategoryPrices);
    dispatcher.Register(facade::SaveCategoryPrices, kUpkeep, [](CallContext& context, const FacadeDataSet& rows) {
        // The check needs the database, hence the context, so this SavedTable too is built within
        // the call.
        const auto check = [&context](const RowValue& value) { CheckCategoryPrice(context, value); };
        SaveRows(context,
                 SavedTable{
                     kCategoryPrices, {QStringLiteral("UnitID"), QStringLiteral("TermID"), QStringLiteral("InventoryID")}, check},
                 *rows);
    });
}

} // namespace

// Called to make the operations of this area known to the dispatcher. Handlers that need only a
// table, a clause and bindings are written in place; those with rules of their own are the
// functions above.
void RegisterItemOperations(Dispatcher& dispatcher)
{
    RegisterCategoryPriceOperations(dispatcher);
    dispatcher.Register(facade::GetUnitItems, kUpkeep, [](CallContext& context, int unitId) {
        // Both joined names are supplied here, and the ORDER BY depends on one of them; the
        // single-row read below needs no sorting and leaves them out.
        return TableRows(context, kUnitItems, QStringLiteral("WHERE unit_id = :unit ORDER BY BrandName, inventory_id"),
                         {{QStringLiteral("unit"), unitId}}, ItemNamesOf("inv_unit_items"));
    });
    RegisterNew(dispatcher, facade::NewUnitItems, kUnitItems);
    dispatcher.Register(facade::GetUnitItem, kUpkeep, [](CallContext& context, int unitId, int inventoryId) {
        return TableRows(context, kUnitItems, QStringLiteral("WHERE unit_id = :unit AND inventory_id = :item"),
                         {{QStringLiteral("unit"), unitId}, {QStringLiteral("item"), inventoryId}});
    });
    RegisterSave(dispatcher, facade::SaveUnitItems, kSavedUnitItems);
    dispatcher.Register(facade::GetItemsForUnit, kUpkeep, ItemsForUnit);
    RegisterNew(dispatcher, facade::NewReorderLevel, kReorderLevels);
    // The arguments arrive as item, unit, department, while the helper takes unit and department.
    // All are plain integers, so a swap would compile and quietly read another row.
    dispatcher.Register(
        facade::GetReorderLevel, kUpkeep, [](CallContext& context, int inventoryId, int unitId, int departmentId) {
            Bindings bindings = UnitAndDepartment(unitId, departmentId);
            bindings.append({QStringLiteral("item"), inventoryId});
            return TableRows(context, kReorderLevels,
                             QStringLiteral("WHERE unit_id = :unit AND department_id = :department AND inventory_id = :item"),
                             bindings);
        });
    dispatcher.Register(facade::GetReorderLevels, kUpkeep, [](CallContext& context, int unitId, int departmentId) {
        return TableRows(context, kReorderLevels,
                         QStringLiteral("WHERE unit_id = :unit AND department_id = :department ORDER BY BrandName, inventory_id"),
                         UnitAndDepartment(unitId, departmentId), ItemNamesOf("inv_reorder_levels"));
    });
    dispatcher.Register(facade::SaveReorderLevels, kUpkeep, SaveReorderLevels);
    dispatcher.Register(facade::GetInventoryItems, kUpkeep, ItemList);
    dispatcher.Register(facade::GetInventoryItem, kUpkeep, [](CallContext& context, int inventoryId) {
        return TableRows(context, kItems, kOfItem, Item(inventoryId));
    });
    RegisterNew(dispatcher, facade::NewInventoryItem, kItems);
    dispatcher.Register(facade::GetItemsOfGenericAndBrand, kUpkeep,
                        [](CallContext& context, const QString& generic, const QString& brand) {
                            return TableRows(context, kItems,
                                             QStringLiteral("WHERE generic_guid = :generic AND brand_guid = :brand"),
                                             {{QStringLiteral("generic"), generic}, {QStringLiteral("brand"), brand}});
                        });
    dispatcher.Register(facade::SaveInventoryItem, kUpkeep, SaveItem);
    dispatcher.Register(facade::GetItemTerms, kUpkeep, ItemTerms);

    dispatcher.Register(facade::GetItemRegistrations, kUpkeep, [](CallContext& context, int inventoryId) {
        return TableRows(context, kItemRegistrations, kOfItem + QStringLiteral(" ORDER BY registration_id"), Item(inventoryId));
    });
    RegisterNew(dispatcher, facade::NewItemRegistrations, kItemRegistrations);
    RegisterSave(dispatcher, facade::SaveItemRegistrations, kSavedRegistrations);
    dispatcher.Register(facade::GetItemUnits, kUpkeep, [](CallContext& context, int inventoryId) {
        // Two names per row: the unit's own and its parent's. The second uses an inner join within
        // its subselect, so a unit without a parent yields no name there but keeps its row. Both
        // refer to the outer table by its full name.
        return TableRows(context, kItemUnits, kOfItem + QStringLiteral(" ORDER BY item_uom_id"), Item(inventoryId),
                         {{QStringLiteral("SELECT u.name FROM inv_uoms u WHERE u.uom_id = inv_item_uoms.uom_id"),
                           TextField(QStringLiteral("Name"), 50)},
                          {QStringLiteral("SELECT p.name FROM inv_uoms u JOIN inv_uoms p ON p.uom_id = u.parent_uom "
                                          "WHERE u.uom_id = inv_item_uoms.uom_id"),
                           TextField(QStringLiteral("ParentExplanation"), 100)}});
    });
    RegisterNew(dispatcher, facade::NewItemUnits, kItemUnits);
    RegisterSave(dispatcher, facade::SaveItemUnits, kSavedItemUnits);
    dispatcher.Register(facade::GetItemPictures, kUpkeep, [](CallContext& context, int inventoryId) {
        return TableRows(context, kItemPictures, kOfItem + QStringLiteral(" ORDER BY picture_id"), Item(inventoryId));
    });
    RegisterSave(dispatcher, facade::SaveItemPictures, kSavedPictures);
    dispatcher.Register(facade::GetItemDiscontinuation, kUpkeep, [](CallContext& context, int inventoryId) {
        return TableRows(context, kItemDiscontinuations, kOfItem, Item(inventoryId));
    });
    RegisterSave(dispatcher, facade::SaveItemDiscontinuation, kSavedDiscontinuations);

    // The arguments after the register must come in the order new, all, one, save; they are
    // template parameters, so their roles follow from position alone.
    RegisterGuidRegister(dispatcher, kBrandRegister, facade::NewBrand, facade::GetBrands, facade::GetBrand, facade::SaveBrands,
                         kSavedBrands);
    RegisterGuidRegister(dispatcher, kGenericRegister, facade::NewGeneric, facade::GetGenerics, facade::GetGeneric,
                         facade::SaveGenerics, kSavedGenerics);

    dispatcher.Register(facade::GetUnitOfMeasure, kUpkeep, [](CallContext& context, int uomId) {
        return TableRows(context, kUnitsOfMeasure, QStringLiteral("WHERE uom_id = :id"), {{QStringLiteral("id"), uomId}},
                         {kParentName, kParentExplanation});
    });
    RegisterNew(dispatcher, facade::NewUnitOfMeasure, kUnitsOfMeasure);
    dispatcher.Register(facade::GetUnitsOfMeasure, kUpkeep, [](CallContext& context) {
        return TableRows(context, kUnitsOfMeasure, QStringLiteral("ORDER BY name, uom_id"), {},
                         {kParentName, kParentExplanation});
    });
    dispatcher.Register(facade::SaveUnitsOfMeasure, kUpkeep, SaveUnitsOfMeasure);
    // Lets a caller ask ahead of a save whether a parent would close a circle: 1 if so, 0 if not.
    // A base unit, or a parent of 0 or less, answers 0 without walking the chain, matching the
    // save, which counts 0 as no parent.
    dispatcher.Register(facade::CheckParentUOM, kUpkeep, [](CallContext& context, int parentUom, int uomId, int isBase) {
        // LeadsBackTo checks no rights itself, so the test has to stand here, before the first
        // query.
        RequireSystemAdmin(context);
        return isBase == 0 && parentUom > 0 && LeadsBackTo(context, parentUom, uomId) ? 1 : 0;
    });
}

} // namespace qor::inventory
