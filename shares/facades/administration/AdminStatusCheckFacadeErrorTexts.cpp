/*
 * Pairs the codes 1430 to 1433 with English texts and hands them out as a read-only view.
 */
#include "FacadeErrorTexts.h"
#include "AdminStatusCheckFacade.h"

namespace qor {

// The texts of the server codes declared in AdminStatusCheckFacade.h.
std::span<const FacadeErrorText> AdminStatusCheckFacadeErrorTexts()
{
    // One code can cover two cases, so its text names both: 1432 stands for an item already in the
    // template and for a template already offered.
    static constexpr FacadeErrorText kTexts[] = {
        {AdminStatusCheckFacade::kTemplateUnknownCode, "The term is no status-check template"},
        {AdminStatusCheckFacade::kItemUnknownCode, "The term is no active status-check item or the template does not hold it"},
        {AdminStatusCheckFacade::kAlreadyThereCode,
         "The status-check template holds the item or the casebook type offers the template already"},
        {AdminStatusCheckFacade::kValueUnknownCode, "The value is no value of the status-check item"},
    };
    // The span only points at the table, which must stay static to outlive the call.
    return kTexts;
}

} // namespace qor
