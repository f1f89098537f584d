/*
 * Maps refusal codes of the economy administration to the English sentences that explain them and
 * hands the table out as a read-only view. Each row names its constant instead of repeating the
 * number, so a code's value is kept in EcAdminFacade.h alone and a change there carries through to
 * this table.
 */
#include "FacadeErrorTexts.h"
#include "EcAdminFacade.h"

namespace qor {

// The texts of the server codes declared in EcAdminFacade.h.
std::span<const FacadeErrorText> EcAdminFacadeErrorTexts()
{
    // Static storage keeps the rows alive after the return; a plain local array would leave the
    // returned span dangling. As the array is constexpr, a text built at run time would not
    // compile here.
    static constexpr FacadeErrorText kTexts[] = {
        // The console's economy administration.
        {EcAdminFacade::kCashRegisterInUseCode, "The cash register has sessions and can not be deleted"},
        {EcAdminFacade::kEcUnitInUseCode, "The economy unit is used by a cash register or a receipt and can not be deleted"},
        {EcAdminFacade::kOtherModuleCode, "The record belongs to another economy application"},
        {EcAdminFacade::kEcRecordNotFoundCode, "The economy record does not exist"},
        {EcAdminFacade::kNumberSeriesCode, "A number series is 1, 2 or 3"},
        {EcAdminFacade::kEcItemTypeInUseCode,
         "The item type has items or is an application's main or status item type and can not be deleted"},
        // The economy catalogue.
        {EcAdminFacade::kEcItemInUseCode, "The item is used by an article, a receipt or a rebate and can not be deleted"},
        {EcAdminFacade::kEcArticleInUseCode,
         "The article is used by a receipt, an article list, a combined article or a payment item and can not be deleted"},
        {EcAdminFacade::kStructureArticleInUseCode, "The combined article is in an article list and can not be deleted"},
        {EcAdminFacade::kEcCategoryInUseCode,
         "The article list is used by an economy unit or a cash register and can not be deleted"},
        {EcAdminFacade::kPaymentTypeInUseCode, "The payment item has paid a receipt and can not be deleted"},
        {EcAdminFacade::kArticleCodeUsedCode, "Another article of the application has this article number"},
    };
    // The span takes its length from the array, 12 rows now, so adding a row needs no count
    // changed.
    return kTexts;
}

} // namespace qor
