#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in WebBrowserFacade.h.
std::span<const FacadeErrorText> WebBrowserFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {621, "The link belongs to another user"},
        {622, "A link needs its name and its address"},
        {623, "An allowed program needs its whole path, from /, without .. and control characters"},
    };
    return kTexts;
}

} // namespace qor
