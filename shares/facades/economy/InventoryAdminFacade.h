#pragma once

#include "FacadeOp.h"

#include <QDateTime>

#include <utility>

// The inventory registers of the administration: inventory units with their settings,
// departments, users, locations and the items kept there, document numbers, the discount and
// other-cost lines and code-system links of the document kinds, and currency rates
// (docs/protocol.md, InventoryAdmin).
namespace qor::InventoryAdminFacade {

inline constexpr FacadeCoClass kCoClass{"InventoryAdmin"};
using enum FacadeAccess;

// A second settings row, unit-department, department user, location or location item that
// repeats one stored already.
inline constexpr int kInventoryRowExistsCode = 1360;
// A discount or other-cost line with both a percentage and an amount.
inline constexpr int kFooterPercentAndAmountCode = 1361;
// A costing method other than "S" and "F".
inline constexpr int kCostingMethodInvalidCode = 1362;
// A document number of a kind that is no inventory document kind.
inline constexpr int kDocumentKindInvalidCode = 1363;
// A line or link without its name, or a currency rate below zero.
inline constexpr int kInventoryValueMissingCode = 1364;

// An item with a status other than "A", "I" and "D", a pricing method other than "S" and "M",
// a pregnancy category other than A, B, C, D, X or none, or without its brand; a deleted item
// row (an item is deleted by its status).
inline constexpr int kItemValueInvalidCode = 1480;
// A picture that is no JPEG image or larger than kMaxPictureBytes.
inline constexpr int kPictureInvalidCode = 1481;
// A unit of measurement without its name, a base unit with a parent or a quantity other than 1,
// another without its parent or with the quantity 0, or one whose parent leads back to it.
inline constexpr int kUnitOfMeasureInvalidCode = 1482;
// A new unit of measurement whose name another one has.
inline constexpr int kUnitOfMeasureNameTakenCode = 1483;

// A reorder level of an item that is no item of its unit.
inline constexpr int kItemNotOfUnitCode = 1484;

// A category price under a term that is no price category.
inline constexpr int kPriceCategoryInvalidCode = 1681;

// The largest picture of an item the server stores.
inline constexpr qsizetype kMaxPictureBytes = 1024 * 1024;

// The term lists of the inventory registers.
inline constexpr int kCodeSystemTermList = 51;
inline constexpr int kPriceCategoryTermList = 57;
inline constexpr int kCurrencyTermList = 54;
inline constexpr int kCreditTermList = 58;
inline constexpr int kLocationTermList = 63;
// The lookup terms of an item, each kept in the term list of its usage's id.
inline constexpr int kItemCategoryUsage = 53;
inline constexpr int kMedicationClassUsage = 55;
inline constexpr int kRouteUsage = 56;
inline constexpr int kItemFormUsage = 52;
inline constexpr int kTrackingUsage = 59;

constexpr bool IsItemTermUsage(int usage)
{
    return usage == kItemCategoryUsage || usage == kMedicationClassUsage || usage == kRouteUsage || usage == kItemFormUsage ||
           usage == kTrackingUsage;
}

// The inventory document kinds: the module id and the code of each.
struct InventoryDocKind {
    int moduleId;
    const char* code;
};
inline constexpr InventoryDocKind kInventoryDocKinds[] = {
    {137, "ADJ"}, {138, "PO"},  {139, "TFR"}, {140, "GRN"}, {141, "QUO"}, {142, "OPN"}, {143, "RQ"},
    {144, "INV"}, {145, "CQU"}, {146, "STR"}, {147, "STM"}, {148, "STT"}, {149, "STB"},
};

constexpr bool IsInventoryDocKind(int moduleId)
{
    return moduleId >= 137 && moduleId <= 149;
}

// The code of the kind; empty for a module id of no kind.
inline QString InventoryDocKindCode(int moduleId)
{
    for (const InventoryDocKind& kind : kInventoryDocKinds)
        if (kind.moduleId == moduleId)
            return QString::fromLatin1(kind.code);
    return {};
}

inline bool IsInventoryDocKindCode(const QString& code)
{
    for (const InventoryDocKind& kind : kInventoryDocKinds)
        if (code == QLatin1StringView(kind.code))
            return true;
    return false;
}

// The document numbers a unit starts with: module id and description (translated in the
// context TZVEditInventoryUnitSetting), in their order.
inline constexpr std::pair<int, const char*> kDefaultDocumentNumbers[] = {
    {137, QT_TRANSLATE_NOOP("TZVEditInventoryUnitSetting", "Stock asjustment")},
    {146, QT_TRANSLATE_NOOP("TZVEditInventoryUnitSetting", "Stock return")},
    {148, QT_TRANSLATE_NOOP("TZVEditInventoryUnitSetting", "Stock take")},
    {139, QT_TRANSLATE_NOOP("TZVEditInventoryUnitSetting", "Stock transfer")},
    {143, QT_TRANSLATE_NOOP("TZVEditInventoryUnitSetting", "Request quotation")},
    {141, QT_TRANSLATE_NOOP("TZVEditInventoryUnitSetting", "Quotation")},
    {138, QT_TRANSLATE_NOOP("TZVEditInventoryUnitSetting", "Puchong order")},
    {142, QT_TRANSLATE_NOOP("TZVEditInventoryUnitSetting", "Stock opening")},
    {144, QT_TRANSLATE_NOOP("TZVEditInventoryUnitSetting", "Customer invoice")},
    {140, QT_TRANSLATE_NOOP("TZVEditInventoryUnitSetting", "Goods received note")},
};

inline constexpr FacadeOp<FacadeDataSet(QString status)> GetInventoryItems{kCoClass, "GetInventoryItems", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetDepartments{kCoClass, "GetDepartments", Read};
inline constexpr FacadeOp<FacadeDataSet(int departmentId)> GetDepartment{kCoClass, "GetDepartment", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewDepartment{kCoClass, "NewDepartment", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveDepartments{kCoClass, "SaveDepartments", Write};
inline constexpr FacadeOp<FacadeDataSet()> NewUnitSetting{kCoClass, "NewUnitSetting", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitSetting{kCoClass, "GetUnitSetting", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetInventoryUnits{kCoClass, "GetInventoryUnits", Read};
inline constexpr FacadeOp<void(FacadeDelta settings)> SaveUnitSetting{kCoClass, "SaveUnitSetting", Write};
inline constexpr FacadeOp<FacadeDataSet()> NewUnitDepartment{kCoClass, "NewUnitDepartment", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId, int departmentId)> GetUnitDepartment{kCoClass, "GetUnitDepartment", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitDepartments{kCoClass, "GetUnitDepartments", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveUnitDepartments{kCoClass, "SaveUnitDepartments", Write};
inline constexpr FacadeOp<FacadeDataSet()> NewDepartmentUser{kCoClass, "NewDepartmentUser", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId, int departmentId, int userId)> GetDepartmentUser{kCoClass,
                                                                                                     "GetDepartmentUser", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId, int departmentId)> GetDepartmentUsers{kCoClass, "GetDepartmentUsers", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveDepartmentUsers{kCoClass, "SaveDepartmentUsers", Write};
inline constexpr FacadeOp<FacadeDataSet()> GetPriceCategories{kCoClass, "GetPriceCategories", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetDocumentNumbers{kCoClass, "GetDocumentNumbers", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveDocumentNumbers{kCoClass, "SaveDocumentNumbers", Write};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitUserRows{kCoClass, "GetUnitUserRows", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewCurrencyRates{kCoClass, "NewCurrencyRates", Read};
inline constexpr FacadeOp<FacadeDataSet(QDateTime date)> GetCurrencyRates{kCoClass, "GetCurrencyRates", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveCurrencyRates{kCoClass, "SaveCurrencyRates", Write};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitDepartmentRows{kCoClass, "GetUnitDepartmentRows", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId, int departmentId)> GetDepartmentUserRows{kCoClass, "GetDepartmentUserRows",
                                                                                             Read};
inline constexpr FacadeOp<FacadeDataSet(QString regType)> GetFooters{kCoClass, "GetFooters", Read};
inline constexpr FacadeOp<FacadeDataSet(int footerId)> GetFooter{kCoClass, "GetFooter", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewFooter{kCoClass, "NewFooter", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveFooters{kCoClass, "SaveFooters", Write};
inline constexpr FacadeOp<FacadeDataSet(QString regType)> GetCodeSysLinks{kCoClass, "GetCodeSysLinks", Read};
inline constexpr FacadeOp<FacadeDataSet(int linkId)> GetCodeSysLink{kCoClass, "GetCodeSysLink", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewCodeSysLink{kCoClass, "NewCodeSysLink", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveCodeSysLinks{kCoClass, "SaveCodeSysLinks", Write};
inline constexpr FacadeOp<FacadeDataSet()> NewDepartmentLocation{kCoClass, "NewDepartmentLocation", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId, int departmentId)> GetDepartmentLocations{kCoClass, "GetDepartmentLocations",
                                                                                              Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveDepartmentLocations{kCoClass, "SaveDepartmentLocations", Write};
inline constexpr FacadeOp<FacadeDataSet(int unitId, int departmentId, int locationId, int inventoryId)> GetLocationItem{
    kCoClass, "GetLocationItem", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewLocationItem{kCoClass, "NewLocationItem", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId, int departmentId, int locationId)> GetLocationItems{kCoClass,
                                                                                                        "GetLocationItems", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveLocationItems{kCoClass, "SaveLocationItems", Write};

inline constexpr FacadeOp<FacadeDataSet(int inventoryId)> GetInventoryItem{kCoClass, "GetInventoryItem", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewInventoryItem{kCoClass, "NewInventoryItem", Read};
inline constexpr FacadeOp<FacadeDataSet(QString genericGuid, QString brandGuid)> GetItemsOfGenericAndBrand{
    kCoClass, "GetItemsOfGenericAndBrand", Read};
inline constexpr FacadeOp<int(FacadeDelta item)> SaveInventoryItem{kCoClass, "SaveInventoryItem", Write};
inline constexpr FacadeOp<FacadeDataSet(int termUsage)> GetItemTerms{kCoClass, "GetItemTerms", Read};
inline constexpr FacadeOp<FacadeDataSet(int inventoryId)> GetItemRegistrations{kCoClass, "GetItemRegistrations", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewItemRegistrations{kCoClass, "NewItemRegistrations", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveItemRegistrations{kCoClass, "SaveItemRegistrations", Write};
inline constexpr FacadeOp<FacadeDataSet(int inventoryId)> GetItemUnits{kCoClass, "GetItemUnits", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewItemUnits{kCoClass, "NewItemUnits", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveItemUnits{kCoClass, "SaveItemUnits", Write};
inline constexpr FacadeOp<FacadeDataSet(int inventoryId)> GetItemPictures{kCoClass, "GetItemPictures", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveItemPictures{kCoClass, "SaveItemPictures", Write};
inline constexpr FacadeOp<FacadeDataSet(int inventoryId)> GetItemDiscontinuation{kCoClass, "GetItemDiscontinuation", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveItemDiscontinuation{kCoClass, "SaveItemDiscontinuation", Write};
inline constexpr FacadeOp<FacadeDataSet()> NewBrand{kCoClass, "NewBrand", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetBrands{kCoClass, "GetBrands", Read};
inline constexpr FacadeOp<FacadeDataSet(QString brandGuid)> GetBrand{kCoClass, "GetBrand", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveBrands{kCoClass, "SaveBrands", Write};
inline constexpr FacadeOp<FacadeDataSet()> NewGeneric{kCoClass, "NewGeneric", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetGenerics{kCoClass, "GetGenerics", Read};
inline constexpr FacadeOp<FacadeDataSet(QString genericGuid)> GetGeneric{kCoClass, "GetGeneric", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveGenerics{kCoClass, "SaveGenerics", Write};
inline constexpr FacadeOp<FacadeDataSet(int uomId)> GetUnitOfMeasure{kCoClass, "GetUnitOfMeasure", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewUnitOfMeasure{kCoClass, "NewUnitOfMeasure", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetUnitsOfMeasure{kCoClass, "GetUnitsOfMeasure", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveUnitsOfMeasure{kCoClass, "SaveUnitsOfMeasure", Write};
inline constexpr FacadeOp<int(int parentUom, int uomId, int isBase)> CheckParentUOM{kCoClass, "CheckParentUOM", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitItems{kCoClass, "GetUnitItems", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewUnitItems{kCoClass, "NewUnitItems", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId, int inventoryId)> GetUnitItem{kCoClass, "GetUnitItem", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveUnitItems{kCoClass, "SaveUnitItems", Write};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetItemsForUnit{kCoClass, "GetItemsForUnit", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewReorderLevel{kCoClass, "NewReorderLevel", Read};
inline constexpr FacadeOp<FacadeDataSet(int inventoryId, int unitId, int departmentId)> GetReorderLevel{kCoClass,
                                                                                                        "GetReorderLevel", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId, int departmentId)> GetReorderLevels{kCoClass, "GetReorderLevels", Read};
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveReorderLevels{kCoClass, "SaveReorderLevels", Write};

// The prices of a price category in a unit: InventoryID, Price (currency), TermID, UnitID, one
// row per item; the list adds BrandName, by it.
inline constexpr FacadeOp<FacadeDataSet(int unitId, int termId)> GetCategoryPrices{kCoClass, "GetCategoryPrices", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId, int termId)> GetCategoryPriceRows{kCoClass, "GetCategoryPriceRows", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId, int termId, int inventoryId)> GetCategoryPrice{kCoClass, "GetCategoryPrice",
                                                                                                   Read};
inline constexpr FacadeOp<FacadeDataSet()> NewCategoryPrices{kCoClass, "NewCategoryPrices", Read};
// kItemNotOfUnitCode for a price of an item the unit does not keep, kPriceCategoryInvalidCode for a
// term that is no price category.
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveCategoryPrices{kCoClass, "SaveCategoryPrices", Write};

// The suppliers: addresses registered with a credit term (term list 58), a currency (54) and lead
// days: InvSupplierID, SupplierID (the AddressID), CreditTermID, CurrencyID, LeadDays; the list
// adds SupplierName, CreditTerm, CurrencyName, by SupplierName.
inline constexpr FacadeOp<FacadeDataSet(int supplierId)> GetSupplier{kCoClass, "GetSupplier", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewSupplier{kCoClass, "NewSupplier", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetSuppliers{kCoClass, "GetSuppliers", Read};
// A second row of an address is refused with kInventoryRowExistsCode; deleting a supplier that
// still has items fails.
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveSuppliers{kCoClass, "SaveSuppliers", Write};
// AddressID, Name of the active addresses, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetSupplierCandidates{kCoClass, "GetSupplierCandidates", Read};
// The items a supplier supplies: SupplierItemID, SupplierID, InventoryID, UOMID, UnitCost
// (currency), Qty; the list of every supplier's items adds InventoryCode, BrandName, UOMName.
inline constexpr FacadeOp<FacadeDataSet(int supplierId)> GetSupplierItems{kCoClass, "GetSupplierItems", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewSupplierItems{kCoClass, "NewSupplierItems", Read};
inline constexpr FacadeOp<FacadeDataSet(int supplierId, int inventoryId)> GetSupplierItem{kCoClass, "GetSupplierItem", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetAllSupplierItems{kCoClass, "GetAllSupplierItems", Read};
// A second row of an item of a supplier is refused with kInventoryRowExistsCode.
inline constexpr FacadeOp<void(FacadeDelta rows)> SaveSupplierItems{kCoClass, "SaveSupplierItems", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetInventoryItems,
                                                      GetDepartments,
                                                      NewUnitSetting,
                                                      GetUnitSetting,
                                                      GetInventoryUnits,
                                                      SaveUnitSetting,
                                                      NewUnitDepartment,
                                                      GetUnitDepartment,
                                                      GetUnitDepartments,
                                                      SaveUnitDepartments,
                                                      NewDepartmentUser,
                                                      GetDepartmentUser,
                                                      GetDepartmentUsers,
                                                      SaveDepartmentUsers,
                                                      GetPriceCategories,
                                                      GetDocumentNumbers,
                                                      SaveDocumentNumbers,
                                                      GetUnitUserRows,
                                                      NewCurrencyRates,
                                                      GetCurrencyRates,
                                                      SaveCurrencyRates,
                                                      GetUnitDepartmentRows,
                                                      GetDepartmentUserRows,
                                                      GetFooters,
                                                      GetFooter,
                                                      NewFooter,
                                                      SaveFooters,
                                                      GetCodeSysLinks,
                                                      GetCodeSysLink,
                                                      NewCodeSysLink,
                                                      SaveCodeSysLinks,
                                                      NewDepartmentLocation,
                                                      GetDepartmentLocations,
                                                      SaveDepartmentLocations,
                                                      GetLocationItem,
                                                      NewLocationItem,
                                                      GetLocationItems,
                                                      SaveLocationItems,
                                                      GetInventoryItem,
                                                      NewInventoryItem,
                                                      GetItemsOfGenericAndBrand,
                                                      SaveInventoryItem,
                                                      GetItemTerms,
                                                      GetItemRegistrations,
                                                      NewItemRegistrations,
                                                      SaveItemRegistrations,
                                                      GetItemUnits,
                                                      NewItemUnits,
                                                      SaveItemUnits,
                                                      GetItemPictures,
                                                      SaveItemPictures,
                                                      GetItemDiscontinuation,
                                                      SaveItemDiscontinuation,
                                                      NewBrand,
                                                      GetBrands,
                                                      GetBrand,
                                                      SaveBrands,
                                                      NewGeneric,
                                                      GetGenerics,
                                                      GetGeneric,
                                                      SaveGenerics,
                                                      GetUnitOfMeasure,
                                                      NewUnitOfMeasure,
                                                      GetUnitsOfMeasure,
                                                      SaveUnitsOfMeasure,
                                                      GetDepartment,
                                                      NewDepartment,
                                                      SaveDepartments,
                                                      CheckParentUOM,
                                                      GetUnitItems,
                                                      NewReorderLevel,
                                                      GetReorderLevel,
                                                      GetReorderLevels,
                                                      SaveReorderLevels,
                                                      NewUnitItems,
                                                      GetUnitItem,
                                                      SaveUnitItems,
                                                      GetItemsForUnit,
                                                      GetCategoryPrices,
                                                      GetCategoryPriceRows,
                                                      GetCategoryPrice,
                                                      NewCategoryPrices,
                                                      SaveCategoryPrices,
                                                      GetSupplier,
                                                      NewSupplier,
                                                      GetSuppliers,
                                                      SaveSuppliers,
                                                      GetSupplierCandidates,
                                                      GetSupplierItems,
                                                      NewSupplierItems,
                                                      GetSupplierItem,
                                                      GetAllSupplierItems,
                                                      SaveSupplierItems};

} // namespace qor::InventoryAdminFacade
