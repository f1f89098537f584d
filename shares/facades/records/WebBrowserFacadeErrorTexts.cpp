/*
 * Pairs the three web browser server codes with their English texts in one constant table.
 */
#include "FacadeErrorTexts.h"
#include "WebBrowserFacade.h"

namespace qor {

// The texts of the server codes declared in WebBrowserFacade.h.
std::span<const FacadeErrorText> WebBrowserFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {WebBrowserFacade::kLinkOfAnotherUserCode, "The link belongs to another user"},
        {WebBrowserFacade::kLinkNameOrUrlEmptyCode, "A link needs its name and its address"},
        {WebBrowserFacade::kProgramNotAbsoluteCode,
         "An allowed program needs its whole path, from /, without .. and control characters"},
    };
    // The returned span only points at the table, which outlives the call because it is static.
    return kTexts;
}

} // namespace qor
