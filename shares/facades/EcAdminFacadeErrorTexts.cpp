/*
 * Supplies the wording for refusals in the economy's administration and catalogue, most of them
 * deletes stopped because other records still use the row. The caller gets the whole table as a
 * read-only view and picks out the code itself.
 */
#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in EcAdminFacade.h.
std::span<const FacadeErrorText> EcAdminFacadeErrorTexts()
{
    // Must stay static, because the span returned below refers to these rows without copying them.
    static constexpr FacadeErrorText kTexts[] = {
        // The console's economy administration.
        {1380, "The cash register has sessions and can not be deleted"},
        {1381, "The economy unit is used by a cash register or a receipt and can not be deleted"},
        {1382, "The record belongs to another economy application"},
        {1383, "The economy record does not exist"},
        {1384, "A number series is 1, 2 or 3"},
        {1385, "The item type has items or is an application's main or status item type and can not be deleted"},
        // The economy catalogue.
        {1510, "The item is used by an article, a receipt or a rebate and can not be deleted"},
        {1511, "The article is used by a receipt, an article list, a combined article or a payment item and can not be deleted"},
        {1512, "The combined article is in an article list and can not be deleted"},
        {1513, "The article list is used by an economy unit or a cash register and can not be deleted"},
        {1514, "The payment item has paid a receipt and can not be deleted"},
        {1515, "Another article of the application has this article number"},
    };
    // The array converts to a span of exactly its own length, with no end marker row.
    return kTexts;
}

} // namespace qor
