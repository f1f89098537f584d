#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes the economy area raises.
std::span<const FacadeErrorText> EconomyErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1116, "The receipts do not record states to select by"},
        {1117, "A session report needs its cash register session"},
        {1118, "A period report needs its from and to dates"},
        // Economy report definitions.
        {1560, "A report definition is either a report or a list"},
        {1561, "The cash registers of another user are not listed"},
    };
    return kTexts;
}

} // namespace qor
