#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in EcCompanyFacade.h.
std::span<const FacadeErrorText> EcCompanyFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The pending articles of a company invoice.
        {1880, "The article is not a pending company invoice article"},
        {1881, "The pending article is already deleted"},
    };
    return kTexts;
}

} // namespace qor
