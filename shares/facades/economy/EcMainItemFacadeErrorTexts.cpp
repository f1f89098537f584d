#include "FacadeErrorTexts.h"
#include "EcMainItemFacade.h"

namespace qor {

// The texts of the server codes declared in EcMainItemFacade.h.
std::span<const FacadeErrorText> EcMainItemFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The main items and the unit cash registers of economy modules.
        {EcMainItemFacade::kCashRegisterKeepsUnitCode,
         "A cash register belongs to one care unit: add it to another unit to move it"},
        {EcMainItemFacade::kNewMainItemRowCode, "New main items are made in the item dialog or by the main item import"},
    };
    return kTexts;
}

} // namespace qor
