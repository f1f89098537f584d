#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in EcRegistrationFacade.h.
std::span<const FacadeErrorText> EcRegistrationFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The cash register's fee calculations.
        {2100, "The fee calculation does not exist"},
    };
    return kTexts;
}

} // namespace qor
