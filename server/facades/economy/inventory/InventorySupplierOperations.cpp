/*
 * Registers the operations that read and save suppliers and the items they supply. The reads for
 * one supplier take a WHERE clause and its bindings and return the table without joined names,
 * while the two full lists add names looked up in other tables. Saves and empty new sets go
 * through the shared RegisterSave and RegisterNew, so this code supplies just the table and the
 * identifying fields.
 */
#include "InventoryItemOperations.h"

#include "CallContext.h"
#include "InventoryAdminFacade.h"
#include "InventoryTables.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor::inventory {

namespace {

namespace facade = InventoryAdminFacade;

// Has to be paired with the bindings from Supplier(), which fill :supplier; callers append further
// conditions or an order to it.
const auto kOfSupplier = QStringLiteral("WHERE supplier_id = :supplier");

Bindings Supplier(int supplierId)
{
    return {{QStringLiteral("supplier"), supplierId}};
}

QList<Joined> SupplierNames()
{
    // A supplier has the id of its address, so the name comes from addresses by matching
    // address_id to supplier_id.
    return {{QStringLiteral("SELECT a.name FROM addresses a WHERE a.address_id = inv_suppliers.supplier_id"),
             TextField(QStringLiteral("SupplierName"), 200)},
            TermNameOf("credit_term_id", "CreditTerm"),
            TermNameOf("currency_id", "CurrencyName")};
}

QList<Joined> SupplierItemNames()
{
    QList<Joined> names = ItemNamesOf("inv_supplier_items");
    names.append({QStringLiteral("SELECT u.name FROM inv_uoms u WHERE u.uom_id = inv_supplier_items.uom_id"),
                  TextField(QStringLiteral("UOMName"), 50)});
    return names;
}

QCborArray SupplierCandidates(CallContext& context)
{
    RequireSystemAdmin(context);
    // Equal names are ordered by address_id, which keeps the list in the same order from call to
    // call.
    SqlQuery query(context.Db(), QStringLiteral("SELECT address_id AS AddressID, name AS Name FROM addresses "
                                                "WHERE active = :active ORDER BY name, address_id"));
    query.Bind(QStringLiteral("active"), true);
    return RowsResult(query, {IntegerField(QStringLiteral("AddressID")), TextField(QStringLiteral("Name"), 200)});
}

const SavedTable kSavedSuppliers{kSuppliers, {QStringLiteral("SupplierID")}};
const SavedTable kSavedSupplierItems{kSupplierItems, {QStringLiteral("SupplierID"), QStringLiteral("InventoryID")}};

} // namespace

void RegisterSupplierOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetSupplier, kUpkeep, [](CallContext& context, int supplierId) {
        return TableRows(context, kSuppliers, kOfSupplier, Supplier(supplierId));
    });
    RegisterNew(dispatcher, facade::NewSupplier, kSuppliers);
    dispatcher.Register(facade::GetSuppliers, kUpkeep, [](CallContext& context) {
        // SupplierName exists here only because SupplierNames() adds it to the rows; without that
        // argument the ORDER BY would name an unknown column.
        return TableRows(context, kSuppliers, QStringLiteral("ORDER BY SupplierName, supplier_id"), {}, SupplierNames());
    });
    RegisterSave(dispatcher, facade::SaveSuppliers, kSavedSuppliers);
    dispatcher.Register(facade::GetSupplierCandidates, kUpkeep, SupplierCandidates);
    dispatcher.Register(facade::GetSupplierItems, kUpkeep, [](CallContext& context, int supplierId) {
        // The leading space keeps ORDER BY apart from the :supplier parameter that ends
        // kOfSupplier.
        return TableRows(context, kSupplierItems, kOfSupplier + QStringLiteral(" ORDER BY inventory_id"), Supplier(supplierId));
    });
    RegisterNew(dispatcher, facade::NewSupplierItems, kSupplierItems);
    dispatcher.Register(facade::GetSupplierItem, kUpkeep, [](CallContext& context, int supplierId, int inventoryId) {
        Bindings bindings = Supplier(supplierId);
        bindings.append({QStringLiteral("item"), inventoryId});
        return TableRows(context, kSupplierItems, kOfSupplier + QStringLiteral(" AND inventory_id = :item"), bindings);
    });
    dispatcher.Register(facade::GetAllSupplierItems, kUpkeep, [](CallContext& context) {
        return TableRows(context, kSupplierItems, QStringLiteral("ORDER BY BrandName, supplier_id"), {}, SupplierItemNames());
    });
    RegisterSave(dispatcher, facade::SaveSupplierItems, kSavedSupplierItems);
}

} // namespace qor::inventory
