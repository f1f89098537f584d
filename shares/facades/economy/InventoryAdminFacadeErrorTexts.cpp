/*
 * Pairs each server code of the inventory register operations with the English text that explains
 * it, in one table fixed at compile time. A caller gets a view of the whole table and looks up the
 * code itself; nothing is computed or changed here, so repeated calls give the same entries.
 */
#include "FacadeErrorTexts.h"
#include "InventoryAdminFacade.h"

namespace qor {

// The texts of the server codes declared in InventoryAdminFacade.h.
std::span<const FacadeErrorText> InventoryAdminFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The inventory registers.
        {InventoryAdminFacade::kInventoryRowExistsCode, "The row is stored already"},
        {InventoryAdminFacade::kFooterPercentAndAmountCode, "Set either percent or amount, not both."},
        {InventoryAdminFacade::kCostingMethodInvalidCode,
         "The costing method is S (standard costing) or F (first in, first out)"},
        {InventoryAdminFacade::kDocumentKindInvalidCode, "The document type is no inventory document kind"},
        {InventoryAdminFacade::kInventoryValueMissingCode, "A name is missing or a rate is below zero"},
        {InventoryAdminFacade::kItemValueInvalidCode,
         "The item's status, pricing method, pregnancy category or brand is not valid"},
        {InventoryAdminFacade::kPictureInvalidCode, "The picture is no JPEG image or larger than 1 MB"},
        {InventoryAdminFacade::kUnitOfMeasureInvalidCode,
         "The unit of measurement needs a name; a base unit has no parent and the quantity 1, another a parent that does not lead back to it and a quantity other than 0"},
        {InventoryAdminFacade::kUnitOfMeasureNameTakenCode, "A unit of measurement of that name exists already"},
        {InventoryAdminFacade::kItemNotOfUnitCode, "The item is no item of the unit"},
        {InventoryAdminFacade::kPriceCategoryInvalidCode, "The term is no inventory price category"},
    };
    // The span only points at the entries and owns none. The table is static so that it outlives
    // the call; as a plain local array it would leave the caller a dangling view.
    return kTexts;
}

} // namespace qor
