#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in InventoryAdminFacade.h.
std::span<const FacadeErrorText> InventoryAdminFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The inventory registers.
        {1360, "The row is stored already"},
        {1361, "Set either percent or amount, not both."},
        {1362, "The costing method is S (standard costing) or F (first in, first out)"},
        {1363, "The document type is no inventory document kind"},
        {1364, "A name is missing or a rate is below zero"},
        {1480, "The item's status, pricing method, pregnancy category or brand is not valid"},
        {1481, "The picture is no JPEG image or larger than 1 MB"},
        {1482,
         "The unit of measurement needs a name; a base unit has no parent and the quantity 1, another a parent that does not lead back to it and a quantity other than 0"},
        {1483, "A unit of measurement of that name exists already"},
        {1484, "The item is no item of the unit"},
        {1681, "The term is no inventory price category"},
    };
    return kTexts;
}

} // namespace qor
